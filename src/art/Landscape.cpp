#include "art/Landscape.h"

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

void clouds(rt::Container& c, const std::vector<Landscape::Cloud>& list) {
    if (list.empty()) return;
    auto& g = addShape(c);
    for (const auto& cl : list) cloud(g, cl.x, cl.y, cl.width);
}

// Distant trees lean toward violet in the haze, near ones are the meadow's greens;
// the two sides differ a little so the frame does not look mirrored.
void framingTrees(rt::Container& c, const std::vector<Landscape::FramingTrees>& pairs) {
    if (pairs.empty()) return;
    auto& g = addShape(c);
    for (const auto& p : pairs) {
        const double left = -p.outside, right = StageWidth + p.outside;
        if (p.kind == TreeKind::Pine) {
            pineTree(g, left, p.baseY, p.height, mix(violet, mint, 0.4));
            pineTree(g, right, p.baseY, p.height, mix(violet, mint, 0.4));
        } else {
            roundTree(g, left, p.baseY, p.height, mix(leaf, mint, 0.5));
            roundTree(g, right, p.baseY, p.height, mix(mint, lagoon, 0.3));
        }
    }
}
}  // namespace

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
    hills(c, (sky.horizon + ground.nearGround) / 2, MiddleRise * rise, tint(mint, 0.3), mix(mint, leaf, 0.5),
          sky.seed + 3);
    hills(c, ground.nearGround, NearRise * rise, tint(leaf, 0.4), leaf, sky.seed + 4);
    pathway(c, StageMiddle, ground.pathTop, ground.pathWidth);
    framingTrees(c, l.trees);
    meadowDetails(c, MeadowLeft, ground.nearGround + MeadowBelowNearGround, MeadowRight, MeadowBottom, l.meadowFlowers,
                  sky.seed + 5);
}

}  // namespace art
