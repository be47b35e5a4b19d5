/*
 * Draws the hair salon screen and its strip of tools. The screen is stacked from back to front:
 * room, chair, fairy, eyes, hair, treatments, dryer, then the counter and controls. Drawings on
 * her head share one placement, so separately built clips line up; the cape, the neck and the
 * dryer are laid out in stage units instead. Clips that differ by fairy hold one frame for each of
 * the three. The eyes and the dryer carry their own timelines: they rest on frame 1, and playing
 * them from frame 2 starts a closing of the eyes or a full run of the dryer.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/CarePieces.h"
#include "art/DefaultLookArt.h"
#include "art/Draw.h"
#include "art/EyeArt.h"
#include "art/FairyArt.h"
#include "art/FairyLooks.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/SalonArt.h"
#include "art/Scenery.h"
#include "art/SparkleArt.h"

namespace art {

using namespace colour;
using namespace care;

namespace {

// Where her head sits in the salon, and its scale from figure units.
constexpr double headX = 360, headY = 500, headScale = 1.55;

// A container placed on her head: its units are figure units from the head's centre.
std::shared_ptr<rt::Container> onHead() {
    // Both mouse flags are off, so drawings on her head take no pointer events. A head point (170,
    // 40) lands on the stage at x 360 + 170 * 1.55 = 623.5 and y 500 + 40 * 1.55 = 562.
    auto c = std::make_shared<rt::Container>();
    c->setPosition(headX, headY);
    c->setScale(headScale);
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
    return c;
}

// A clip with one frame per fairy, each frame drawn on her head.
std::shared_ptr<rt::Clip> onHeads(const std::string& name, const std::function<void(rt::Container&, int)>& draw) {
    // The inner function holds `draw` by reference, so it is valid only while this call runs:
    // perFairy has to build its frames before it returns.
    return perFairy(name, [&draw](int fairy) {
        auto head = onHead();
        draw(*head, fairy);
        return head;
    });
}

// Wet hair is darker than dry. The curtains, the crown and the loose strands take this one tone,
// so they read as a single head of hair.
std::uint32_t wetTone(int fairy) { return mix(fairyLook(fairy).hair, fairyLook(fairy).hairShade, 0.45); }

// ---- The salon room -----------------------------------------------------------------

void salonWall(rt::Clip& c) {
    auto& g = addShape(c);
    wall(g, tint(rose, 0.55), 0.6, tint(peach, 0.5), tint(lemon, 0.55));
    // Candy stripes.
    g.beginFill(white, 0.28);
    for (double x = deviceLeft; x < deviceRight; x += 90) g.drawRect(x, deviceTop, 40, 1900);
    g.endFill();
    // A garland of little bulbs along the top.
    for (double x = deviceLeft + 20; x < deviceRight; x += 70) {
        // The sine makes the garland sway between y 14 and 66. Each bulb is 70 further on, which
        // adds 1.3 radians, so neighbours hang at clearly different heights.
        double y = 40 + 26 * std::sin((x - deviceLeft) / 70 * 1.3);
        glow(g, x, y, 22, lemon, 0.6);
        g.lineStyle(2.5, shade(lemon, 0.5));
        // The 70 step leaves a remainder of 1 when divided by 3, so with a whole-numbered
        // deviceLeft every third bulb is rose. Left of zero the remainder is negative but still
        // counts as true, so the pattern holds there too.
        g.beginFill(radial(white, int(x) % 3 ? lemon : rose, x - 2, y - 2, 10));
        g.drawCircle(x, y, 9);
        g.endFill();
    }
    g.lineStyle(3, shade(leaf, 0.4), 0.8);
    g.drawPath("M " + num(deviceLeft) + " 30 Q 0 80 360 40 T " + num(deviceRight) + " 40");
}

// The arched salon window behind her: a blue sky with clouds and the glade's trees.
void archWindow(rt::Clip& c) {
    auto& g = addShape(c);
    glow(g, 360, 470, 420, white, 0.45);
    g.lineStyle(8, shade(0xF3D2B0, 0.5));
    g.beginFill(vertical(tint(0xF3D2B0, 0.5), 0xF3D2B0, 90, 900));
    g.drawPath("M 40 900 L 40 420 Q 40 90 360 90 Q 680 90 680 420 L 680 900 Z");
    g.endFill();
    g.lineStyle(5, shade(sky, 0.4));
    g.beginFill(rt::LinearGradient{
        {{0, tint(sky, 0.1), 1}, {0.7, tint(sky, 0.6), 1}, {1, tint(mint, 0.5), 1}}, {0, 120}, {0, 880}});
    // The glass repeats the frame's arch on a smaller scale and is painted over it. What stays
    // visible is a border 32 wide at the sides and top (40 to 72, 90 to 122) and 20 at the bottom.
    g.drawPath("M 72 880 L 72 424 Q 72 122 360 122 Q 648 122 648 424 L 648 880 Z");
    g.endFill();
    g.noLine();
    for (auto [x, y, r] : std::vector<std::array<double, 3>>{{170, 260, 40}, {520, 220, 48}, {430, 330, 30}}) {
        g.beginFill(white, 0.9);
        g.drawCircle(x, y, r);
        g.drawCircle(x + r, y + 8, r * 0.8);
        g.drawCircle(x - r, y + 10, r * 0.7);
        g.endFill();
    }
    // Round trees on the far hills.
    g.beginFill(vertical(tint(leaf, 0.35), leaf, 700, 880));
    g.drawPath("M 72 760 Q 220 660 360 740 Q 500 670 648 730 L 648 880 L 72 880 Z");
    g.endFill();
    // No mask clips the view to the glass, so shapes must stay between x 72 and 648 by their own
    // numbers. The last tree reaches 600 + 44 = 644, plus half its outline.
    for (double x : {120.0, 250.0, 480.0, 600.0}) {
        g.lineStyle(4, shade(leaf, 0.45));
        g.beginFill(vertical(tint(leaf, 0.45), mix(leaf, mint, 0.3), 640, 740));
        g.drawCircle(x, 700, 44);
        g.endFill();
    }
    // The window bars and a curtain tied back on each side.
    g.lineStyle(7, white, 0.9);
    g.drawPath("M 360 122 L 360 880 M 72 500 L 648 500");
    for (int side : {-1, 1}) {
        double x = side < 0 ? 40 : 680;
        g.lineStyle(5, shade(raspberry, 0.35));
        g.beginFill(vertical(tint(rose, 0.35), rose, 80, 940));
        // Multiplying each offset by `side` mirrors the curtain about x = 360: its straight edge
        // is at 110 on the left and 610 on the right, its tie at 0 and 720.
        g.drawPath("M " + num(x - side * 30) + " 70 Q " + num(x + side * 150) + " 300 " + num(x + side * 40) +
                   " 520 Q " + num(x + side * 90) + " 760 " + num(x + side * 20) + " 940 L " + num(x - side * 70) +
                   " 940 L " + num(x - side * 70) + " 70 Z");
        g.endFill();
        g.lineStyle(6, shade(lemon, 0.45));
        g.beginFill(lemon);
        g.drawCircle(x + side * 40, 520, 16);
        g.endFill();
    }
}

// A shelf of salon bottles, combs and a potted flower, its middle at x.
void salonShelf(rt::Clip& c, double x, double y, std::uint32_t seed) {
    auto& g = addShape(c);
    Scatter s(seed);
    groundShadow(g, x, y + 14, 300, 22, 0.15);
    static constexpr std::uint32_t tones[] = {lilac, mint, rose, sky, lemon, lagoon};
    double bx = x - 120;
    for (int i = 0; i < 4; ++i) {
        // The seed picks the first tone and the bottles take four in a row out of six, so no tone
        // repeats on a shelf. Seed 3 gives sky, lemon, lagoon, then wraps round to lilac.
        std::uint32_t t = tones[(seed + i) % 6];
        double h = s.range(70, 120), w = s.range(30, 46);
        g.lineStyle(4, shade(t, 0.5));
        g.beginFill(vertical(tint(t, 0.45), t, y - h, y));
        g.drawPath("M " + num(bx - w / 2) + " " + num(y) + " L " + num(bx - w / 2) + " " + num(y - h * 0.7) + " Q " +
                   num(bx) + " " + num(y - h - 10) + " " + num(bx + w / 2) + " " + num(y - h * 0.7) + " L " +
                   num(bx + w / 2) + " " + num(y) + " Z");
        g.beginFill(vertical(white, tint(t, 0.3), y - h - 28, y - h));
        g.drawRoundRect(bx - 8, y - h - 24, 16, 22, 5);
        g.endFill();
        shine(g, bx - w * 0.18, y - h * 0.5, w * 0.2, h * 0.4, 0.5);
        g.noLine();
        g.beginFill(white, 0.85);
        heartPath(g, bx, y - h * 0.35, w * 0.4);
        g.endFill();
        // bx is a bottle's middle, so it moves on by this bottle's width plus a gap. At worst, a
        // 30 wide bottle before a 46 wide one with a gap of 14, they still stand 6 apart.
        bx += w + s.range(14, 22);
    }
    // A pot of daisies.
    g.lineStyle(4, shade(apricot, 0.45));
    g.beginFill(vertical(tint(apricot, 0.3), apricot, y - 50, y));
    g.drawPath("M " + num(x + 80) + " " + num(y - 50) + " L " + num(x + 150) + " " + num(y - 50) + " L " +
               num(x + 140) + " " + num(y) + " L " + num(x + 90) + " " + num(y) + " Z");
    g.endFill();
    for (int i = 0; i < 3; ++i) flower(g, x + 95 + i * 20, y - 76 - (i % 2) * 18, 12, i == 1 ? white : lemon);
    shelfBoard(g, x, y, 340);
}

// The back of the salon chair, a big quilted heart behind her.
void chairBack(rt::Clip& c) {
    auto& g = addShape(c);
    groundShadow(g, 360, 990, 560, 40, 0.2);
    g.lineStyle(7, shade(raspberry, 0.45));
    g.beginFill(radial(tint(rose, 0.45), raspberry, 300, 520, 420));
    g.drawPath(
        "M 360 1000 Q 90 820 90 560 Q 90 330 250 320 Q 330 320 360 380 Q 390 320 470 320 Q 630 330 630 560 "
        "Q 630 820 360 1000 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.7);
    // Odd rows shift by 60, half the button spacing, which gives the staggered pattern of
    // quilting: row 0 starts at x 180, row 1 at 240.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) g.drawCircle(180 + col * 120 + (row % 2) * 60, 440 + row * 120, 6);
    g.endFill();
    shine(g, 200, 430, 90, 50, 0.35);
}

// Her shoulders in a salon cape with polka dots in her own colour.
void cape(rt::Container& c, int fairy) {
    const auto& look = fairyLook(fairy);
    auto s = makeShape();
    auto& g = s->graphics();
    // Her neck.
    g.lineStyle(4, look.skinLine);
    g.beginFill(vertical(look.skinShade, look.skin, 640, 780));
    // The neck is longer than what shows. Her chin comes down to 500 + 150 * 1.55 = 732.5 and
    // hides the top, and the cape's neckline, lowest at 785, covers the end at 790.
    g.drawRect(320, 640, 80, 150);
    g.endFill();
    g.lineStyle(6, shade(look.suit, 0.45));
    g.beginFill(vertical(tint(look.suit, 0.5), look.suit, 760, 1040));
    g.drawPath("M 120 1040 Q 130 820 300 770 Q 360 800 420 770 Q 590 820 600 1040 Z");
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.75);
    Scatter dots(41 + fairy);
    for (int i = 0; i < 26; ++i) {
        double x = dots.range(150, 570), y = dots.range(810, 1020);
        // Drops dots that would fall beside her sloping shoulders. At y 810 the allowed half-width
        // is 50 * 1.4 + 60 = 130; from about y 867 it passes 210, the widest a dot can lie, so
        // lower dots are kept. The number drawn is therefore at most 26.
        if (std::abs(x - 360) > (y - 760) * 1.4 + 60) continue;
        g.drawCircle(x, y, dots.range(5, 9));
    }
    g.endFill();
    // A frilled collar.
    g.lineStyle(3, shade(look.suit, 0.3));
    g.beginFill(white);
    for (int i = 0; i < 7; ++i) g.drawCircle(282 + i * 26, 782 + 10 * std::sin(i * 0.9), 16);
    g.endFill();
    c.addChild(s);
}

// Her face without hair or eyes: skin and brows, in figure units.
void face(rt::Container& head, int fairy) {
    auto f = std::make_shared<rt::Clip>();
    // The skin and brows are drawn in figure coordinates, with the head's centre at (0, -830).
    // Moving the clip by the opposite amount brings that centre to the head container's origin.
    f->setPosition(-figure::headCentre.x, -figure::headCentre.y);
    drawFairyHeadSkin(addShape(*f), fairy);
    drawDefaultBrows(addShape(*f), fairy);
    head.addChild(f);
}

// Her eyes, one frame per fairy, each frame her `ochi`: frame 1 open; played from
// frame 2 they close and rest on frame 5 (under the shower and the tools); played from
// frame 6 they open again and rest on frame 1.
std::shared_ptr<rt::Clip> eyes() {
    return perFairy("eyes", [](int fairy) {
        constexpr int kDefaultEyes[3] = {9, 6, 4};
        auto ochi = std::make_shared<rt::Clip>(9);
        ochi->setName("ochi");
        ochi->setPosition(headX, headY);
        ochi->setScale(headScale);
        // Called twice, for frame 1 and for frames 8 to 9, so each span gets a clip of its own.
        // kDefaultEyes is indexed by fairy - 1, so `fairy` must be 1 to 3.
        auto open = [fairy, &kDefaultEyes] {
            auto e = std::make_shared<rt::Clip>();
            e->setPosition(-figure::headCentre.x, -figure::headCentre.y);
            addEyes(*e, fairy, kDefaultEyes[fairy - 1]);
            drawDefaultLashes(addShape(*e), fairy);
            return e;
        };
        auto shut = std::make_shared<rt::Clip>();
        shut->setPosition(-figure::headCentre.x, -figure::headCentre.y);
        addClosedEyes(*shut, fairy);
        ochi->addFrameChild(open(), 1, 1);
        // The shut eyes span both sides of the stop at frame 5, so nothing flickers when play
        // resumes at frame 6: frame 7 is still shut, 8 and 9 are open, and frame 9 jumps back to
        // 1. Moving the stop or this span means moving them together.
        ochi->addFrameChild(shut, 2, 7);
        ochi->addFrameChild(open(), 8, 9);
        ochi->stopAt(5);
        ochi->addFrameAction(9, [](rt::Clip& c) { c.gotoAndStop(1); });
        ochi->gotoAndStop(1);
        return ochi;
    });
}

// ---- Her hair ------------------------------------------------------------------------

// The hair over her crown, down to the hairline, in head units (centre at 0, 0).
void crownPath(rt::Graphics& g, double puff) {
    // Adds the outline alone; the caller sets the line and fill before and ends the fill after.
    // `puff` pushes the outer edge outwards while most of the fringe stays put, so a layer with a
    // larger puff covers one with a smaller: wet hair uses 0, the hair mask 6, the finished hair
    // 16.
    g.drawPath("M " + num(-146 - puff) + " 30 Q " + num(-160 - puff) + " " + num(-170 - puff) + " 0 " +
               num(-178 - puff) + " Q " + num(160 + puff) + " " + num(-170 - puff) + " " + num(146 + puff) +
               " 30 Q 120 -60 40 -92 Q 0 -70 -40 -92 Q -120 -60 " + num(-146 - puff) + " 30 Z");
}

// A wet curtain of hair down one side (`side` −1 her right, the viewer's left).
void wetCurtain(rt::Graphics& g, int side, std::uint32_t tone) {
    // Each x is multiplied by `side`, so it must be -1 or 1; any other value would stretch the
    // shape. The fill is closed here, so the caller has to begin a new one for whatever it draws
    // next.
    double s = side;
    g.lineStyle(4, shade(tone, 0.4));
    g.beginFill(vertical(tint(tone, 0.12), tone, -40, 260));
    g.drawPath("M " + num(s * 132) + " -20 Q " + num(s * 186) + " 40 " + num(s * 182) + " 150 Q " + num(s * 178) +
               " 230 " + num(s * 160) + " 262 Q " + num(s * 150) + " 230 " + num(s * 140) + " 200 Q " + num(s * 136) +
               " 120 " + num(s * 128) + " 40 Z");
    g.endFill();
    g.lineStyle(2.5, tint(tone, 0.35), 0.7);
    g.drawPath("M " + num(s * 150) + " 0 Q " + num(s * 168) + " 100 " + num(s * 158) + " 220");
}

void drops(rt::Graphics& g, std::uint32_t seed, double x0, double x1, double y0, double y1, int count) {
    Scatter s(seed);
    // Clears the line style left by the caller, or the drops would get an outline. The ranges
    // bound the drops' centres, so a drop can reach a little past them.
    g.noLine();
    for (int i = 0; i < count; ++i) {
        double x = s.range(x0, x1), y = s.range(y0, y1), r = s.range(3, 6);
        g.beginFill(tint(sky, 0.4), 0.9);
        dropPath(g, x, y, r);
        g.beginFill(white, 0.9);
        g.drawCircle(x - r * 0.3, y - r * 0.2, r * 0.3);
    }
    g.endFill();
}

// A strand of her wet hair: frame 1 a plain lock, frame 2 rolled on its curler.
std::shared_ptr<rt::Clip> strand(int k, int fairy, double x, double y) {
    std::uint32_t tone = wetTone(fairy);
    auto clip = std::make_shared<rt::Clip>(2);
    clip->setName("suvita" + std::to_string(k));
    clip->setPosition(x, y);
    auto lock = makeShape();
    {
        auto& g = lock->graphics();
        g.lineStyle(3.5, shade(tone, 0.4));
        g.beginFill(vertical(tint(tone, 0.15), tone, -10, 90));
        g.drawPath("M -16 -8 Q 14 -14 18 10 Q 12 50 20 80 Q 6 98 -2 96 Q -10 60 -20 30 Q -24 6 -16 -8 Z");
        g.endFill();
        g.lineStyle(2, tint(tone, 0.4), 0.7);
        g.drawPath("M -4 0 Q 4 40 6 84");
    }
    clip->addFrameChild(lock, 1, 1);
    // The rolled frame is built in layers: a short root of hair, the curler over its end, then
    // four bands of hair across the curler so that it looks wound. Both frames share the root's
    // outline, so the hair does not jump when the frame changes.
    auto rolled = makeShape();
    {
        auto& g = rolled->graphics();
        std::uint32_t curler = curlerTone(k);
        g.lineStyle(3.5, shade(tone, 0.4));
        g.beginFill(vertical(tint(tone, 0.15), tone, -10, 30));
        g.drawPath("M -16 -8 Q 14 -14 18 10 L 16 24 L -18 24 Q -22 6 -16 -8 Z");
        g.endFill();
        g.lineStyle(3.5, shade(curler, 0.5));
        g.beginFill(vertical(tint(curler, 0.45), curler, 16, 58));
        g.drawRoundRect(-30, 16, 60, 42, 16);
        g.endFill();
        g.lineStyle(3, shade(tone, 0.3));
        for (double dx : {-16.0, -4.0, 8.0, 20.0})
            g.drawPath("M " + num(dx) + " 18 Q " + num(dx + 6) + " 38 " + num(dx) + " 56");
        g.noLine();
        g.beginFill(white, 0.8);
        g.drawCircle(-22, 30, 3);
        g.drawCircle(22, 46, 3);
        g.endFill();
        shine(g, -10, 24, 26, 7, 0.6);
    }
    clip->addFrameChild(rolled, 2, 2);
    // Holds the strand on its plain lock; a clip of two frames left playing would run on to the
    // curler by itself.
    clip->stop();
    return clip;
}

// Where the four strands hang: two on each side of her face, in head units.
constexpr double kStrands[4][2] = {{-170, 40}, {-150, 150}, {150, 150}, {170, 40}};

void wetHair(rt::Container& head, int fairy) {
    std::uint32_t tone = wetTone(fairy);
    auto s = makeShape();
    auto& g = s->graphics();
    // The curtains go first so that the crown, painted over them, hides where they join it.
    wetCurtain(g, -1, tone);
    wetCurtain(g, 1, tone);
    g.lineStyle(4, shade(tone, 0.4));
    g.beginFill(vertical(tint(tone, 0.2), tone, -180, 30));
    crownPath(g, 0);
    g.endFill();
    // Sleek, wet shine across the crown.
    g.lineStyle(5, tint(sky, 0.55), 0.55);
    g.drawPath("M -90 -120 Q 0 -160 90 -120");
    g.lineStyle(2.5, tint(tone, 0.4), 0.7);
    g.drawPath("M -60 -100 Q -100 -40 -128 10 M 60 -100 Q 100 -40 128 10 M 0 -170 Q -10 -130 -30 -96");
    drops(g, 7 + fairy, -150, 150, -160, 220, 14);
    head.addChild(s);
    // Strands count from 1 in their names and curler tones, but the table counts from 0. They are
    // added after the shape, so they hang in front of the curtains and can change frame one by
    // one.
    for (int k = 1; k <= 4; ++k) head.addChild(strand(k, fairy, kStrands[k - 1][0], kStrands[k - 1][1]));
}

// A bouncy ringlet of her finished hair.
void ringlet(rt::Graphics& g, double x, double y, double r, std::uint32_t hair, std::uint32_t dark) {
    g.lineStyle(3.5, dark);
    g.beginFill(radial(tint(hair, 0.35), hair, x - r * 0.3, y - r * 0.3, r));
    g.drawCircle(x, y, r);
    g.endFill();
    g.lineStyle(2.5, shade(hair, 0.2), 0.8);
    g.drawPath("M " + num(x - r * 0.5) + " " + num(y) + " Q " + num(x) + " " + num(y - r * 0.7) + " " +
               num(x + r * 0.5) + " " + num(y) + " Q " + num(x) + " " + num(y + r * 0.5) + " " + num(x - r * 0.1) +
               " " + num(y));
    shine(g, x - r * 0.3, y - r * 0.45, r * 0.5, r * 0.25, 0.5);
}

void finishedHair(rt::Container& head, int fairy) {
    const auto& look = fairyLook(fairy);
    std::uint32_t dark = shade(look.hair, 0.45);
    auto s = makeShape();
    auto& g = s->graphics();
    glow(g, 0, -60, 300, white, 0.25);
    // Ringlets cascading down both sides, largest at the top.
    for (int side : {-1, 1})
        for (int i = 0; i < 6; ++i) {
            // Going down, the ringlets shrink from radius 38 at y -40 to 25.5 at y 210, and the
            // sine shifts them up to 16 sideways so the column is not straight. From the second
            // on, each gets a smaller partner 34 further out.
            double y = -40 + i * 50, r = 38 - i * 2.5;
            double x = side * (158 + 16 * std::sin(i * 1.4));
            ringlet(g, x, y, r, look.hair, dark);
            if (i > 0) ringlet(g, x + side * 34, y - 20, r * 0.7, look.hair, dark);
        }
    g.lineStyle(4, dark);
    g.beginFill(vertical(tint(look.hair, 0.35), look.hair, -200, 30));
    crownPath(g, 16);
    g.endFill();
    for (int i = 0; i < 7; ++i) {
        // Spreads seven ringlets over the crown from 0.12 to 0.88 of a half turn, leaving the ends
        // free for the side curls. The first sits at about (-156, -133), the fourth right on top
        // at (0, -190), and the rest mirror the left half.
        double a = M_PI * (0.12 + 0.76 * i / 6.0);
        ringlet(g, -168 * std::cos(a), -100 - 90 * std::sin(a), 30, look.hair, dark);
    }
    // A bow in her colour, and sparkles for a fresh salon look.
    g.lineStyle(4, shade(look.lips, 0.4));
    g.beginFill(vertical(tint(look.lips, 0.4), look.lips, -230, -170));
    g.drawPath("M 70 -190 Q 20 -240 30 -170 Z M 70 -190 Q 130 -240 120 -170 Z");
    g.endFill();
    g.beginFill(look.lips);
    g.drawCircle(75, -185, 12);
    g.endFill();
    g.noLine();
    g.beginFill(white);
    for (auto [x, y, r] :
         std::vector<std::array<double, 3>>{{-120, -150, 12}, {150, -60, 10}, {-180, 120, 9}, {40, -215, 8}})
        twinklePath(g, x, y, r);
    g.endFill();
    head.addChild(s);
}

void defaultHair(rt::Container& head, int fairy) {
    auto f = std::make_shared<rt::Clip>();
    f->setPosition(-figure::headCentre.x, -figure::headCentre.y);
    drawDefaultHair(addShape(*f), fairy);
    head.addChild(f);
}

// ---- What the hair tools leave on her hair -------------------------------------------

void hairMask(rt::Container& head, int fairy) {
    auto s = makeShape();
    auto& g = s->graphics();
    std::uint32_t tone = mix(lavender, rose, 0.3);
    (void)fairy;
    g.lineStyle(4, shade(tone, 0.35), 0.8);
    g.beginFill(vertical(tint(tone, 0.4), tone, -190, 260));
    // A puff of 6 makes the mask slightly larger than the wet crown beneath it, so no wet hair
    // shows round the outer edge.
    crownPath(g, 6);
    g.endFill();
    wetCurtain(g, -1, tone);
    wetCurtain(g, 1, tone);
    g.lineStyle(3, white, 0.6);
    // Each `t` mirrors the control point before it, so the line ripples up and down in four waves
    // from x -100 to 60.
    g.drawPath("M -100 -120 q 20 -20 40 0 t 40 0 t 40 0 t 40 0 M -150 40 q 10 30 0 60 M 150 40 q 10 30 0 60");
    g.noLine();
    g.beginFill(white, 0.85);
    heartPath(g, -60, -130, 20);
    heartPath(g, 70, -110, 16);
    g.endFill();
    head.addChild(s);
}

void tipSerum(rt::Container& head, int fairy) {
    auto s = makeShape();
    auto& g = s->graphics();
    (void)fairy;
    for (int side : {-1, 1}) {
        double x = side * 158;
        glow(g, x, 200, 60, lemon, 0.6);
        g.lineStyle(3, shade(lemon, 0.4), 0.8);
        g.beginFill(vertical(tint(lemon, 0.5), mix(lemon, apricot, 0.4), 130, 264));
        g.drawPath("M " + num(x - 28) + " 130 Q " + num(x + 30) + " 120 " + num(x + 26) + " 160 Q " + num(x + 16) +
                   " 240 " + num(x + 2) + " 264 Q " + num(x - 16) + " 230 " + num(x - 28) + " 130 Z");
        g.endFill();
        g.noLine();
        g.beginFill(white);
        twinklePath(g, x - 6, 170, 9);
        twinklePath(g, x + 10, 222, 6);
        g.endFill();
    }
}

void mousseFoam(rt::Container& head, int fairy) {
    auto s = makeShape();
    auto& g = s->graphics();
    Scatter sc(91 + fairy);
    for (int i = 0; i < 48; ++i) {
        double t = sc.next(), x, y;
        // The first 30 bubbles lie in an arc over the crown; the other 18 alternate between the
        // sides, nine on each. At t 0.5 the angle is a quarter turn, so x is 0 and y falls between
        // -133.5 and -184.5, around the top of her hair.
        if (i < 30) {
            double a = M_PI * (0.05 + 0.9 * t);
            double r = sc.range(110, 170);
            x = -r * std::cos(a), y = -40 - r * std::sin(a) * 0.85;
        } else {
            x = (i % 2 ? -1 : 1) * sc.range(140, 180), y = sc.range(-10, 240);
        }
        double rr = sc.range(14, 28);
        g.lineStyle(2.5, shade(sky, 0.2), 0.6);
        g.beginFill(rt::RadialGradient{{{0, white, 1}, {1, tint(sky, 0.7), 0.95}},
                                       {x - rr * 0.3, y - rr * 0.3},
                                       rr,
                                       {x - rr * 0.3, y - rr * 0.3}});
        g.drawCircle(x, y, rr);
        g.endFill();
    }
    head.addChild(s);
}

// ---- The dryer helmet ------------------------------------------------------------------

std::shared_ptr<rt::Clip> helmet() {
    constexpr int frames = 80, down = 60;
    auto clip = std::make_shared<rt::Clip>(frames);
    clip->setName("casca");
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    auto dome = std::make_shared<rt::Container>();
    {
        // The dome's origin is the middle of the rim's upper edge. The arm is drawn first so that
        // the shell covers its inner end, and the rim comes after the shell to hide the shell's
        // lower edge.
        auto& g = addShape(*dome);
        // The stand's arm reaching in from the right.
        g.lineStyle(6, shade(silver, 0.45));
        g.beginFill(vertical(white, silver, -250, -200));
        g.drawRoundRect(180, -262, 420, 34, 16);
        g.endFill();
        g.lineStyle(7, shade(lilac, 0.5));
        g.beginFill(radial(tint(lilac, 0.55), mix(lilac, violet, 0.35), -80, -230, 360));
        g.drawPath("M -290 20 Q -300 -330 0 -340 Q 300 -330 290 20 Z");
        g.endFill();
        g.lineStyle(6, shade(silver, 0.5));
        g.beginFill(vertical(white, silver, 0, 46));
        g.drawRoundRect(-310, 0, 620, 46, 22);
        g.endFill();
        g.noLine();
        g.beginFill(white, 0.75);
        for (int i = -4; i <= 4; ++i) g.drawCircle(i * 60, 23, 8);
        g.endFill();
        shine(g, -120, -230, 120, 50, 0.5);
        // Little lights on the dome that say it is warm and working.
        for (int i = 0; i < 5; ++i) {
            double a = M_PI * (0.2 + 0.15 * i);
            double x = -240 * std::cos(a), y = -60 - 230 * std::sin(a);
            glow(g, x, y, 24, i % 2 ? rose : lemon, 0.6);
            ball(g, x, y, 10, white, i % 2 ? rose : lemon, shade(lilac, 0.5), 3);
        }
        g.beginFill(white);
        heartPath(g, 0, -190, 70);
        g.endFill();
        g.beginFill(rose);
        heartPath(g, 0, -190, 50);
        g.endFill();
    }
    // Warm air under the rim, in two puffs that take turns.
    std::vector<std::shared_ptr<rt::Shape>> puffs;
    // The second puff is shifted by 40, half the spacing of the wavy lines, so its lines rise in
    // the gaps of the first when the two alternate.
    for (int p = 0; p < 2; ++p) {
        auto air = makeShape();
        auto& g = air->graphics();
        for (int i = -3; i <= 3; ++i) {
            double x = i * 80 + p * 40;
            g.lineStyle(5, i % 2 ? apricot : rose, 0.55);
            g.drawPath("M " + num(x) + " 60 q 14 20 0 40 t 0 40");
        }
        air->setVisible(false);
        dome->addChild(air);
        puffs.push_back(air);
    }
    dome->setVisible(false);
    clip->addChild(dome);
    // The frame actions hold the dome weakly and do nothing once it is gone. Each gets its own
    // copy of the list of puffs, so they outlive this function.
    std::weak_ptr<rt::Container> weak = dome;
    // k is how far the helmet is down, from 0 to 1: 0.5 at frame 8, 1 from frame 15 to 60, 0.5
    // again at frame 70 and 0 at frame 80. Changing `frames` or `down` alters the lift, but the
    // lowering keeps its fixed 14 steps.
    for (int f = 1; f <= frames; ++f) {
        // Lowered over frames 2 to 14, on her head until the down frame, lifted after.
        double k = f == 1 ? 0 : f < 15 ? (f - 1) / 14.0 : f <= down ? 1 : 1 - (f - down) / double(frames - down);
        // Whole-number division switches the beat every four frames: frames 16 to 19 show the
        // first puff, 20 to 23 the second. The puffs stay hidden until frame 15 and after the down
        // frame.
        int beat = f / 4 % 2;
        clip->addFrameAction(f, [weak, k, f, beat, puffs](rt::Clip&) {
            auto d = weak.lock();
            if (!d) return;
            d->setVisible(f > 1);
            // These are stage units, without the head's scale: y goes from -30 when raised to 390
            // when down. Doubling k for the alpha makes the helmet solid halfway down, at frame 8.
            d->setPosition(headX, headY - 110 - (1 - k) * 420);
            d->setAlpha(std::min(1.0, k * 2));
            for (int p = 0; p < 2; ++p) puffs[p]->setVisible(f > 14 && f <= down && beat == p);
        });
    }
    // The event goes out on the last frame with the helmet fully down, just before it starts to
    // lift, so a listener can change her hair while it is still covered.
    clip->dispatchAt(down, "cascaDown");
    // Returning to frame 1 runs that frame's action, which hides the dome, and leaves the clip
    // ready for another run.
    clip->addFrameAction(frames, [](rt::Clip& c) { c.gotoAndStop(1); });
    clip->stopAt(1);
    clip->gotoAndStop(1);
    return clip;
}

// ---- The salon counter and the strip of tools -------------------------------------------

std::shared_ptr<rt::Clip> salonCounter(std::uint32_t top, std::uint32_t trim) {
    CounterLook look{shade(top, 0.5), tint(top, 0.5), top, shade(trim, 0.35), tint(trim, 0.3), tint(trim, 0.3)};
    return counter(look, [](rt::Graphics& g) {
        g.beginFill(white, 0.35);
        for (double x = deviceLeft; x < deviceRight; x += 140) heartPath(g, x + 70, 1240, 26);
        g.endFill();
    });
}

}  // namespace

std::uint32_t curlerTone(int k) {
    static constexpr std::uint32_t tones[] = {rose, mint, sky, lemon};
    // Counting starts at 1 and the mask wraps the index into the table for any k: 5 gives rose
    // again and 0 gives lemon, so it cannot read outside the four tones.
    return tones[(k - 1) & 3];
}

void registerHairSalonArt(rt::Library& lib) {
    lib.defineArt("hairScreen", [](rt::Clip& c) {
        // The order of these calls is the stacking order. The shelves stand in pairs, equally far
        // to each side of x = 360, and the chair goes in before her so that she sits in front of
        // it.
        salonWall(c);
        archWindow(c);
        salonShelf(c, -330, 560, 3);
        salonShelf(c, 1050, 520, 4);
        salonShelf(c, -350, 840, 1);
        salonShelf(c, 1070, 820, 5);
        chairBack(c);

        auto pers = onHeads("pers", [](rt::Container& head, int fairy) {
            // Her shoulders are drawn in stage units: undo the head's placement for them.
            auto body = std::make_shared<rt::Container>();
            // A stage point (360, 785) becomes (0, 183.9) here, and the head's own placement turns
            // it back into (360, 785). Position and scale must both be undone, or the cape would
            // drift when the head is moved or resized.
            body->setScale(1 / headScale);
            body->setPosition(-headX / headScale, -headY / headScale);
            cape(*body, fairy);
            head.addChild(body);
            face(head, fairy);
        });
        c.addChild(pers);
        c.addChild(eyes());
        // Each state of her hair is a named clip of its own in front of the face and eyes, so one
        // can take another's place without redrawing her. The treatments follow because they lie
        // on top of the hair.
        c.addChild(onHeads("parDefault", defaultHair));
        c.addChild(onHeads("parDus", wetHair));
        c.addChild(onHeads("parFinal", finishedHair));
        c.addChild(onHeads("mascaParMask", hairMask));
        c.addChild(onHeads("mascaVarfuriMask", tipSerum));
        c.addChild(onHeads("spumaParMask", mousseFoam));
        c.addChild(helmet());

        // Sounds and voices start where a tool meets her hair.
        addDotLayerAndSoundZone(c, 80, 180, 560, 620);
        // Added after the fairy and the helmet, so the counter and the controls stay in front of
        // both.
        c.addChild(salonCounter(mix(rose, peach, 0.4), white));
        addScreenControls(c);
    });

    // The four curlers match the four strands of the wet hair. A fifth would also need a place in
    // kStrands and a longer loop in wetHair, and its tone would repeat the first.
    lib.defineArt("sliderHair", [](rt::Clip& c) {
        // The care in its order: wash, the treatments, the perfume, the curlers.
        addStepGroups(c,
                      {{"dus1", "dus2", "dus3"},
                       {"mascaPar", "mascaVarfuri", "spumaPar"},
                       {"parfum"},
                       {"bigudiu1", "bigudiu2", "bigudiu3", "bigudiu4"}},
                      190, 150, {{4, "bigudiu"}});
    });
}

}  // namespace art
