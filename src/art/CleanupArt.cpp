/*
 * Builds the two symbols of the facial cleanup: the spa room with the close-up face, and the
 * slider that holds its tools. The helpers each draw one piece, and the cleanupScreen builder adds
 * them from back to front, so the order of its calls decides what covers what. Pimples and marks
 * are clips with a timeline of their own that empties towards the last frame, while masks and eye
 * cream are overlays with a drawing for each fairy. Names tie the two symbols together: objects
 * and overlays on the face are named after the slider's tools, with a number or a suffix added.
 * Scattered details come from seeded Scatter sequences, so an extra draw in the middle shifts the
 * ones after it.
 */
#include "art/CleanupArt.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/CarePieces.h"
#include "art/Draw.h"
#include "art/FaceCloseUp.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

namespace art {

using namespace colour;
using namespace care;

namespace {

constexpr std::uint32_t gold = mix(lemon, apricot, 0.35);

// Where the pimples (and the marks they leave) sit: on every fairy's forehead, cheeks
// and chin, clear of the eyes and the lips.
constexpr std::array<std::pair<double, double>, 10> kPimples{{{300, 392},
                                                              {418, 380},
                                                              {362, 424},
                                                              {226, 684},
                                                              {266, 750},
                                                              {494, 680},
                                                              {454, 752},
                                                              {338, 792},
                                                              {392, 802},
                                                              {240, 402}}};

// ---- The spa room -------------------------------------------------------------------

void spaWall(rt::Clip& c) {
    auto& g = addShape(c);
    wall(g, tint(lavender, 0.2), 0.55, tint(blush, 0.35), blush);
    // Soft wallpaper: rows of tiny flowers and dots.
    Scatter s(311);
    for (double y = deviceTop + 40; y < 1100; y += 120) {
        // Every second row moves half a step sideways, which staggers the flowers. The first row
        // has y - deviceTop = 40, so 40 / 120 gives 0 and no shift; the next has 160, which gives
        // 1 and a shift of 60.
        bool odd = int((y - deviceTop) / 120) % 2 == 1;
        for (double x = deviceLeft + (odd ? 60 : 0); x < deviceRight; x += 120) {
            g.beginFill(white, 0.45);
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * M_PI / 5;
                g.drawCircle(x + 9 * std::cos(a), y + 9 * std::sin(a), 6);
            }
            // The centre has a fill of its own because it overlaps the petals: they reach in to 9
            // - 6 = 3 units from the middle and the centre has radius 4. In one even-odd fill the
            // overlaps would become holes.
            g.beginFill(tint(lemon, 0.3), 0.7);
            g.drawCircle(x, y, 4);
            g.beginFill(white, 0.35);
            // The dot falls in the gap between two flowers and halfway down to the next row, moved
            // up or down by at most 6 units so that the rows look less regular.
            g.drawCircle(x + 60, y + 60 + s.range(-6, 6), 3);
        }
    }
    g.endFill();
    // A wainscot of pale tiles below the mirror's level.
    g.beginFill(vertical(tint(mint, 0.75), tint(mint, 0.55), 860, 1200));
    g.drawRect(deviceLeft, 860, deviceRight - deviceLeft, deviceBottom - 860);
    g.endFill();
    g.lineStyle(2, shade(mint, 0.2), 0.35);
    for (double x = deviceLeft; x < deviceRight; x += 80) g.drawPath("M " + num(x) + " 880 L " + num(x) + " 1200");
    g.lineStyle(6, white, 0.8);
    g.drawPath("M " + num(deviceLeft) + " 862 L " + num(deviceRight) + " 862");
}

// Two stacked discs make the frame: the golden one has radius 400 and the glass over it 372, which
// leaves a ring 28 wide.
void mirror(rt::Clip& c) {
    auto& g = addShape(c);
    glow(g, 360, 520, 430, white, 0.5);
    g.lineStyle(6, shade(gold, 0.5));
    g.beginFill(vertical(tint(gold, 0.45), gold, 100, 940));
    g.drawCircle(360, 520, 400);
    g.endFill();
    g.lineStyle(4, shade(gold, 0.35));
    g.beginFill(rt::LinearGradient{
        {{0, tint(sky, 0.55), 1}, {0.6, tint(lavender, 0.45), 1}, {1, tint(blush, 0.4), 1}}, {0, 140}, {0, 900}});
    g.drawCircle(360, 520, 372);
    g.endFill();
    // Reflections across the glass.
    g.noLine();
    g.beginFill(white, 0.35);
    g.drawPath("M 70 420 Q 150 230 330 170 L 360 200 Q 190 260 110 450 Z");
    g.drawPath("M 600 700 Q 560 800 470 850 L 455 830 Q 535 780 575 690 Z");
    g.endFill();
    // Little bulbs around the frame.
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * M_PI / 16;
        // The bulbs sit on the middle of the ring, (372 + 400) / 2 = 386. Change either disc and
        // this radius has to follow. Bulb 0 is at the right, at (746, 520), and bulb 4 at the
        // bottom, at (360, 906), since y grows downwards.
        double x = 360 + 386 * std::cos(a), y = 520 + 386 * std::sin(a);
        glow(g, x, y, 26, lemon, 0.55);
        g.lineStyle(2.5, shade(lemon, 0.5));
        g.beginFill(radial(white, lemon, x - 3, y - 3, 12));
        g.drawCircle(x, y, 10);
        g.endFill();
    }
}

