#include "art/JumperArt.h"

#include <cmath>
#include <functional>

#include "art/ButtonArt.h"
#include "art/DialogArt.h"
#include "art/Draw.h"
#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/BitmapData.h"

namespace art {

using namespace colour;

void houseGlyph(rt::Graphics& g) {
    // A mushroom house with a round door: the village.
    g.lineStyle(4, plum);
    g.beginFill(white);
    g.drawPath("M -24 -2 L -24 30 Q -24 34 -20 34 L 20 34 Q 24 34 24 30 L 24 -2 Z");
    g.beginFill(vertical(tint(raspberry, 0.25), raspberry, -40, 0));
    g.drawPath("M -40 2 Q -40 -40 0 -40 Q 40 -40 40 2 Q 0 -8 -40 2 Z");
    g.beginFill(vertical(tint(lemon, 0.3), apricot, 6, 34));
    g.drawPath("M -9 34 L -9 16 Q -9 6 0 6 Q 9 6 9 16 L 9 34 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.9);
    g.drawCircle(-18, -20, 5);
    g.drawCircle(12, -28, 4);
    g.drawCircle(24, -10, 3.5);
    g.endFill();
}

void againGlyph(rt::Graphics& g) {
    // A round arrow: once more.
    g.lineStyle(22, plum);
    g.drawPath("M 26 -12 A 30 30 0 1 0 28 14");
    g.lineStyle(14, white);
    g.drawPath("M 26 -12 A 30 30 0 1 0 28 14");
    g.lineStyle(4, plum);
    g.beginFill(white);
    g.drawPath("M 10 -20 L 40 -34 L 38 0 Z");
    g.endFill();
}

namespace {

std::shared_ptr<rt::Shape> glyphShape(void (*draw)(rt::Graphics&), double scale) {
    auto s = makeShape();
    draw(s->graphics());
    s->setScale(scale);
    return s;
}

// --- the sky ----------------------------------------------------------------

std::shared_ptr<rt::Clip> skyLayer(std::uint32_t top, std::uint32_t middle, std::uint32_t bottom, int stars,
                                   std::uint32_t seed) {
    auto layer = std::make_shared<rt::Clip>();
    auto& g = addShape(*layer);
    g.noLine();
    g.beginFill(rt::LinearGradient{{{0, top, 1}, {0.55, middle, 1}, {1, bottom, 1}}, {0, deviceTop}, {0, 1700}});
    g.drawRect(deviceLeft, deviceTop, deviceRight - deviceLeft, deviceBottom - deviceTop);
    g.endFill();
    if (stars > 0) {
        Scatter s(seed);
        auto& st = addShape(*layer);
        for (int i = 0; i < stars; ++i) {
            double x = s.range(-520, 1240), y = s.range(-700, 1700);
            if (i % 5 == 0) {
                twinkleSparkle(st, x, y, s.range(7, 13), i % 2 ? lemon : white);
            } else {
                st.noLine();
                st.beginFill(white, s.range(0.45, 0.95));
                st.drawCircle(x, y, s.range(1.6, 3.4));
                st.endFill();
            }
        }
    }
    return layer;
}

// The sky fills the screen behind everything and holds still: painted once into an
// opaque bitmap of the screen's own pixels, it is drawn as one plain copy, and its
// fade from one sky to the next as one blend of that copy, where its gradient, sun,
// stars and clouds would be blended piece by piece over the whole screen.
// `paint` makes the layer's drawing. While a game shows a sky, a new game on the same
// screen (played again from the final panel) shares its pixels instead of painting
// the whole screen three times over at its first frame.
std::shared_ptr<rt::Bitmap> skyPicture(int layer, const char* name,
                                       const std::function<std::shared_ptr<rt::Clip>()>& paint) {
    double scale = 1, offsetX = 0, offsetY = 0;
    int width = 720, height = 1280;
    if (rt::Runtime::exists()) {
        const auto& stage = rt::stage();
        scale = stage.deviceScale(), offsetX = stage.deviceOffsetX(), offsetY = stage.deviceOffsetY();
        width = stage.deviceWidth(), height = stage.deviceHeight();
    }
    struct Shown {
        std::weak_ptr<rt::BitmapData> pixels;
        double scale, offsetX, offsetY;
    };
    static Shown shown[3];
    auto data = shown[layer].pixels.lock();
    if (!data || data->width() != width || data->height() != height || shown[layer].scale != scale ||
        shown[layer].offsetX != offsetX || shown[layer].offsetY != offsetY) {
        data = std::make_shared<rt::BitmapData>(width, height, false);
        data->draw(*paint(), rt::Matrix{scale, 0, 0, scale, offsetX, offsetY});
        shown[layer] = {data, scale, offsetX, offsetY};
    }
    auto picture = std::make_shared<rt::Bitmap>(data, true);
    picture->setName(name);
    picture->setMouseEnabled(false);
    // Back at one bitmap pixel to a screen pixel, exactly: drawn so, it is a copy.
    double back = 1 / scale;
    while (scale * back > 1) back = std::nextafter(back, 0.0);
    while (scale * back < 1) back = std::nextafter(back, 1.0);
    picture->setScale(back);
    picture->setPosition(-offsetX * back, -offsetY * back);
    return picture;
}

void sun(rt::Clip& layer, double x, double y, double r, std::uint32_t core, std::uint32_t halo) {
    auto& g = addShape(layer, x, y);
    glow(g, 0, 0, r * 2.6, halo, 0.6);
    g.lineStyle(4, shade(core, 0.35));
    g.beginFill(radial(tint(core, 0.6), core, -r * 0.3, -r * 0.3, r * 1.3));
    g.drawCircle(0, 0, r);
    g.endFill();
    shine(g, -r * 0.25, -r * 0.45, r * 0.9, r * 0.45, 0.6);
}

// A far cloud: soft and without an outline, so that no child takes one for a
// platform. Each puff is a fill of its own, so overlaps stay solid.
void softCloud(rt::Graphics& g, double x, double y, double w, std::uint32_t top, std::uint32_t bottom) {
    double u = w / 220;
    g.noLine();
    for (auto [dx, dy, r] : {std::tuple{-60.0, 8.0, 44.0},
                             {-12.0, -24.0, 56.0},
                             {48.0, -4.0, 48.0},
                             {84.0, 20.0, 28.0},
                             {-96.0, 24.0, 24.0}}) {
        g.beginFill(vertical(top, bottom, y - 80 * u, y + 48 * u));
        g.drawCircle(x + dx * u, y + dy * u, r * u);
    }
    g.beginFill(vertical(top, bottom, y - 80 * u, y + 48 * u));
    g.drawRoundRect(x - 110 * u, y + 10 * u, 220 * u, 38 * u, 19 * u);
    g.endFill();
}

void farClouds(rt::Clip& layer, std::uint32_t seed, std::uint32_t top, std::uint32_t bottom) {
    Scatter s(seed);
    auto& g = addShape(layer);
    for (int i = 0; i < 9; ++i) softCloud(g, s.range(-560, 1280), s.range(-700, 1500), s.range(140, 260), top, bottom);
}

void gameArt(rt::Clip& c) {
    auto heavens = std::make_shared<rt::Clip>();
    heavens->setName("bg1");
    heavens->setMouseEnabled(false);
    heavens->setMouseChildren(false);
    // A bright morning over the meadow, a rosy sunset higher up, a starry night at the top.
    // The morning pales to lavender at the horizon: blue fading into peach passes through
    // grey on the way, a flat band right above the meadow.
    heavens->addChild(skyPicture(0, "skyDay", [] {
        auto day = skyLayer(mix(lagoon, sky, 0.45), tint(sky, 0.4), tint(lavender, 0.45), 0, 0);
        sun(*day, 600, 330, 62, lemon, tint(lemon, 0.4));
        farClouds(*day, 11, tint(sky, 0.6), tint(mix(sky, lavender, 0.4), 0.45));
        return day;
    }));
    auto dusk = skyPicture(1, "skyDusk", [] {
        auto dusk = skyLayer(mix(violet, lilac, 0.45), mix(lavender, blush, 0.5), mix(peach, apricot, 0.35), 14, 23);
        // The evening's warm glow low over the horizon, and its first star.
        {
            auto& g = addShape(*dusk);
            glow(g, 360, 1500, 700, apricot, 0.45);
            starSparkle(g, 150, 400, 16, lemon, white);
        }
        farClouds(*dusk, 29, mix(lavender, blush, 0.6), mix(lilac, blush, 0.4));
        return dusk;
    });
    auto night = skyPicture(2, "skyNight", [] {
        auto night = skyLayer(shade(violet, 0.55), shade(violet, 0.25), mix(violet, lilac, 0.3), 70, 31);
        moon(*night, 560, 220, 56);
        // Ribbons of fairy light across the night.
        auto& g = addShape(*night);
        g.noLine();
        g.beginFill(mint, 0.18);
        g.drawPath("M -600 420 Q 0 250 400 460 T 1400 380 L 1400 470 Q 900 560 400 540 T -600 520 Z");
        g.beginFill(rose, 0.14);
        g.drawPath("M -600 700 Q -100 560 360 720 T 1400 640 L 1400 710 Q 900 800 360 790 T -600 780 Z");
        g.endFill();
        return night;
    });
    for (const auto& later : {dusk, night}) {
        later->setAlpha(0);
        later->setVisible(false);
        heavens->addChild(later);
    }
    c.addChild(heavens);
    placeSymbol(c, "tranzitionAnim", "tranzition_mc", 0, 0);
}

// --- the world --------------------------------------------------------------

void cloudArt(rt::Clip& c) {
    // Opaque tints of the sky, lighter than it: frame 1 for the day, 2 for the sunset,
    // 3 for the night, which the game picks as she climbs.
    c.setTotalFrames(3);
    const std::uint32_t tops[] = {tint(sky, 0.78), mix(lavender, blush, 0.55), mix(violet, lilac, 0.55)};
    const std::uint32_t bottoms[] = {tint(mix(sky, lavender, 0.5), 0.6), mix(lilac, blush, 0.45),
                                     mix(violet, lilac, 0.3)};
    for (int f = 0; f < 3; ++f) {
        auto puff = makeShape();
        softCloud(puff->graphics(), 0, 0, 170, tops[f], bottoms[f]);
        c.addFrameChild(puff, f + 1, f + 1);
    }
    c.stopAt(1);
}

void groundArt(rt::Clip& c) {
    // A floating meadow: the turf's top edge 50 above the origin, its earth hanging
    // below into the room under the stage. Everything stays within x 0 to 720, the
    // ground line's length.
    auto& earth = addShape(c);
    earth.lineStyle(5, shade(apricot, 0.6));
    earth.beginFill(vertical(mix(apricot, peach, 0.4), shade(apricot, 0.35), -40, 300));
    earth.drawPath(
        "M 4 -30 L 716 -30 Q 716 30 660 80 Q 620 140 560 150 Q 520 240 430 250 Q 380 330 330 260 "
        "Q 250 280 200 190 Q 120 190 90 120 Q 20 90 4 -30 Z");
    earth.endFill();
    // Pebbles and glowing crystals in the earth.
    earth.lineStyle(2.5, shade(apricot, 0.55));
    earth.beginFill(tint(peach, 0.3));
    for (auto [x, y, r] : {std::tuple{120.0, 40.0, 12.0},
                           {260.0, 90.0, 16.0},
                           {470.0, 60.0, 11.0},
                           {560.0, 110.0, 9.0},
                           {350.0, 170.0, 13.0}})
        earth.drawEllipse(x - r, y - r * 0.7, r * 2, r * 1.4);
    earth.endFill();
    earth.lineStyle(2.5, shade(lilac, 0.5));
    earth.beginFill(vertical(tint(lavender, 0.4), lilac, 120, 200));
    earth.drawPath("M 380 240 L 392 196 L 404 240 Z M 404 244 L 420 206 L 430 246 Z");
    earth.beginFill(vertical(tint(mint, 0.4), mint, 100, 170));
    earth.drawPath("M 170 150 L 180 112 L 192 152 Z");
    earth.endFill();
    // Roots curling down.
    earth.lineStyle(4, shade(leaf, 0.55));
    earth.drawPath("M 240 200 Q 230 250 250 290 M 500 180 Q 520 230 500 270 Q 490 290 505 310");
    // The turf.
    auto& turf = addShape(c);
    turf.lineStyle(4, shade(leaf, 0.5));
    turf.beginFill(vertical(tint(leaf, 0.35), mix(leaf, mint, 0.3), -52, -10));
    turf.drawPath(
        "M 2 -50 L 718 -50 L 718 -26 Q 690 -8 660 -24 Q 630 -6 600 -22 Q 560 -4 530 -22 Q 490 -6 460 -22 "
        "Q 420 -4 390 -22 Q 350 -6 320 -22 Q 280 -4 250 -22 Q 210 -6 180 -22 Q 140 -4 110 -22 Q 70 -6 40 -22 "
        "Q 20 -10 2 -26 Z");
    turf.endFill();
    turf.lineStyle(2, white, 0.5);
    turf.drawPath("M 20 -44 L 700 -44");
    for (double x = 30; x < 700; x += 47) grassTuft(turf, x, -48, 14);
    flower(turf, 70, -54, 9, rose);
    flower(turf, 205, -56, 8, lemon);
    flower(turf, 520, -54, 9, lavender);
    flower(turf, 655, -56, 8, blush);
    mushroom(c, 28, -46, 0.38, rose, lemon);
    mushroom(c, 690, -46, 0.42, lilac, lavender);
}

void platformLook(rt::Graphics& g, int look) {
    if (look == 0) {
        blob(g, {{24, 10, 18}, {52, 4, 22}, {84, 8, 20}, {104, 14, 14}, {14, 16, 12}},
             vertical(white, tint(lavender, 0.3), -16, 34), tint(lilac, 0.05), 2);
        g.noLine();
        g.beginFill(white);
        g.drawRoundRect(4, 0, 112, 12, 6);
        g.endFill();
        g.lineStyle(3, tint(lilac, 0.05));
        g.drawPath("M 6 0 L 114 0");
    } else if (look == 1) {
        g.lineStyle(4, shade(leaf, 0.5));
        g.beginFill(vertical(tint(leaf, 0.4), mix(leaf, mint, 0.25), 0, 26));
        g.drawPath("M 2 4 Q 30 -2 60 0 Q 92 -2 118 4 Q 100 30 60 30 Q 18 30 2 4 Z");
        g.endFill();
        g.lineStyle(2, shade(leaf, 0.4));
        g.drawPath("M 8 6 Q 60 10 112 6 M 34 8 L 24 20 M 60 9 L 58 24 M 86 8 L 96 20");
        g.lineStyle(3, shade(leaf, 0.5));
        g.drawPath("M 118 4 Q 126 10 124 22");
        g.noLine();
        g.beginFill(sky, 0.9);
        g.drawCircle(40, -5, 5);
        g.endFill();
        shine(g, 38, -6, 5, 3, 0.9);
    } else {
        // A flower pad: a round-ended pink cushion with a scalloped hem and a bloom.
        g.lineStyle(4, shade(rose, 0.5));
        g.beginFill(vertical(tint(blush, 0.3), rose, 0, 30));
        g.drawPath(
            "M 10 0 L 110 0 Q 120 0 120 10 Q 120 18 112 20 Q 104 30 94 22 Q 84 32 72 22 Q 60 32 48 22 "
            "Q 36 32 26 22 Q 16 30 8 20 Q 0 18 0 10 Q 0 0 10 0 Z");
        g.endFill();
        g.lineStyle(2, white, 0.6);
        g.drawPath("M 12 5 L 108 5");
        flower(g, 96, -2, 8, lemon);
        g.noLine();
        g.beginFill(white, 0.85);
        g.drawCircle(30, 12, 2.5);
        g.drawCircle(60, 14, 2.5);
        g.endFill();
    }
}

void platformArt(rt::Clip& c) {
    // Three looks, one a frame: a cloud, a leaf, a flower pad. The game shows them in
    // turn up the ladder so that neighbouring platforms differ.
    c.setTotalFrames(3);
    for (int f = 0; f < 3; ++f) {
        auto look = makeShape();
        platformLook(look->graphics(), f);
        c.addFrameChild(look, f + 1, f + 1);
    }
    c.stopAt(1);
}

void heartArt(rt::Clip& c) {
    auto& g = addShape(c);
    glow(g, 0, 0, 56, blush, 0.7);
    g.lineStyle(4, shade(raspberry, 0.35));
    g.beginFill(vertical(tint(rose, 0.35), raspberry, -30, 30));
    heartPath(g, 0, 2, 64);
    g.endFill();
    shine(g, -12, -10, 16, 10, 0.85);
    twinkleSparkle(g, 34, -28, 10, lemon);
    twinkleSparkle(g, -36, 22, 7, white);
}

void landEffectArt(rt::Clip& c) {
    // A puff of sparkly dust that spreads and fades, then stays on its last frame.
    constexpr int frames = 12;
    c.setTotalFrames(frames);
    auto puff = makeShape();
    c.addChild(puff);
    std::weak_ptr<rt::Shape> weak = puff;
    for (int f = 1; f <= frames; ++f) {
        c.addFrameAction(f, [weak, f](rt::Clip&) {
            auto shape = weak.lock();
            if (!shape) return;
            double t = double(f - 1) / (frames - 1);
            auto& g = shape->graphics();
            g.clear();
            if (f == frames) return;
            double fade = 1 - t;
            g.noLine();
            for (int i = 0; i < 6; ++i) {
                double side = i < 3 ? -1 : 1, k = i % 3;
                double x = side * (14 + 40 * t * (1 + k * 0.5)), y = -4 - 14 * t * (k + 0.4);
                g.beginFill(white, 0.85 * fade);
                g.drawCircle(x, y, 7 + 4 * k - 3 * t);
            }
            g.endFill();
            twinkleSparkle(g, -30 - 20 * t, -20 - 20 * t, 8 * fade + 2, lemon);
            twinkleSparkle(g, 30 + 20 * t, -18 - 24 * t, 7 * fade + 2, white);
        });
    }
    c.stopAt(frames);
}

void trailArt(rt::Clip& c) {
    // Painted once into a small bitmap: trail images grow and fade every frame, and a
    // bitmap does that for the price of a copy.
    static std::shared_ptr<rt::BitmapData> picture;
    constexpr double box = 40, px = 2.5;
    if (!picture) {
        rt::Graphics g;
        twinkleSparkle(g, 0, 0, 12, lemon);
        g.noLine();
        g.beginFill(white, 0.7);
        g.drawCircle(-14, 10, 3);
        g.drawCircle(12, 14, 2.5);
        g.endFill();
        picture = std::make_shared<rt::BitmapData>(int(box * px), int(box * px));
        picture->fillRect({0, 0, box * px, box * px}, 0);
        picture->draw(g, rt::Matrix::scaling(px, px) * rt::Matrix::translation(box / 2, box / 2));
    }
    auto bitmap = std::make_shared<rt::Bitmap>(picture, true);
    bitmap->setScale(1 / px);
    bitmap->setPosition(-box / 2, -50 - box / 2);
    bitmap->setMouseEnabled(false);
    c.addChild(bitmap);
}

// --- the height bar ---------------------------------------------------------

constexpr double kBarX = 138, kBarY = 150;

void hudArt(rt::Clip& c) {
    {
        // The score plaque: a star and the height climbed.
        auto& g = addShape(c, 360, 74);
        g.noLine();
        g.beginFill(plum, 0.22);
        g.drawRoundRect(-120, -36, 240, 80, 40);
        g.lineStyle(4, plum);
        g.beginFill(vertical(white, tint(lavender, 0.3), -40, 40));
        g.drawRoundRect(-120, -42, 240, 80, 40);
        g.endFill();
        g.lineStyle(3, shade(lemon, 0.5));
        g.beginFill(vertical(tint(lemon, 0.5), lemon, -24, 20));
        starPath(g, -82, -2, 5, 24, 11);
        g.endFill();
    }
    auto score = makeText("0m", 50, violet, 0);
    score->setName("txt_score");
    score->setPosition(380, 72 + score->y());
    c.addChild(score);
    auto slider = addClip(c, kBarX, kBarY, "slider");
    {
        auto& g = addShape(*slider);
        g.noLine();
        g.beginFill(plum, 0.2);
        g.drawRoundRect(-14, -10, 471, 32, 16);
        g.lineStyle(4, plum);
        g.beginFill(tint(lavender, 0.5));
        g.drawRoundRect(-14, -14, 471, 28, 14);
        g.endFill();
        // The moon at the end of the bar, the goal.
        g.lineStyle(3, shade(lemon, 0.45));
        g.beginFill(vertical(tint(lemon, 0.5), lemon, -20, 20));
        g.drawPath("M 464 -20 A 20 20 0 1 0 480 10 A 16 16 0 0 1 464 -20 Z");
        g.endFill();
    }
    auto fill = addClip(*slider, 0, 0, "mascaSlider");
    {
        auto& g = addShape(*fill);
        g.noLine();
        g.beginFill(rt::LinearGradient{{{0, mint, 1}, {0.5, lemon, 1}, {1, rose, 1}}, {0, 0}, {443, 0}});
        g.drawRoundRect(0, -8, 443, 16, 8);
        g.endFill();
        shine(g, 221, -4, 430, 5, 0.5);
    }
    fill->setScaleX(0);
    fill->setVisible(false);
    // The pin rides over the fill.
    auto bar = addClip(*slider, 0, 0, "scrollBar");
    auto pin = addClip(*bar, 0, 0, "pin");
    {
        auto& g = addShape(*pin);
        g.lineStyle(3, plum);
        g.beginFill(vertical(white, blush, -18, 18));
        g.drawCircle(0, 0, 16);
        g.endFill();
        g.lineStyle(2.5, shade(raspberry, 0.3));
        g.beginFill(rose);
        heartPath(g, 0, 1, 16);
        g.endFill();
    }
    c.setMouseChildren(false);
}

// --- the panels -------------------------------------------------------------

void buttons(rt::Library& lib) {
    lib.defineArt("jumperPlayBtn", [](rt::Clip& c) {
        auto& halo = addShape(c);
        glow(halo, 0, 0, 130, lemon, 0.55);
        roundButton(c, 86, toneOf(rose), Icon::Play, 92);
    });
    lib.defineArt("jumperAgainBtn", [](rt::Clip& c) {
        auto& halo = addShape(c);
        glow(halo, 0, 0, 120, lemon, 0.5);
        roundButtonBody(c, 80, toneOf(mint));
        c.addChild(glyphShape(againGlyph, 1.2));
    });
    for (const char* symbol : {"jumperVillageBtn", "jumperHomeBtn"})
        lib.defineArt(symbol, [](rt::Clip& c) {
            roundButtonBody(c, 56, toneOf(lagoon));
            c.addChild(glyphShape(houseGlyph, 0.95));
        });
}

// A fairy hopping up a stair of clouds, the start panel's picture of the game.
void hopPicture(rt::Clip& c, double cx, double cy) {
    auto& g = addShape(c, cx, cy);
    g.lineStyle(5, plum);
    g.beginFill(vertical(tint(sky, 0.35), tint(blush, 0.5), -190, 170));
    g.drawRoundRect(-230, -190, 460, 360, 60);
    g.endFill();
    cloud(g, -130, 120, 120);
    cloud(g, 10, 10, 110);
    cloud(g, 130, -90, 100);
    g.noLine();
    for (int i = 0; i < 7; ++i) {
        double t = i / 6.0, x = -130 + t * 140, y = 90 - t * 80 - std::sin(t * M_PI) * 90;
        g.beginFill(white, 0.45 + 0.5 * t);
        g.drawCircle(x, y, 3 + t * 3);
    }
    g.endFill();
    g.lineStyle(3, shade(raspberry, 0.35));
    g.beginFill(rose);
    heartPath(g, 150, -150, 36);
    g.endFill();
    twinkleSparkle(g, -180, -140, 14, lemon);
    twinkleSparkle(g, 190, 40, 10, white);
    auto fairy = placeSymbol(c, "fairyPortrait", "fairyPicture", cx + 20, cy - 10, 1.05);
    fairy->setMouseEnabled(false);
    fairy->setMouseChildren(false);
    fairy->setRotation(8);
    // A finger swaying left and right: how she is steered.
    auto& hint = addShape(c, cx, cy + 245);
    hint.lineStyle(5, plum);
    hint.beginFill(white);
    hint.drawPath("M -78 0 L -54 -18 L -54 18 Z M 78 0 L 54 -18 L 54 18 Z");
    hint.beginFill(vertical(tint(peach, 0.5), peach, -40, 40));
    hint.drawPath(
        "M -8 30 L -8 -26 Q -8 -38 2 -38 Q 12 -38 12 -26 L 12 -4 Q 26 -8 30 2 Q 40 0 42 10 L 42 34 "
        "Q 42 52 26 52 L 6 52 Q -6 52 -14 40 L -28 18 Q -32 8 -22 6 Q -14 6 -8 14 Z");
    hint.endFill();
}

void startScreenArt(rt::Clip& c) {
    dialogVeil(c);
    // The panel ends well above the buttons under it, on every screen shape.
    dialogPanel(c, 360, 620, 580, 860);
    hopPicture(c, 360, 440);
    placeSymbol(c, "jumperPlayBtn", "btn_play", 360, 900);
    placeSymbol(c, "jumperVillageBtn", "villageBtn", 150, 1150);
    placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 600, 1150);
}

void trophy(rt::Clip& c, double cx, double cy) {
    auto& g = addShape(c, cx, cy);
    glow(g, 0, 0, 140, lemon, 0.6);
    g.lineStyle(5, shade(lemon, 0.5));
    g.beginFill(vertical(tint(lemon, 0.55), mix(lemon, apricot, 0.4), -60, 60));
    starPath(g, 0, 0, 5, 78, 36);
    g.endFill();
    shine(g, -14, -26, 40, 18, 0.7);
    g.noLine();
    g.beginFill(plum);
    g.drawEllipse(-20, -10, 10, 14);
    g.drawEllipse(10, -10, 10, 14);
    g.beginFill(white);
    g.drawCircle(-13, -12, 2.5);
    g.drawCircle(17, -12, 2.5);
    g.beginFill(rose, 0.6);
    g.drawEllipse(-34, 4, 14, 8);
    g.drawEllipse(20, 4, 14, 8);
    g.endFill();
    g.lineStyle(3, plum);
    g.drawPath("M -10 12 Q 0 22 10 12");
    twinkleSparkle(g, 90, -60, 16, white);
    twinkleSparkle(g, -96, -40, 12, lemon);
    starSparkle(g, 80, 70, 12, blush, white);
}

void gameOverArt(rt::Clip& c) {
    dialogVeil(c);
    dialogPanel(c, 360, 620, 580, 800);
    trophy(c, 360, 420);
    {
        // The height reached, on a ribbon.
        auto& g = addShape(c, 360, 620);
        g.lineStyle(4, shade(raspberry, 0.4));
        g.beginFill(vertical(tint(rose, 0.3), rose, -50, 50));
        g.drawPath("M -200 -46 L 200 -46 L 176 0 L 200 46 L -200 46 L -176 0 Z");
        g.endFill();
        g.lineStyle(2, white, 0.6);
        g.drawPath("M -180 -34 L 180 -34");
    }
    auto score = makeText("0", 70, white, 6, plum);
    score->setName("txt_score");
    score->setPosition(360, 622 + score->y());
    c.addChild(score);
    placeSymbol(c, "jumperAgainBtn", "btn_again", 360, 850);
    placeSymbol(c, "jumperVillageBtn", "villageBtn", 150, 1150);
    placeSymbol(c, "moreGamesBtnnnnn", "moreGamesBtn", 600, 1150);
}

void finalArt(rt::Clip& c) {
    dialogVeil(c);
    auto over = addClip(c, 0, 0, "overScreen");
    dialogPanel(*over, 360, 640, 580, 860);
    {
        // She made it to the moon: the moon with a crown and a fan of stars.
        auto& g = addShape(*over, 360, 450);
        glow(g, 0, 0, 200, lemon, 0.6);
        for (int i = 0; i < 7; ++i) {
            double a = (-160 + i * 23.3) * M_PI / 180;
            g.lineStyle(3, shade(lemon, 0.45));
            g.beginFill(i % 2 ? blush : lemon);
            starPath(g, 170 * std::cos(a), 170 * std::sin(a) + 40, 5, 22, 10);
            g.endFill();
        }
        g.lineStyle(5, shade(lemon, 0.45));
        g.beginFill(vertical(tint(lemon, 0.6), lemon, -90, 90));
        g.drawPath("M 10 -92 A 92 92 0 1 0 86 38 A 74 74 0 0 1 10 -92 Z");
        g.endFill();
        g.lineStyle(4, plum);
        g.drawPath("M -44 -10 Q -34 0 -24 -10 M -52 26 Q -34 42 -14 30");
        g.lineStyle(4, shade(lemon, 0.5));
        g.beginFill(vertical(white, lemon, -150, -100));
        g.drawPath("M -60 -100 L -50 -150 L -26 -118 L 0 -160 L 20 -116 L 44 -146 L 46 -96 Q -6 -86 -60 -100 Z");
        g.endFill();
    }
    auto fairy = placeSymbol(*over, "fairyPortrait", "fairyPicture", 250, 700, 1.3);
    fairy->setMouseEnabled(false);
    fairy->setMouseChildren(false);
    fairy->setRotation(-10);
    fireflies(*over, 100, 200, 620, 800, 16, 77);
    placeSymbol(*over, "jumperPlayBtn", "playBtn", 460, 900);
    placeSymbol(*over, "jumperHomeBtn", "villageBtn", 250, 930);
}

}  // namespace

void registerJumperArt(rt::Library& lib) {
    buttons(lib);
    // The screen has no look of its own: the game it holds brings the whole world.
    lib.defineArt("jumperScreen", [](rt::Clip&) {});
    lib.defineArt("Game", gameArt);
    lib.defineArt("Cloud", cloudArt);
    lib.defineArt("Ground", groundArt);
    lib.defineArt("Platform", platformArt);
    lib.defineArt("PowerupBoost", heartArt);
    lib.defineArt("LandEffect", landEffectArt);
    lib.defineArt("trailChar", trailArt);
    lib.defineArt("HUD", hudArt);
    lib.defineArt("StartScreen", startScreenArt);
    lib.defineArt("GameOverScreen", gameOverArt);
    lib.defineArt("ecranFinalMinigame", finalArt);
}

}  // namespace art
