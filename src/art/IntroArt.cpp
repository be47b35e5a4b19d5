#include "art/IntroArt.h"

#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Landscape.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

#include <cmath>
#include <tuple>

namespace art {

using namespace colour;

namespace {
// A fairy flying over the village, a trail of sparkles behind her.
void flyingFairy(rt::Clip& screen, double x, double y) {
    auto& trail = addShape(screen);
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0;
        double tx = x - 60 - t * 300, ty = y + 40 + std::sin(t * M_PI * 1.3) * 70 - t * 10;
        if (i % 2 == 0)
            twinkleSparkle(trail, tx, ty, 14 - t * 7, lemon);
        else
            starSparkle(trail, tx, ty, 11 - t * 5, blush, white);
    }
    auto& shadow = addShape(screen);
    glow(shadow, x, y, 120, white, 0.5);
    // She hovers: wings beating every half second, bobbing gently, on a loop.
    constexpr int kBeat = 15, kBob = 60;
    auto flyer = addClip(screen, x, y);
    flyer->setMouseEnabled(false);
    flyer->setTotalFrames(kBob);
    auto wings = makeIcon(Icon::FairyWings, 150);
    auto figure = makeIcon(Icon::FairyFigure, 150);
    flyer->addChild(wings);
    flyer->addChild(figure);
    flyer->setRotation(-10);
    auto pose = [flyer = flyer.get(), wings, y](int frame) {
        double beat = std::cos(2 * M_PI * (frame - 1) / kBeat);
        wings->setScaleX(1.5 * (0.78 + 0.22 * beat));
        wings->setScaleY(1.5 * (0.96 + 0.04 * beat));
        flyer->setY(y + 7 * std::sin(2 * M_PI * (frame - 1) / kBob));
    };
    pose(1);
    for (int f = 1; f <= kBob; ++f) flyer->addFrameAction(f, [pose, f](rt::Clip&) { pose(f); });
}

void titleBlock(rt::Clip& screen) {
    auto title = titleText("Glimmerglade", 90);
    title->setPosition(360, 318);
    screen.addChild(title);
    auto& sparkles = addShape(screen);
    for (auto [x, y, r] :
         {std::tuple{64.0, 268.0, 18.0}, {664.0, 300.0, 14.0}, {612.0, 252.0, 9.0}, {96.0, 372.0, 9.0}})
        twinkleSparkle(sparkles, x, y, r, lemon);
    auto& ribbon = addShape(screen, 360, 420);
    ribbon.lineStyle(4, shade(lilac, 0.5));
    ribbon.beginFill(vertical(tint(lavender, 0.5), lavender, -28, 28));
    ribbon.drawRoundRect(-200, -28, 400, 56, 28);
    ribbon.endFill();
    shine(ribbon, 0, -12, 340, 14, 0.5);
    auto sub = makeText("Fairy Care & Dress-up", 30, plum);
    sub->setPosition(360, 420 + sub->y() + 2);
    screen.addChild(sub);
}
}  // namespace

void registerIntroArt(rt::Library& lib) {
    lib.defineArt("introScreen", [](rt::Clip& c) {
        // Sky: horizon, seed, moon, clouds. Ground: meadow, path top and width, forest, hilliness.
        landscape(c, {{760, 7, {560, 190, 42}, {{120, 560, 180}, {640, 620, 150}, {-260, 300, 220}, {1000, 380, 240}}},
                      {900, 880, 70, 170, 1.2},
                      90,
                      // A far cottage on the hillside, under the flying fairy.
                      [](rt::Container& far) { house(far, 450, 812, 0.42, tint(peach, 0.2), lilac); }});
        house(c, 120, 970, 0.78, tint(peach, 0.15), rose);
        house(c, 610, 960, 0.7, tint(blush, 0.2), lagoon);
        lantern(c, 270, 930, 0.9);
        lantern(c, 472, 930, 0.9);
        mushroom(c, 230, 1085, 0.8, rose, lemon);
        mushroom(c, 520, 1120, 0.65, lagoon, mint);
        mushroom(c, 60, 1150, 1.05, raspberry, lemon);
        mushroom(c, 665, 1175, 0.95, lilac, lavender);
        // Whole on the shortest screens, and beside the path's middle rather than on it.
        mushroom(c, 470, 1262, 0.7, violet, lavender);
        fireflies(c, -600, 500, 1320, 1400, 36, 5);
        flyingFairy(c, 560, 540);
        titleBlock(c);
        placeSymbol(c, "playBtnIntro", "playBtn", 360, 960);
        placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 75, 170);
        placeSymbol(c, "soundBtncopynn", "soundBtn", 645, 170);
        placeSymbol(c, "privacyBtnIntro", "privacyBtn", 70, 1210);
        placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
    });
}

}  // namespace art