// A shelf with bottles, candles and a rolled towel, its middle at x.
void shelf(rt::Clip& c, double x, double y, std::uint32_t seed) {
    auto& g = addShape(c);
    Scatter s(seed);
    groundShadow(g, x, y + 14, 300, 22, 0.15);
    // Bottles and jars in the palette.
    static constexpr std::uint32_t tones[] = {rose, lilac, mint, sky, lemon, raspberry};
    double bx = x - 120;
    for (int i = 0; i < 4; ++i) {
        // The seed picks where in the palette the row starts, and the remainder wraps it round:
        // seed 3 gives sky, lemon, raspberry and then rose.
        std::uint32_t t = tones[(seed + i) % 6];
        double h = s.range(60, 110), w = s.range(34, 50);
        g.lineStyle(4, shade(t, 0.5));
        g.beginFill(vertical(tint(t, 0.45), t, y - h, y));
        g.drawRoundRect(bx - w / 2, y - h, w, h, 12);
        g.beginFill(vertical(white, tint(t, 0.3), y - h - 22, y - h));
        // The cap is 24 high but starts only 22 above the bottle, so it overlaps the body by 2
        // units and leaves no gap.
        g.drawRoundRect(bx - w / 4, y - h - 22, w / 2, 24, 6);
        g.endFill();
        shine(g, bx - w * 0.18, y - h * 0.6, w * 0.22, h * 0.5, 0.5);
        // bx is a bottle's centre, and the step uses only the width of the bottle just drawn. Even
        // a 34 wide bottle followed by a 50 wide one, with the smallest gap of 14, keeps 34 + 14 -
        // 17 - 25 = 6 units between them.
        bx += w + s.range(14, 24);
    }
    // A candle with a glowing flame.
    glow(g, x + 110, y - 92, 50, lemon, 0.6);
    g.lineStyle(4, shade(cream, 0.3));
    g.beginFill(vertical(white, tint(peach, 0.5), y - 64, y));
    g.drawRoundRect(x + 90, y - 64, 40, 64, 10);
    g.endFill();
    g.lineStyle(3, shade(apricot, 0.4));
    g.beginFill(vertical(lemon, apricot, y - 100, y - 70));
    g.drawPath("M " + num(x + 110) + " " + num(y - 104) + " Q " + num(x + 124) + " " + num(y - 80) + " " +
               num(x + 110) + " " + num(y - 70) + " Q " + num(x + 96) + " " + num(y - 80) + " " + num(x + 110) + " " +
               num(y - 104) + " Z");
    g.endFill();
    shelfBoard(g, x, y, 340);
}

