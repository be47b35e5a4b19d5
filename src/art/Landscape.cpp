#include "art/Landscape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/Draw.h"
#include "art/Palette.h"
#include "art/Scenery.h"

namespace art {

using namespace colour;

namespace {
constexpr double StageWidth = 720, StageMiddle = StageWidth / 2;
// The ridges' rise and fall, far to near: the nearer, the gentler.
constexpr double FarRise = 60, MiddleRise = 40, NearRise = 30;
// The far hills hide the foot of the sky; the forest stands just behind their crest.
constexpr double FarHillsAboveHorizon = 40, ForestBelowHorizon = 20;
// Flowers begin a little below the nearest ridge's crest, and run past the device.
constexpr double MeadowBelowNearGround = 80;
constexpr double MeadowLeft = -600, MeadowRight = 1320, MeadowBottom = 1950;
// A little air between a thing and the screen's edge.
constexpr double EdgeClearance = 4;

void clouds(rt::Container& c, const std::vector<Landscape::Cloud>& list) {
    if (list.empty()) return;
    auto& g = addShape(c);
    for (const auto& cl : list) cloud(g, cl.x, cl.y, cl.width);
}

// A round shrub dotted with flowers: small enough for the narrow strip a tablet adds.
void flowerBush(rt::Container& c, double x, double baseY, double w, std::uint32_t tone, std::uint32_t petals) {
    auto& g = addShape(c);
    groundShadow(g, x, baseY, w * 1.1, w * 0.2);
    const double r = w / 4;
    blob(g, {{x - r * 1.1, baseY - r * 0.9, r}, {x + r * 1.1, baseY - r * 0.9, r}, {x, baseY - r * 1.6, r * 1.2}},
         vertical(tint(tone, 0.35), shade(tone, 0.1), baseY - r * 2.8, baseY), shade(tone, 0.5), 2);
    shine(g, x - r * 0.4, baseY - r * 2.2, r * 0.9, r * 0.45, 0.35);
    flower(g, x - r * 0.9, baseY - r * 1.2, r * 0.32, petals);
    flower(g, x + r * 0.5, baseY - r * 2.0, r * 0.28, petals);
    flower(g, x + r * 1.3, baseY - r * 0.8, r * 0.3, petals);
}

// A pine of the village's own greens, lit from above, with a soft highlight on its top tier.
void brightPine(rt::Container& c, double x, double baseY, double h, std::uint32_t tone) {
    auto& g = addShape(c);
    groundShadow(g, x, baseY, h * 0.5, h * 0.07);
    pineTree(g, x, baseY, h, tone);
    shine(g, x - h * 0.05, baseY - h * 0.8, h * 0.08, h * 0.12, 0.4);
}

void roundTreeAt(rt::Container& c, double x, double baseY, double h, std::uint32_t crown) {
    auto& g = addShape(c);
    groundShadow(g, x, baseY, h * 0.6, h * 0.08);
    roundTree(g, x, baseY, h, crown);
}

enum class Outskirt { Cottage, Pine, RoundTree, Mushroom, Lantern, Bush };

struct Placed {
    Outskirt kind;
    double x;      // the centre, in stage units
    double baseY;  // where it stands; the higher, the further, so the earlier drawn
    double size;   // a height for trees and bushes, a scale for the rest
    std::uint32_t tone, accent;
};

double halfWidthOf(const Placed& p) {
    switch (p.kind) {
        case Outskirt::Cottage: return 124 * p.size;
        case Outskirt::Pine: return 0.42 * p.size + 3;
        case Outskirt::RoundTree: return 0.4 * p.size + 3;
        case Outskirt::Mushroom: return 56 * p.size;
        case Outskirt::Lantern: return 42 * p.size;
        case Outskirt::Bush: return p.size / 2 + 4;
    }
    return 0;
}

void draw(rt::Container& c, const Placed& p) {
    switch (p.kind) {
        case Outskirt::Cottage: house(c, p.x, p.baseY, p.size, p.tone, p.accent); break;
        case Outskirt::Pine: brightPine(c, p.x, p.baseY, p.size, p.tone); break;
        case Outskirt::RoundTree: roundTreeAt(c, p.x, p.baseY, p.size, p.tone); break;
        case Outskirt::Mushroom: mushroom(c, p.x, p.baseY, p.size, p.tone, p.accent); break;
        // A lantern's glass hangs to the right of its pole: centre the pair.
        case Outskirt::Lantern: lantern(c, p.x - 18 * p.size, p.baseY, p.size); break;
        case Outskirt::Bush: flowerBush(c, p.x, p.baseY, p.size, p.tone, p.accent); break;
    }
}

// The village's outskirts beside the stage, seen only where the screen is wider than the
// stage: a cottage and a pine on the middle ridge, trees, lanterns and mushrooms in the
// meadow. `outside` is how far left of the stage a thing on the left stands; the right
// side mirrors the layout in other colours, so the frame does not look mirrored.
void outskirts(rt::Container& c, double middleRidge, double nearGround) {
    const double depth = std::max(240.0, 1280 - nearGround);
    auto meadow = [&](double f) { return nearGround + f * depth; };
    struct Side {
        Outskirt kind;
        double outside, baseY, size;
        std::uint32_t left, leftAccent, right, rightAccent;
    };
    const Side layout[] = {
        {Outskirt::Cottage, 425, middleRidge + 40, 0.45, tint(peach, 0.2), lilac, tint(mint, 0.45), raspberry},
        {Outskirt::Pine, 640, middleRidge + 60, 300, mix(lagoon, lilac, 0.35), 0, mix(mint, lilac, 0.3), 0},
        {Outskirt::RoundTree, 305, meadow(0.5), 350, mix(leaf, mint, 0.5), 0, mix(mint, lagoon, 0.3), 0},
        {Outskirt::Lantern, 560, meadow(0.42), 0.85, 0, 0, 0, 0},
        {Outskirt::Bush, 80, meadow(0.62), 70, mix(leaf, mint, 0.3), rose, mix(mint, leaf, 0.4), lemon},
        {Outskirt::Mushroom, 175, meadow(0.78), 0.8, rose, lemon, lilac, lavender},
        {Outskirt::RoundTree, 645, meadow(0.88), 280, mix(mint, lagoon, 0.35), 0, mix(leaf, mint, 0.45), 0},
        {Outskirt::Mushroom, 420, meadow(0.95), 1.0, lagoon, mint, raspberry, lemon},
    };
    std::vector<Placed> items;
    for (const auto& s : layout) {
        Placed left{s.kind, -s.outside, s.baseY, s.size, s.left, s.leftAccent};
        Placed right{s.kind, StageWidth + s.outside, s.baseY, s.size, s.right, s.rightAccent};
        for (Placed* p : {&left, &right}) {
            p->x = keepWholeAtScreenEdges(p->x, halfWidthOf(*p));
            items.push_back(*p);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) { return a.baseY < b.baseY; });
    for (const auto& p : items) draw(c, p);
}
}  // namespace

void villageOutskirts(rt::Container& c, double middleRidge, double nearGround) {
    outskirts(c, middleRidge, nearGround);
}

double keepWholeAtScreenEdges(double x, double halfWidth) {
    std::vector<double> edges;
    for (double e : commonSideEdges) {
        edges.push_back(-e);
        edges.push_back(StageWidth + e);
    }
    auto whole = [&](double at) {
        return std::none_of(edges.begin(), edges.end(),
                            [&](double e) { return at - halfWidth < e && e < at + halfWidth; });
    };
    if (whole(x)) return x;
    // Slide to the nearest place where it clears every edge: just beside one of them.
    double best = x, bestDistance = std::numeric_limits<double>::max();
    for (double e : edges)
        for (double at : {e - halfWidth - EdgeClearance, e + halfWidth + EdgeClearance})
            if (whole(at) && std::abs(at - x) < bestDistance) {
                best = at;
                bestDistance = std::abs(at - x);
            }
    return best;
}

void landscape(rt::Container& c, const Landscape& l) {
    const auto& sky = l.sky;
    const auto& ground = l.ground;
    duskSky(c, sky.horizon, sky.seed);
    moon(c, sky.moon.x, sky.moon.y, sky.moon.r);
    clouds(c, sky.clouds);
    const double rise = ground.hilliness;
    hills(c, sky.horizon - FarHillsAboveHorizon, FarRise * rise, tint(lilac, 0.35), lilac, sky.seed + 1);
    forestEdge(c, sky.horizon + ForestBelowHorizon, ground.forestHeight, mix(violet, lilac, 0.4), sky.seed + 2);
    if (l.beyondTheHills) l.beyondTheHills(c);
    // The middle ridge lies halfway between the far hills and the meadow.
    const double middleRidge = (sky.horizon + ground.nearGround) / 2;
    hills(c, middleRidge, MiddleRise * rise, tint(mint, 0.3), mix(mint, leaf, 0.5), sky.seed + 3);
    hills(c, ground.nearGround, NearRise * rise, tint(leaf, 0.4), leaf, sky.seed + 4);
    pathway(c, StageMiddle, ground.pathTop, ground.pathWidth);
    // The meadow's flowers lie on the ground, so everything standing in it comes after.
    meadowDetails(c, MeadowLeft, ground.nearGround + MeadowBelowNearGround, MeadowRight, MeadowBottom, l.meadowFlowers,
                  sky.seed + 5);
    outskirts(c, middleRidge, ground.nearGround);
}

}  // namespace art
