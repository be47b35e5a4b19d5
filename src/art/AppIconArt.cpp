#include "art/AppIconArt.h"

#include <cmath>
#include <string>
#include <tuple>

#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

namespace art {

using namespace colour;

namespace {

// The tile every desktop shows: a rounded square with a little room around it.
constexpr double kInset = 20, kSide = appIconSide - 2 * kInset, kCorner = 96;
// The village's wood, as its doors and posts have it.
constexpr std::uint32_t wood = 0xB0785A;

std::string num(double v) { return std::to_string(v); }

// Closes a band of ground along the bottom of the tile (the tile's mask rounds it).
std::string closeBelow(double yRight) {
    double l = kInset, r = kInset + kSide, b = kInset + kSide;
    return " L " + num(r) + " " + num(yRight) + " L " + num(r) + " " + num(b) + " L " + num(l) + " " + num(b) + " Z";
}

// The tile: a soft plum shadow and the dusk sky; `drawScene` paints inside it, kept
// to the tile's shape, and a plum rim closes it on top.
template <class Scene>
void tile(rt::Clip& c, Scene drawScene) {
    auto& shadow = addShape(c);
    shadow.noLine();
    shadow.beginFill(plum, 0.28);
    shadow.drawRoundRect(kInset, kInset + 10, kSide, kSide, kCorner);
    shadow.endFill();
    auto scene = addClip(c);
    auto& sky = addShape(*scene);
    sky.noLine();
    sky.beginFill(vertical(shade(lilac, 0.25), tint(rose, 0.35), kInset, kInset + kSide * 0.75));
    sky.drawRect(kInset, kInset, kSide, kSide);
    sky.endFill();
    drawScene(*scene);
    auto inside = makeShape();
    inside->graphics().beginFill(white);
    inside->graphics().drawRoundRect(kInset, kInset, kSide, kSide, kCorner);
    inside->graphics().endFill();
    c.addChild(inside);
    scene->setMask(inside);
    auto& rim = addShape(c);
    rim.lineStyle(12, plum);
    rim.drawRoundRect(kInset, kInset, kSide, kSide, kCorner);
}

void ground(rt::Clip& c, double y) {
    auto& g = addShape(c);
    g.noLine();
    // A far hill in haze, then the near meadow with its rim.
    g.beginFill(tint(mint, 0.35));
    g.drawPath("M " + num(kInset) + " " + num(y - 40) + " Q 170 " + num(y - 110) + " 300 " + num(y - 50) + " Q 400 " +
               num(y - 90) + " " + num(kInset + kSide) + " " + num(y - 70) + closeBelow(y - 70));
    g.endFill();
    g.lineStyle(6, shade(leaf, 0.5));
    g.beginFill(vertical(tint(leaf, 0.25), shade(leaf, 0.15), y - 30, kInset + kSide));
    g.drawPath("M " + num(kInset) + " " + num(y) + " Q 200 " + num(y - 50) + " 330 " + num(y - 6) + " Q 420 " +
               num(y + 20) + " " + num(kInset + kSide) + " " + num(y - 24) + closeBelow(y - 24));
    g.endFill();
}

void fullScene(rt::Clip& c) {
    {
        auto& sky = addShape(c);
        for (auto [x, y, r] : {std::tuple{96.0, 170.0, 14.0}, {212.0, 92.0, 10.0}, {300.0, 190.0, 8.0}})
            twinkleSparkle(sky, x, y, r, white);
        starSparkle(sky, 160, 232, 9, tint(lemon, 0.4), white);
    }
    moon(c, 116, 110, 42);
    ground(c, 402);
    // The cottage with the mushroom roof, its windows lit, and mushrooms glowing beside it.
    house(c, 200, 452, 0.92, peach, rose);
    mushroom(c, 388, 446, 0.9, lagoon, sky);
    mushroom(c, 452, 404, 0.5, lilac, lavender);
    {
        auto& g = addShape(c);
        flower(g, 330, 470, 10, lemon);
        flower(g, 60, 452, 9, lavender);
        grassTuft(g, 300, 488, 16);
    }
    // The fairy flies over the roof, a trail of sparkles behind her.
    {
        auto& trail = addShape(c);
        for (int i = 0; i < 5; ++i) {
            double t = i / 4.0;
            double x = 350 - 40 - t * 150, y = 150 + 30 + std::sin(t * M_PI) * 40 - t * 20;
            if (i % 2 == 0)
                twinkleSparkle(trail, x, y, 13 - t * 5, lemon);
            else
                starSparkle(trail, x, y, 10 - t * 4, blush, white);
        }
        glow(trail, 370, 150, 90, white, 0.55);
    }
    auto wings = makeIcon(Icon::FairyWings, 150);
    auto figure = makeIcon(Icon::FairyFigure, 150);
    for (auto& part : {wings, figure}) {
        part->setPosition(372, 150);
        part->setRotation(-10);
        c.addChild(part);
    }
    wings->setScaleX(1.4);
    wings->setScaleY(1.45);
}

// At a few pixels only big shapes read: the sky, a sparkle, and one mushroom cottage.
void smallScene(rt::Clip& c) {
    ground(c, 380);
    auto& g = addShape(c);
    glow(g, 256, 250, 220, tint(lemon, 0.5), 0.6);
    g.lineStyle(16, shade(rose, 0.55));
    g.beginFill(vertical(tint(rose, 0.3), raspberry, 110, 300));
    g.drawPath("M 66 290 Q 60 100 256 92 Q 452 100 446 290 Q 256 330 66 290 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.95);
    g.drawEllipse(170, 190, 40, 30);
    g.drawEllipse(300, 150, 34, 24);
    g.drawEllipse(350, 240, 30, 22);
    g.endFill();
    g.lineStyle(14, shade(peach, 0.55));
    g.beginFill(vertical(cream, tint(peach, 0.2), 300, 470));
    g.drawPath("M 150 300 L 146 470 L 366 470 L 362 300 Q 256 318 150 300 Z");
    g.endFill();
    g.lineStyle(12, shade(wood, 0.45));
    g.beginFill(vertical(tint(wood, 0.25), wood, 360, 470));
    g.drawPath("M 212 470 L 212 400 A 44 44 0 0 1 300 400 L 300 470 Z");
    g.endFill();
    twinkleSparkle(g, 420, 92, 40, white);
}

}  // namespace

void registerAppIconArt(rt::Library& lib) {
    lib.defineArt("appIcon", [](rt::Clip& c) { tile(c, fullScene); });
    lib.defineArt("appIconSmall", [](rt::Clip& c) { tile(c, smallScene); });
}

}  // namespace art