// y is the level the pot hangs around: its rim is at y - 40 and its base at y + 30. side is 1 or
// -1 and flips the sway of the vines, so that a pair of plants can mirror each other.
void hangingPlant(rt::Clip& c, double x, double y, int side) {
    auto& g = addShape(c);
    g.lineStyle(3, shade(leaf, 0.5));
    g.drawPath("M " + num(x) + " " + num(deviceTop) + " L " + num(x) + " " + num(y - 40));
    g.lineStyle(4, shade(raspberry, 0.4));
    g.beginFill(vertical(tint(rose, 0.3), raspberry, y - 40, y + 30));
    g.drawPath("M " + num(x - 50) + " " + num(y - 40) + " L " + num(x + 50) + " " + num(y - 40) + " L " + num(x + 36) +
               " " + num(y + 30) + " L " + num(x - 36) + " " + num(y + 30) + " Z");
    g.endFill();
    // Trailing leaves.
    for (int vine = 0; vine < 3; ++vine) {
        double vx = x + (vine - 1) * 34;
        for (int i = 0; i < 6; ++i) {
            double ly = y + 20 + i * 42 + vine * 12;
            // Adding vine to the angle puts the three vines out of step; otherwise their leaves
            // would sway in parallel.
            double lx = vx + side * std::sin(i * 1.3 + vine) * 16;
            g.lineStyle(3, shade(leaf, 0.5));
            g.beginFill(vertical(tint(leaf, 0.35), leaf, ly - 14, ly + 14));
            g.drawEllipse(lx - 16, ly - 10, 32, 20);
            g.endFill();
        }
    }
    flower(g, x - 30, y - 44, 12, lemon);
    flower(g, x + 28, y - 48, 10, lavender);
}

void bubbles(rt::Clip& c, std::uint32_t seed) {
    auto& g = addShape(c);
    Scatter s(seed);
    for (int i = 0; i < 26; ++i) {
        double x = s.range(deviceLeft + 50, deviceRight - 50), y = s.range(deviceTop + 100, 980);
        // A rejected point is dropped and not replaced, so 26 is the upper limit, not the number
        // drawn. The radius is drawn from s only after this test, so changing the box also changes
        // the bubbles that follow.
        if (x > 0 && x < 720 && y > 150 && y < 900) continue;  // the fairy's face stays clear
        double r = s.range(10, 30);
        g.lineStyle(2.5, white, 0.8);
        g.beginFill(rt::RadialGradient{
            {{0, white, 0.5}, {1, tint(sky, 0.4), 0.3}}, {x - r * 0.3, y - r * 0.3}, r, {x - r * 0.3, y - r * 0.3}});
        g.drawCircle(x, y, r);
        g.endFill();
        shine(g, x - r * 0.3, y - r * 0.45, r * 0.6, r * 0.3, 0.8);
    }
    for (int i = 0; i < 14; ++i) {
        double x = s.range(deviceLeft, deviceRight), y = s.range(deviceTop + 60, 960);
        // Sparkles may come closer to the face than bubbles: at x = 50, y = 500 a sparkle is
        // drawn, but a bubble is left out.
        if (x > 80 && x < 640 && y > 150 && y < 900) continue;
        twinkleSparkle(g, x, y, s.range(8, 16), i % 2 ? lemon : white);
    }
}

// ---- The fairy's face and what the tools work on -------------------------------------

// An overlay with one frame per fairy, kept below the headband.
std::shared_ptr<rt::Clip> overlay(const std::string& name, const std::function<void(rt::Graphics&, int)>& draw) {
    return perFairy(name, [&draw](int fairy) {
        auto layer = std::make_shared<rt::Container>();
        layer->setClipRect(rt::Rect{-100, 350, 920, 700});
        auto s = makeShape();
        draw(s->graphics(), fairy);
        layer->addChild(s);
        return layer;
    });
}

