/*
 * Turns a table of wing rows into library symbols, one symbol per row. For variant i, drawWings
 * takes row i - 1: a row with a colour is drawn by drawWingSide as a single side and mirrored by
 * the sketch, while a row of colour zero goes to the fairies' own wing drawing. drawWingSide works
 * from the bottom up: filled outlines, then the pattern, then the sheen. Outline paths and pattern
 * spots share one coordinate system, so a change to a silhouette means checking its spots too.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "art/Draw.h"
#include "art/FairyArt.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/wardrobe/VariantKit.h"
#include "art/wardrobe/WardrobeArt.h"

// Wings: eight silhouettes (butterfly, dragonfly, leaf, petal, heart, moth, feather, star)
// in see-through tones with a pattern on them. Each is drawn once for the fairy's left side
// and mirrored, so a pair is always symmetric about x = 0 and flaps in place. The fairies'
// own wings keep their numbers: 32, 29 and 22.
namespace art::wardrobe {

using namespace colour;
namespace fig = figure;

namespace {

// The order is that of the list in outlineOf, which is indexed by the enum's value: Leaf is 2 and
// takes the third outline. A new shape needs its outline at the same place in both.
enum class Wing { Butterfly, Dragonfly, Leaf, Petal, Heart, Moth, Feather, Star };
enum class Mark { Spots, Veins, Stars, Hearts, Rim, Dots };

// A row's place in kWings is its variant number, so a row inserted in the middle renumbers all
// that follow. New rows go at the end.
struct WingRow {
    Wing shape;
    std::uint32_t colour, edge;
    Mark mark;
};

// Zero colour marks a fairy's own wings.
const std::vector<WingRow> kWings = {
    {Wing::Butterfly, rose, raspberry, Mark::Spots},
    {Wing::Dragonfly, sky, lagoon, Mark::Veins},
    {Wing::Leaf, leaf, shade(leaf, 0.4), Mark::Veins},
    {Wing::Petal, lilac, violet, Mark::Dots},
    {Wing::Heart, raspberry, shade(raspberry, 0.3), Mark::Hearts},
    {Wing::Moth, peach, apricot, Mark::Rim},
    {Wing::Feather, white, lilac, Mark::Rim},
    {Wing::Star, lemon, apricot, Mark::Stars},
    {Wing::Butterfly, mint, shade(mint, 0.45), Mark::Stars},
    {Wing::Dragonfly, lavender, violet, Mark::Dots},
    {Wing::Leaf, mix(mint, sky, 0.5), lagoon, Mark::Spots},
    {Wing::Petal, blush, raspberry, Mark::Hearts},
    {Wing::Heart, lilac, violet, Mark::Stars},
    {Wing::Moth, sky, lagoon, Mark::Spots},
    {Wing::Feather, blush, rose, Mark::Dots},
    {Wing::Star, lavender, violet, Mark::Rim},
    {Wing::Butterfly, lemon, apricot, Mark::Rim},
    {Wing::Dragonfly, mint, shade(mint, 0.45), Mark::Stars},
    {Wing::Leaf, apricot, shade(apricot, 0.4), Mark::Dots},
    {Wing::Petal, sky, lagoon, Mark::Veins},
    {Wing::Heart, blush, rose, Mark::Dots},
    {Wing::Butterfly, 0, 0, Mark::Spots},  // 22 Crysta's crystal wings
    {Wing::Moth, lavender, violet, Mark::Stars},
    {Wing::Feather, sky, lagoon, Mark::Veins},
    {Wing::Star, rose, raspberry, Mark::Hearts},
    {Wing::Butterfly, violet, shade(violet, 0.4), Mark::Dots},
    {Wing::Dragonfly, blush, raspberry, Mark::Hearts},
    {Wing::Leaf, lemon, shade(leaf, 0.3), Mark::Stars},
    {Wing::Butterfly, 0, 0, Mark::Spots},  // 29 Faylinn's dragonfly wings
    {Wing::Petal, mint, shade(leaf, 0.4), Mark::Stars},
    {Wing::Moth, rose, raspberry, Mark::Veins},
    {Wing::Butterfly, 0, 0, Mark::Spots},  // 32 Vivuva's butterfly wings
};

// Both strings are path data for the side with positive x. `upper` may hold several closed
// subpaths, as Petal's does; `lower` is drawn in one go. A spot is {x, y, radius}, and negative y
// lies on the upper wing.
struct Outline {
    const char* upper;
    const char* lower;
    // Where the pattern goes, in wing units (root at 0, 0).
    std::vector<std::array<double, 3>> spots;
};

// The list is built on the first call and kept, so the returned reference stays valid. The index
// is not checked.
const Outline& outlineOf(Wing w) {
    static const std::vector<Outline> outlines = {
        {"M 8 -10 C 60 -300 330 -430 380 -280 C 410 -150 290 -40 8 10 Z",
         "M 8 10 C 230 20 310 170 250 260 C 190 320 60 220 8 30 Z",
         {{{250, -250, 34}}, {{320, -200, 18}}, {{170, -150, 22}}, {{200, 150, 26}}, {{120, 90, 14}}}},
        {"M 8 -20 C 120 -220 380 -330 420 -250 C 440 -180 210 -60 8 0 Z",
         "M 8 8 C 160 -10 380 70 370 140 C 360 200 150 120 8 28 Z",
         {{{300, -230, 14}}, {{200, -150, 12}}, {{100, -80, 10}}, {{280, 100, 12}}, {{160, 60, 10}}}},
        {"M 8 -10 C 40 -200 200 -400 400 -400 C 380 -200 240 -40 8 10 Z",
         "M 8 14 C 120 20 260 100 300 240 C 160 250 60 160 8 34 Z",
         {{{250, -280, 22}}, {{160, -160, 18}}, {{180, 130, 18}}, {{320, -340, 12}}}},
        {"M 8 -14 C 20 -200 140 -360 250 -330 C 330 -300 320 -120 8 0 Z M 8 -4 C 200 -200 400 -180 390 -100 "
         "C 380 -20 200 0 8 6 Z",
         "M 8 10 C 200 10 320 100 280 180 C 240 250 100 150 8 28 Z",
         {{{220, -260, 20}}, {{310, -110, 18}}, {{200, 110, 20}}, {{130, -130, 12}}}},
        {"M 8 -6 C 0 -200 140 -330 260 -290 C 360 -260 400 -140 300 -60 C 220 0 100 0 8 10 Z",
         "M 8 12 C 120 20 260 60 240 160 C 220 240 100 220 8 30 Z",
         {{{200, -220, 28}}, {{300, -150, 18}}, {{150, 110, 22}}}},
        {"M 8 -10 C 80 -260 300 -360 400 -300 Q 380 -260 400 -220 Q 370 -190 390 -150 Q 340 -120 360 -80 "
         "C 260 -20 120 0 8 10 Z",
         "M 8 10 C 180 0 300 80 300 150 Q 260 170 270 210 Q 220 220 210 260 C 130 240 60 150 8 30 Z",
         {{{260, -240, 30}}, {{160, -140, 18}}, {{200, 130, 24}}}},
        {"M 8 -20 C 60 -200 200 -380 420 -420 C 420 -360 380 -330 400 -300 C 370 -250 350 -240 360 -200 "
         "C 320 -160 300 -150 300 -110 C 240 -60 140 -10 8 10 Z",
         "M 8 12 C 140 20 250 80 290 180 C 240 190 220 200 210 230 C 150 210 70 150 8 30 Z",
         {{{300, -320, 14}}, {{260, -220, 14}}, {{200, -130, 14}}, {{180, 120, 14}}}},
        {"M 8 -10 L 120 -250 L 160 -420 L 240 -280 L 420 -300 L 310 -150 L 360 -40 L 8 10 Z",
         "M 8 14 L 200 40 L 300 20 L 250 140 L 280 250 L 150 180 L 8 34 Z",
         {{{210, -240, 24}}, {{270, -170, 14}}, {{190, 100, 18}}}},
    };
    return outlines[static_cast<int>(w)];
}

void drawWingSide(rt::Graphics& g, const WingRow& r) {
    const Outline& o = outlineOf(r.shape);
    // A vertical gradient from y0 down to y1. The upper wing is palest at its top and fullest in
    // colour near the root; the lower wing runs from pale at the root to full colour at its lower
    // end.
    auto fill = [&](double y0, double y1) {
        g.beginFill(rt::LinearGradient{
            {{0, white, 0.85}, {0.5, tint(r.colour, 0.35), 0.8}, {1, r.colour, 0.88}}, {0, y0}, {0, y1}});
    };
    g.lineStyle(4, r.edge);
    // Each wing of a pair is a fill of its own, so where two overlap neither is cut out.
    const std::string upper = o.upper;
    // Splits the path before each later " M ". For Petal the first piece ends at its Z and the
    // second starts at "M 8 -4", because next + 1 steps over the space; the other shapes have a
    // single M and take one pass. The search depends on a space on both sides of the M.
    for (std::size_t at = 0; at < upper.size();) {
        std::size_t next = upper.find(" M ", at + 1);
        fill(-420, 20);
        g.drawPath(upper.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next == std::string::npos ? upper.size() : next + 1;
    }
    fill(0, 260);
    g.drawPath(o.lower);
    g.endFill();
    const Tone t = {tint(r.colour, 0.5), r.colour, r.edge, r.mark == Mark::Rim ? r.edge : white};
    switch (r.mark) {
        case Mark::Spots:
            // Each spot is an outlined disc with a borderless white one on top at 0.4 of its
            // radius: a spot of 34 gets a centre of 13.6.
            for (const auto& s : o.spots) {
                g.lineStyle(2, r.edge, 0.7);
                g.beginFill(tint(r.edge, 0.3), 0.55);
                g.drawCircle(s[0], s[1], s[2]);
                g.noLine();
                g.beginFill(white, 0.7);
                g.drawCircle(s[0], s[1], s[2] * 0.4);
            }
            g.endFill();
            break;
        case Mark::Veins:
            g.lineStyle(2, r.edge, 0.55);
            for (const auto& s : o.spots) {
                // A vein leaves the root just inside the wing its spot belongs to, then runs a
                // little past the spot. For (250, -250) it starts at (12, -4), bends towards (125,
                // -225) and ends at (287.5, -275). The fill was ended before the pattern, so these
                // open curves stay plain lines.
                g.moveTo(12, s[1] > 0 ? 16 : -4);
                g.curveTo(s[0] * 0.5, s[1] * 0.9, s[0] * 1.15, s[1] * 1.1);
            }
            g.noLine();
            break;
        case Mark::Stars:
        case Mark::Hearts:
        case Mark::Dots:
            // Ornaments take 0.7 of the spot's radius but at least 10, so small ones stay
            // readable: 34 gives 23.8, while 12 would give 8.4 and is raised to 10.
            for (const auto& s : o.spots)
                motif(g,
                      r.mark == Mark::Stars    ? Motif::Stars
                      : r.mark == Mark::Hearts ? Motif::Hearts
                                               : Motif::Dots,
                      s[0], s[1], std::max(10.0, s[2] * 0.7), {white, r.colour, r.edge, white});
            break;
        case Mark::Rim:
            // A wide, faint line over the finished outline makes the rim. With no fill active, the
            // upper path can be drawn whole here, overlaps included.
            g.lineStyle(7, r.edge, 0.35);
            g.drawPath(o.upper);
            g.drawPath(o.lower);
            g.noLine();
            for (const auto& s : o.spots) motif(g, Motif::Twinkles, s[0], s[1], 12, t);
            break;
    }
    // The sheen of something thin and glassy.
    g.beginFill(white, 0.45);
    // Placed relative to the first spot, so the sheen follows the silhouette. Each outline
    // therefore needs at least one spot, and its first one belongs on the upper wing.
    g.drawEllipse(o.spots[0][0] - 60, o.spots[0][1] - 50, 70, 22);
    g.endFill();
}

// `i` counts from 1. Zero is tested as a marker, so pure black cannot serve as a wing colour in
// the table.
void drawWings(Sketch& sk, int i) {
    const WingRow& r = kWings[i - 1];
    if (r.colour == 0) {
        // Variant 32 selects drawing 1, 29 selects 2, and the remaining zero row, 22, selects 3.
        // Another zero row would also get 3 unless it is named here. These go straight onto the
        // sketch's piece at the origin, without the mirroring.
        drawFairyWings(sk.g(), i == 32 ? 1 : i == 29 ? 2 : 3);
        return;
    }
    sk.pair(fig::wingRoot.x, fig::wingRoot.y, [&](rt::Graphics& g) { drawWingSide(g, r); });
}

}  // namespace

// The count comes from the table, so a new row becomes a new symbol without a change here.
void registerWings(rt::Library& lib) { defineCategory(lib, "wings", static_cast<int>(kWings.size()), drawWings); }

}  // namespace art::wardrobe
