/*
 * Registers one screen symbol whose builder paints a dusk clearing with a signpost, then lays the
 * title, the menu buttons and the transition over it. The builder's calls run from back to front,
 * since a later child covers an earlier one, so their order is also the depth order of the screen.
 */
#include "art/StandInArt.h"

#include "art/Draw.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

namespace art {

using namespace colour;

namespace {
constexpr std::uint32_t wood = 0xB0785A;

void signpost(rt::Clip& c, double x, double y) {
    auto& g = addShape(c, x, y);
    groundShadow(g, 0, 0, 150, 26);
    g.lineStyle(5, shade(wood, 0.45));
    g.beginFill(vertical(tint(wood, 0.25), wood, -300, 0));
    g.drawRoundRect(-13, -300, 26, 304, 10);
    // Two arrow boards pointing along the paths, blank but for a painted star and heart.
    g.beginFill(vertical(tint(wood, 0.45), tint(wood, 0.15), -270, -200));
    g.drawPath(
        "M -20 -272 L 110 -272 L 150 -236 L 110 -200 L -20 -200 Q -30 -200 -30 -210 L -30 -262 "
        "Q -30 -272 -20 -272 Z");
    g.beginFill(vertical(tint(wood, 0.45), tint(wood, 0.15), -180, -110));
    // The lower board is the upper one with x negated and y moved 90 down: the tip (150, -236)
    // becomes (-150, -146). The grain lines and the centres of the star and heart follow the same
    // rule, so a board that moves must take its marks along.
    g.drawPath(
        "M 20 -182 L -110 -182 L -150 -146 L -110 -110 L 20 -110 Q 30 -110 30 -120 L 30 -172 "
        "Q 30 -182 20 -182 Z");
    g.endFill();
    g.lineStyle(2, shade(wood, 0.45));
    g.drawPath("M -16 -252 L 96 -252 M -16 -222 L 96 -222 M 16 -162 L -96 -162 M 16 -132 L -96 -132");
    g.lineStyle(3, shade(lemon, 0.5));
    g.beginFill(lemon);
    starPath(g, 60, -236, 5, 20, 9);
    g.lineStyle(3, shade(raspberry, 0.3));
    g.beginFill(rose);
    heartPath(g, -60, -146, 34);
    g.endFill();
    // A garland of flowers around the post.
    flower(g, -10, -70, 12, rose);
    flower(g, 12, -40, 10, lavender);
    flower(g, -6, -12, 11, lemon);
    grassTuft(g, -30, 2, 30);
    grassTuft(g, 30, 2, 26);
    // The shape added at the top is still the last child here, because the flowers and grass draw
    // into g and add none. With its mouse input off, the post takes no clicks.
    c.children().back()->setMouseEnabled(false);
}
}  // namespace

void registerStandInArt(rt::Library& lib) {
    lib.defineArt("standInScreen", [](rt::Clip& c) {
        // Sky: horizon, seed, moon, clouds. Ground: meadow, path top and width, forest, hilliness.
        landscape(c, {{700, 43, {610, 150, 40}, {{470, 300, 170}, {80, 560, 140}, {-320, 360, 220}, {1040, 420, 220}}},
                      {820, 860, 60, 180, 1}});
        // A fairy ring of mushrooms around the clearing.
        mushroom(c, 130, 1040, 0.8, rose, lemon);
        mushroom(c, 590, 1050, 0.8, lilac, lavender);
        mushroom(c, 60, 1220, 1.0, lagoon, mint);
        mushroom(c, 660, 1230, 1.0, raspberry, lemon);
        signpost(c, 360, 1010);
        fireflies(c, -600, 300, 1320, 1500, 40, 71);
        auto title = makeText("Fairy Fun", 72, white, 6, plum);
        title->setName("titleText");
        // The y that makeText left on the title is kept as an offset from 420 instead of being
        // overwritten.
        title->setPosition(360, 420 + title->y());
        c.addChild(title);
        placeSymbol(c, "menuButoaneem", "menuButtons", 75, 170);
        placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
    });
}

}  // namespace art