void faceMask(rt::Graphics& g, int fairy, std::uint32_t tone, int texture) {
    g.lineStyle(4, shade(tone, 0.35), 0.8);
    g.beginFill(radial(tint(tone, 0.35), tone, 330, 480, 380));
    closeUp::facePath(g, fairy, 14);
    g.endFill();
    // The step of 5 is wider than the range of fairies, so fairies 1 to 3 and textures 0 to 3 give
    // twelve different seeds, from 18 to 35, and no two masks share a pattern.
    Scatter s(static_cast<std::uint32_t>(17 + texture * 5 + fairy));
    g.noLine();
    for (int i = 0; i < 22; ++i) {
        double x = s.range(190, 530), y = s.range(380, 800);
        switch (texture) {
            case 0:  // cucumber flecks
                g.beginFill(shade(tone, 0.2), 0.5);
                g.drawEllipse(x - 6, y - 3, 12, 6);
                break;
            case 1:  // frosty sparkles
                g.beginFill(white, 0.85);
                twinklePath(g, x, y, s.range(5, 10));
                break;
            case 2:  // little hearts
                g.beginFill(tint(tone, 0.6), 0.9);
                heartPath(g, x, y, s.range(9, 14));
                break;
            default:  // cocoa swirls
                // A swirl is an open stroke, so no fill may be active while it is drawn. The line
                // is switched off again afterwards to leave the state the loop started with.
                g.endFill();
                g.lineStyle(3, tint(tone, 0.3), 0.7);
                g.drawPath("M " + num(x - 10) + " " + num(y) + " q 10 -12 20 0 q -10 10 -14 -2");
                g.noLine();
                break;
        }
    }
    g.endFill();
    g.lineStyle(3, white, 0.35);
    g.drawPath("M 230 420 Q 300 380 380 390 M 200 620 Q 210 700 250 760 M 520 620 Q 512 700 470 760");
}

// The patches are the same for each fairy; the unused parameter is there to fit the signature
// overlay expects.
void eyeCreamPatches(rt::Graphics& g, int fairy) {
    std::uint32_t tone = mix(lavender, white, 0.35);
    (void)fairy;
    for (int side : {-1, 1}) {
        double cx = closeUp::centreX + side * 104, cy = closeUp::centreY + 28 + 78;
        g.lineStyle(3, shade(lavender, 0.4), 0.8);
        g.beginFill(vertical(white, tone, cy - 20, cy + 30));
        // A crescent under the eye: the upper edge sags from cy - 14 at the corners to cy + 4 in
        // the middle (-14 / 4 + 22 / 2 - 14 / 4), and the lower edge reaches cy + 38.
        g.drawPath("M " + num(cx - 66) + " " + num(cy - 14) + " Q " + num(cx) + " " + num(cy + 22) + " " +
                   num(cx + 66) + " " + num(cy - 14) + " Q " + num(cx + 60) + " " + num(cy + 34) + " " + num(cx) + " " +
                   num(cy + 38) + " Q " + num(cx - 60) + " " + num(cy + 34) + " " + num(cx - 66) + " " + num(cy - 14) +
                   " Z");
        g.endFill();
        g.noLine();
        g.beginFill(white, 0.9);
        twinklePath(g, cx + side * 30, cy + 10, 7);
        g.drawCircle(cx - side * 20, cy + 16, 3);
        g.endFill();
    }
}

// A pimple: rests on frame 1; played on, it shrinks away with a sparkle and rests
// on its last frame.
std::shared_ptr<rt::Clip> pimple(int n, double x, double y) {
    constexpr int frames = 12;
    auto clip = workedObject("cos" + std::to_string(n), frames, x, y);
    // The loop stops one short, so it draws nothing for frame 12: that empty frame is what makes
    // the pimple vanish. On frame 11, k is still 1/11, with a radius of about 3.4 and a faint
    // halo.
    for (int f = 1; f < frames; ++f) {
        double k = 1 - (f - 1) / double(frames - 1);
        auto s = makeShape();
        auto& g = s->graphics();
        double r = 15 * k + 2;
        g.noLine();
        g.beginFill(rt::RadialGradient{{{0, raspberry, 0.45 * k + 0.1}, {1, raspberry, 0}}, {0, 0}, r * 2, {0, 0}});
        g.drawCircle(0, 0, r * 2);
        g.lineStyle(2.5, shade(raspberry, 0.3), k);
        g.beginFill(radial(tint(rose, 0.3), raspberry, -3, -4, r));
        g.drawCircle(0, 0, r);
        g.endFill();
        shine(g, -r * 0.3, -r * 0.45, r * 0.7, r * 0.4, 0.7 * k);
        // The sparkle starts on frame 4, where k is 8/11: opacity about 0.64 and size about 9.6.
        // Both grow as the pimple shrinks, up to about 0.95 and 13.5 on frame 11.
        if (f > 3) {
            g.noLine();
            g.beginFill(lemon, 1 - k * 0.5);
            twinklePath(g, 10, -12, 8 + 6 * (1 - k));
            g.endFill();
        }
        clip->addFrameChild(s, f, f);
    }
    return clip;
}

// The red mark a pimple leaves: fades away frame by frame under the sponge.
std::shared_ptr<rt::Clip> mark(int n, double x, double y) {
    constexpr int frames = 10;
    auto clip = workedObject("shadowCos" + std::to_string(n), frames, x, y);
    // As with the pimple, the last frame gets no drawing. The size stays at 26 and only the
    // opacity falls, from full strength at k = 1 to a ninth of it on frame 9.
    for (int f = 1; f < frames; ++f) {
        double k = 1 - (f - 1) / double(frames - 1);
        auto s = makeShape();
        auto& g = s->graphics();
        g.noLine();
        g.beginFill(
            rt::RadialGradient{{{0, raspberry, 0.55 * k}, {0.6, rose, 0.35 * k}, {1, rose, 0}}, {0, 0}, 26, {0, 0}});
        g.drawCircle(0, 0, 26);
        g.endFill();
        clip->addFrameChild(s, f, f);
    }
    return clip;
}

// The hair is drawn from its root at (0, 0), so the rotation turns it about the point where it
// leaves the skin.
std::shared_ptr<rt::Shape> strayHair(int n, const closeUp::Hair& h, std::uint32_t tone) {
    auto s = makeShape(h.x, h.y);
    s->setName("pensetaRemove" + std::to_string(n));
    s->setRotation(h.degrees);
    auto& g = s->graphics();
    g.lineStyle(3, tone);
    g.drawPath("M 0 0 Q 6 -4 16 -2");
    return s;
}

// The counter the slider's tools stand on, with a white scalloped trim.
std::shared_ptr<rt::Clip> spaCounter() {
    CounterLook look{shade(lilac, 0.5), tint(lavender, 0.55), lavender, shade(lavender, 0.35), white, white};
    return counter(look, [](rt::Graphics& g) {
        // Faint marble veins.
        g.lineStyle(2, white, 0.5);
        Scatter s(53);
        for (int i = 0; i < 16; ++i) {
            double x = s.range(deviceLeft, deviceRight), y = s.range(1080, 1500);
            g.drawPath("M " + num(x) + " " + num(y) + " q 60 20 120 -10 t 110 20");
        }
        // Rolled towels and a sprig of lavender at both ends, out beside the tools.
        for (double x : {-260.0, 980.0}) {
            for (int i = 0; i < 3; ++i) {
                double ty = 1100 + i * 46;
                std::uint32_t t = i == 1 ? mint : blush;
                g.lineStyle(4, shade(t, 0.5));
                g.beginFill(vertical(tint(t, 0.5), t, ty - 22, ty + 22));
                g.drawRoundRect(x - 90, ty - 22, 180, 44, 22);
                g.endFill();
                g.lineStyle(3, shade(t, 0.4));
                g.beginFill(tint(t, 0.35));
                g.drawEllipse(x + 62, ty - 20, 30, 40);
                g.endFill();
            }
        }
    });
}

}  // namespace

// Neither builder captures anything, so they don't depend on this function's locals or on lib
// outliving the call.
void registerCleanupArt(rt::Library& lib) {
    lib.defineArt("cleanupScreen", [](rt::Clip& c) {
        spaWall(c);
        // With its trailing leaves a plant is wider than a tablet's strip beside the stage:
        // they hang beyond it, whole on a wide screen and out of sight on the rest.
        hangingPlant(c, -190, 120, 1);
        hangingPlant(c, 912, 130, -1);
        shelf(c, -330, 560, 3);
        shelf(c, 1050, 520, 4);
        shelf(c, -350, 820, 5);
        shelf(c, 1070, 800, 2);
        mirror(c);
        bubbles(c, 29);

        auto pers = closeUp::makePers();
        pers->setName("pers");
        c.addChild(pers);
        // Marks go in before the pimples because both use the same points: each mark lies under
        // its pimple and is uncovered when that has gone. Names count from 1 and the table from 0,
        // and the 10 in both loops must match the size of kPimples.
        for (int n = 1; n <= 10; ++n) c.addChild(mark(n, kPimples[n - 1].first, kPimples[n - 1].second));
        for (int n = 1; n <= 10; ++n) c.addChild(pimple(n, kPimples[n - 1].first, kPimples[n - 1].second));

        // The masks lie over the skin, marks and pimples but under the eyes, which are added after
        // them and so stay uncovered. Each overlay is named after its slider tool plus "Mask", so
        // rename the two together.
        c.addChild(overlay("mascaVerdeMask", [](rt::Graphics& g, int f) { faceMask(g, f, mix(mint, leaf, 0.55), 0); }));
        c.addChild(overlay("mascaAlbastraMask", [](rt::Graphics& g, int f) { faceMask(g, f, sky, 1); }));
        c.addChild(overlay("mascaRozMask", [](rt::Graphics& g, int f) { faceMask(g, f, rose, 2); }));
        c.addChild(overlay("mascaMaroMask", [](rt::Graphics& g, int f) { faceMask(g, f, chocolate, 3); }));
        c.addChild(overlay("mascaCearcaneMask", eyeCreamPatches));

        auto eyes = closeUp::makeEyes();
        eyes->setName("eyes");
        c.addChild(eyes);
        // n runs on through all three fairies and is not reset, which keeps each pensetaRemove
        // name unique. If the first fairy had five hairs, the second's would start at
        // pensetaRemove6.
        int n = 1;
        for (int fairy = 1; fairy <= 3; ++fairy)
            for (const auto& h : closeUp::strayHairs(fairy))
                c.addChild(strayHair(n++, h, closeUp::toneOf(fairy).hairShade));

        // Sounds and voices start where a tool meets her face.
        addDotLayerAndSoundZone(c, 150, 330, 420, 500);
        c.addChild(spaCounter());
        addScreenControls(c);
    });

    // The last three groups name whole families of objects on the screen: cos goes with cos1 to
    // cos10, shadowCos with shadowCos1 to shadowCos10, and penseta with the pensetaRemove hairs.
    lib.defineArt("sliderCleanup", [](rt::Clip& c) {
        // Each step's tools, in the order of the care: the masks and a shower to rinse
        // them, the eye cream, the showers, the pimples, the marks, the stray hairs.
        addStepGroups(c,
                      {{"mascaVerde", "mascaAlbastra", "mascaRoz", "mascaMaro", "dus1"},
                       {"mascaCearcane"},
                       {"dus2", "dus3", "dus4"},
                       {"cos"},
                       {"shadowCos"},
                       {"penseta"}},
                      170, 130);
    });
}

}  // namespace art
