/*
 * Draws the three fairies' large spa faces and hands them over as clips with one frame per fairy.
 * makePers stacks hair, robe, ears, face and headband; makeEyes holds the matching blinking eyes,
 * brows and lips, which the face itself lacks. Both clips come back stopped, so they must be set
 * to the same frame to show one fairy. toneOf gives the parts their colours, and kFaces gives
 * facePath, the ears and the crown a common outline. strayHairs returns repeatable hair positions
 * that follow the brows drawn here.
 */
#include "art/FaceCloseUp.h"

#include <array>
#include <cmath>
#include <string>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/Palette.h"
#include "art/Scenery.h"

namespace art::closeUp {

using namespace colour;

namespace {

// Each fairy's spa headband; every other colour is her own, as she looks everywhere.
constexpr std::array<std::uint32_t, 3> kHeadbands{lavender, mint, sky};

// Offsets from the face centre, used as they are and not multiplied by scale. jawY is how far the
// jaw corner lies below the centre; chinRound is the sideways reach of the chin's control points,
// so a larger value gives a broader chin.
struct FaceShape {
    double halfWidth, jawHalf, jawY, chinRound;
};
// Round, heart-shaped and oval: three faces told apart at a glance.
constexpr std::array<FaceShape, 3> kFaces{{{258, 168, 205, 58}, {268, 136, 200, 34}, {248, 182, 210, 70}}};

// Shared by all three faces: each is 570 tall, and only the widths, jaw and chin tell them apart.
constexpr double kTop = -285, kChin = 285;
// Offset of each eye from the face centre, then the half width and half height of the white, which
// is 118 by 136.
constexpr double kEyeX = 104, kEyeY = 28, kEyeA = 59, kEyeB = 68;

// Numbers outside 1 to 3 go to the nearest fairy: 0 becomes 1 and 7 becomes 3. Only toneOf and
// facePath call this; ears and hairCrown index kFaces directly and need a number already in range.
int clampFairy(int fairy) { return fairy < 1 ? 1 : fairy > 3 ? 3 : fairy; }

// Gives plain decimals with six places and no exponent, such as 12.500000, which can be pasted
// straight into a path string.
std::string num(double v) { return std::to_string(v); }

// --- hair -------------------------------------------------------------------------------

void hairBack(rt::Container& c, int fairy) {
    const auto& t = toneOf(fairy);
    // One gradient serves all three styles. It ends at 1050, just under fairy 1's lowest waves,
    // whose circles reach 930 + 110 = 1040.
    rt::Paint fill = vertical(tint(t.hair, 0.25), t.hair, 150, 1050);
    auto& g = addShape(c);
    if (fairy == 1) {
        // Long waves falling past the shoulders.
        blob(g,
             {{360, 300, 300},
              {150, 420, 170},
              {570, 420, 170},
              {110, 600, 150},
              {610, 600, 150},
              {100, 780, 130},
              {620, 780, 130},
              {130, 930, 110},
              {590, 930, 110}},
             fill, shade(t.hair, 0.45), 5);
        g.lineStyle(3, shade(t.hair, 0.3), 0.6);
        g.drawPath("M 90 520 Q 60 640 100 760 Q 130 860 90 960 M 630 520 Q 660 640 620 760 Q 590 860 630 960");
    } else if (fairy == 2) {
        // A high ponytail swinging out to one side, and the hair gathered behind.
        blob(g, {{360, 320, 285}, {150, 470, 130}, {570, 470, 130}}, fill, shade(t.hair, 0.45), 5);
        // A shape of its own puts the tail above the gathered hair and lets its gradient start at
        // 0, since the tail rises higher than the hair behind the head.
        auto& tail = addShape(c);
        tail.lineStyle(5, shade(t.hair, 0.45));
        tail.beginFill(vertical(tint(t.hair, 0.35), t.hair, 0, 700));
        tail.drawPath(
            "M 400 90 Q 560 10 650 150 Q 720 300 660 520 Q 640 600 690 660 Q 600 640 600 540 Q 610 330 560 220 "
            "Q 500 140 420 170 Z");
        tail.endFill();
        tail.lineStyle(3, shade(t.hair, 0.3), 0.7);
        tail.drawPath("M 470 120 Q 600 120 630 260 Q 650 380 620 500 M 520 160 Q 590 230 590 380");
        shine(tail, 560, 110, 110, 26, 0.45);
        // The ribbon at the root of the tail.
        tail.lineStyle(4, shade(mint, 0.5));
        tail.beginFill(vertical(tint(mint, 0.4), mint, 60, 160));
        tail.drawPath("M 420 120 Q 380 60 430 50 Q 470 70 440 125 Z");
        tail.drawPath("M 440 125 Q 500 80 520 120 Q 500 160 440 125 Z");
        tail.endFill();
        tail.beginFill(tint(mint, 0.2));
        tail.drawCircle(438, 122, 14);
        tail.endFill();
    } else {
        // Two big curly puffs, one each side of the crown, and curls behind.
        blob(g, {{360, 340, 285}, {170, 470, 120}, {550, 470, 120}}, fill, shade(t.hair, 0.3), 5);
        for (double x : {130.0, 590.0}) {
            std::vector<Circle> puff;
            for (int i = 0; i < 9; ++i) {
                // Nine circles of radius 60 stand 40 degrees apart on a ring of 92, so neighbours
                // are about 63 apart and overlap into a bumpy rim. They reach inward only to 32
                // from the middle, and the larger circle added after the loop fills that hole.
                double a = i * 2 * M_PI / 9;
                puff.push_back({x + 92 * std::cos(a), 170 + 92 * std::sin(a), 60});
            }
            puff.push_back({x, 170, 100});
            auto& p = addShape(c);
            blob(p, puff, rt::Paint{vertical(tint(t.hair, 0.3), t.hair, 60, 290)}, shade(t.hair, 0.3), 5);
            p.lineStyle(3, tint(t.hair, 0.35), 0.7);
            for (int i = 0; i < 6; ++i) {
                // Six small arcs 60 degrees apart; the 0.4 radian turn keeps them from lining up
                // with the puff's axes. Each is 36 wide and rises 9, as a quadratic curve reaches
                // half its control height.
                double a = i * 2 * M_PI / 6 + 0.4;
                double cx = x + 60 * std::cos(a), cy = 170 + 60 * std::sin(a);
                p.drawPath("M " + num(cx - 18) + " " + num(cy) + " q 18 -18 36 0");
            }
            shine(p, x - 30, 110, 80, 26, 0.3);
        }
    }
    g.endFill();
}

// The hair over the crown, above the headband.
void hairCrown(rt::Container& c, int fairy) {
    const auto& t = toneOf(fairy);
    auto& g = addShape(c);
    g.lineStyle(5, shade(t.hair, 0.45));
    g.beginFill(vertical(tint(t.hair, 0.35), t.hair, 230, 360));
    // The half width is already in stage units, so it is divided by scale before at() multiplies
    // it again. The crown's ends thus land on the face's widest line, drawn in by 6 face units on
    // each side.
    rt::Point l = at(-kFaces[fairy - 1].halfWidth / scale + 6, -82),
              r = at(kFaces[fairy - 1].halfWidth / scale - 6, -82);
    g.moveTo(l.x, l.y);
    g.cubicTo(l.x - 6, 250, 250, 215, 360, 215);
    g.cubicTo(470, 215, r.x + 6, 250, r.x, r.y);
    g.curveTo(360, 300, l.x, l.y);
    g.endFill();
    g.lineStyle(3, shade(t.hair, 0.25), 0.6);
    g.drawPath("M 250 262 Q 300 232 360 230 M 390 236 Q 450 240 486 268");
    shine(g, 320, 238, 140, 24, 0.35);
}

void headband(rt::Container& c, int fairy) {
    const auto& t = toneOf(fairy);
    auto& g = addShape(c);
    g.lineStyle(4, shade(t.headband, 0.45));
    g.beginFill(vertical(tint(t.headband, 0.4), t.headband, 280, 345));
    g.drawPath("M 112 330 Q 360 240 608 330 L 600 362 Q 360 278 120 362 Z");
    g.endFill();
    // Polka dots on the band.
    g.noLine();
    g.beginFill(white, 0.7);
    for (int i = 0; i < 9; ++i) {
        double x = 150 + i * 52;
        double y = 330 - 62 * std::sin(M_PI * (x - 112) / 496) + 8;
        g.drawCircle(x, y, 6);
    }
    g.endFill();
    // A bow on one side.
    g.lineStyle(4, shade(t.headband, 0.45));
    g.beginFill(vertical(tint(t.headband, 0.45), t.headband, 230, 330));
    g.drawPath("M 520 290 Q 560 220 610 250 Q 620 290 520 300 Z");
    g.drawPath("M 520 300 Q 600 320 600 370 Q 550 370 520 300 Z");
    g.endFill();
    // The knot goes on after both loops and hides the point at x = 520 where they meet.
    g.beginFill(tint(t.headband, 0.2));
    g.drawCircle(522, 298, 16);
    g.endFill();
    shine(g, 575, 262, 30, 12, 0.5);
}

// --- face -------------------------------------------------------------------------------

void ears(rt::Container& c, int fairy) {
    const auto& t = toneOf(fairy);
    auto& g = addShape(c);
    double w = kFaces[fairy - 1].halfWidth;
    for (int side : {-1, 1}) {
        // The root lies 14 inside the face's edge, 244 from the centre for fairy 1. makePers draws
        // the face after the ears, so it covers the joint. Every sideways offset below is
        // multiplied by side, which makes one path serve both ears.
        double x = centreX + side * (w - 14), y = centreY + 50;
        std::string s = std::to_string(side);
        g.lineStyle(4, t.skinShade);
        g.beginFill(vertical(tint(t.skin, 0.2), t.skin, y - 120, y + 50));
        if (!fairyLook(fairy).pointedEars) {
            // A small round ear.
            g.drawPath("M " + num(x) + " " + num(y - 60) + " Q " + num(x + side * 70) + " " + num(y - 80) + " " +
                       num(x + side * 60) + " " + num(y) + " Q " + num(x + side * 50) + " " + num(y + 50) + " " +
                       num(x) + " " + num(y + 40) + " Z");
            g.endFill();
            g.lineStyle(2.5, t.skinShade, 0.7);
            g.drawPath("M " + num(x + side * 12) + " " + num(y - 40) + " Q " + num(x + side * 44) + " " + num(y - 40) +
                       " " + num(x + side * 36) + " " + num(y));
            continue;
        }
        // Her little elf ear.
        g.drawPath("M " + num(x) + " " + num(y - 50) + " Q " + num(x + side * 60) + " " + num(y - 70) + " " +
                   num(x + side * 92) + " " + num(y - 130) + " Q " + num(x + side * 78) + " " + num(y - 10) + " " +
                   num(x + side * 30) + " " + num(y + 45) + " Q " + num(x) + " " + num(y + 55) + " " + num(x) + " " +
                   num(y + 30) + " Z");
        g.endFill();
        g.lineStyle(2.5, t.skinShade, 0.7);
        g.drawPath("M " + num(x + side * 14) + " " + num(y - 30) + " Q " + num(x + side * 50) + " " + num(y - 50) +
                   " " + num(x + side * 66) + " " + num(y - 92));
    }
}

void neckAndRobe(rt::Container& c, int fairy) {
    const auto& t = toneOf(fairy);
    auto& g = addShape(c);
    g.lineStyle(4, t.skinShade);
    g.beginFill(vertical(shade(t.skin, 0.12), t.skin, 780, 980));
    g.drawPath("M 290 780 L 286 930 Q 360 990 434 930 L 430 780 Z");
    g.endFill();
    // A fluffy spa robe.
    std::uint32_t robe = tint(lavender, 0.55);
    g.lineStyle(5, shade(lavender, 0.45));
    g.beginFill(vertical(white, robe, 880, 1300));
    g.drawPath("M -40 1400 Q -20 980 200 910 L 360 1080 L 520 910 Q 740 980 760 1400 Z");
    g.endFill();
    g.lineStyle(4, shade(lavender, 0.45));
    g.beginFill(vertical(tint(lilac, 0.35), lilac, 900, 1100));
    g.drawPath("M 200 910 L 360 1080 L 300 1100 L 170 930 Z M 520 910 L 360 1080 L 420 1100 L 550 930 Z");
    g.endFill();
    // Terry loops along the collar.
    g.lineStyle(2, shade(lavender, 0.3), 0.5);
    for (int i = 0; i < 6; ++i) {
        // k runs from 0 to 1 over the six loops. The two rows mirror about x = 360 and end at 350
        // and 370, both at y 1075, just above the collar's point.
        double k = i / 5.0;
        g.drawCircle(210 + 140 * k, 935 + 140 * k, 6);
        g.drawCircle(510 - 140 * k, 935 + 140 * k, 6);
    }
}

void face(rt::Container& c, int fairy) {
    const auto& t = toneOf(fairy);
    auto& g = addShape(c);
    g.lineStyle(5, t.skinShade);
    // The light centre sits 30 left of and 60 above the face centre, so the skin looks lit from
    // the upper left.
    g.beginFill(radial(tint(t.skin, 0.35), t.skin, centreX - 30, centreY - 60, 340));
    facePath(g, fairy);
    g.endFill();
    // Soft cheeks, a small nose and a dimple of shade under the lips.
    g.noLine();
    for (int side : {-1, 1}) {
        rt::Point p = at(side * 82, 68);
        // The blush reaches zero alpha exactly at the circle's radius of 70, so the cheek shows no
        // edge.
        g.beginFill(rt::RadialGradient{{{0, t.blush, 0.45}, {1, t.blush, 0}}, p, 70, p});
        g.drawCircle(p.x, p.y, 70);
    }
    g.endFill();
    g.lineStyle(3.5, t.skinShade);
    // The nose, freckles, star, brows and lips use fixed stage coordinates. Changing centreX,
    // centreY or scale would move the cheeks or outline but leave these behind.
    g.drawPath("M 350 660 Q 360 672 372 660");
    g.lineStyle(2, t.skinShade, 0.5);
    g.drawPath("M 346 640 Q 343 652 350 658");
    if (fairyLook(fairy).freckles) {
        // A dusting of freckles across the nose.
        g.noLine();
        g.beginFill(shade(t.skinShade, 0.1), 0.45);
        for (auto [x, y] :
             {std::pair{318.0, 652.0}, {330.0, 664.0}, {343.0, 652.0}, {377.0, 652.0}, {390.0, 664.0}, {402.0, 652.0}})
            g.drawCircle(x, y, 4);
        g.endFill();
    }
    if (fairyLook(fairy).beautySpot) {
        // A tiny star beside her eye.
        g.noLine();
        g.beginFill(tint(lemon, 0.2));
        starPath(g, 548, 640, 5, 11, 5);
        g.endFill();
    }
    shine(g, 300, 380, 120, 50, 0.25);
}

// --- eyes -------------------------------------------------------------------------------

// The upper lid covering the top `f` (0 open, 1 shut) of the eye at (cx, cy).
void eyelid(rt::Graphics& g, double cx, double cy, double f, const FairyTone& t) {
    // These equal kEyeA and kEyeB when scale is 1.9. makeOchi draws the white with the bare
    // constants, so a change of scale needs a change of this divisor to keep lid and eye the same
    // size.
    const double a = kEyeA * scale / 1.9, b = kEyeB * scale / 1.9;
    std::uint32_t lid = mix(t.skin, lavender, 0.25);
    if (f >= 1) {
        // Shut: the lid is her skin, only the lashes show.
        g.noLine();
        g.beginFill(vertical(tint(t.skin, 0.2), tint(t.skin, 0.1), cy - b, cy + b));
        // The patch extends 5 past the lid's half axes on every side, enough to cover the white's
        // outline too, which is 4 thick and stands out by 2.
        g.drawEllipse(cx - a - 5, cy - b - 5, 2 * a + 10, 2 * b + 10);
        g.endFill();
        g.lineStyle(6, plum);
        g.drawPath("M " + num(cx - a) + " " + num(cy + 6) + " Q " + num(cx) + " " + num(cy + b * 0.5) + " " +
                   num(cx + a) + " " + num(cy + 6));
        g.lineStyle(4, plum);
        g.drawPath("M " + num(cx - a * 0.7) + " " + num(cy + 22) + " l -10 14 M " + num(cx) + " " + num(cy + b * 0.28) +
                   " l 0 16 M " + num(cx + a * 0.7) + " " + num(cy + 22) + " l 10 14");
        return;
    }
    // The lid's edge travels from the top of the eye at f = 0 to the bottom at f = 1. With b = 68
    // and f = 0.3 it is 27.2 above the centre.
    double yf = cy - b + 2 * b * f;
    double k = (yf - cy) / b;
    // Half the eye's width at the height of the edge, from the ellipse equation. For k = -0.4 and
    // a = 59 it is about 54. The max keeps rounding from putting a negative number under the root.
    double xw = a * std::sqrt(std::max(0.0, 1 - k * k));
    if (f > 0) {
        g.lineStyle(3, t.skinShade);
        g.beginFill(vertical(lid, t.skin, cy - b, yf));
        // The arc goes from right to left over the top of the eye. Once the edge is below the
        // centre that way round is more than half the ellipse, so the large-arc flag must be 1: f
        // = 0.3 gives 0 and f = 0.6 gives 1. The closing curve sags 5 in the middle, like a real
        // lid.
        g.drawPath("M " + num(cx + xw + 2) + " " + num(yf) + " A " + num(a + 2) + " " + num(b + 2) + " 0 " +
                   (yf > cy ? "1" : "0") + " 0 " + num(cx - xw - 2) + " " + num(yf) + " Q " + num(cx) + " " +
                   num(yf + 10) + " " + num(cx + xw + 2) + " " + num(yf) + " Z");
        g.endFill();
    }
    // The lash line along the lid's edge, with three lashes at the outer corner.
    g.lineStyle(6, plum);
    // At f = 0 there is no lid to follow, so the line arches over the white instead, passing 2
    // above its top.
    if (f > 0)
        g.drawPath("M " + num(cx - xw) + " " + num(yf) + " Q " + num(cx) + " " + num(yf + 10) + " " + num(cx + xw) +
                   " " + num(yf));
    else
        g.drawPath("M " + num(cx - a - 4) + " " + num(cy - 8) + " Q " + num(cx - a * 0.6) + " " + num(cy - b - 8) +
                   " " + num(cx) + " " + num(cy - b - 2) + " Q " + num(cx + a * 0.6) + " " + num(cy - b - 8) + " " +
                   num(cx + a + 4) + " " + num(cy - 8));
}

// Builds the blink as eight frames: one drawing of the eyes lasts through all of them, and a
// separate lid drawing changes on each.
std::shared_ptr<rt::Clip> makeOchi(int fairy) {
    const auto& t = toneOf(fairy);
    auto ochi = std::make_shared<rt::Clip>(8);
    ochi->setName("ochi");
    ochi->setMouseEnabled(false);
    auto whites = makeShape();
    auto& g = whites->graphics();
    for (int side : {-1, 1}) {
        double cx = centreX + side * kEyeX, cy = centreY + kEyeY;
        g.lineStyle(4, plum);
        g.beginFill(vertical(white, tint(lavender, 0.5), cy - kEyeB, cy + kEyeB));
        g.drawEllipse(cx - kEyeA, cy - kEyeB, 2 * kEyeA, 2 * kEyeB);
        g.endFill();
        g.lineStyle(3, shade(t.iris, 0.5));
        g.beginFill(radial(tint(t.iris, 0.45), shade(t.iris, 0.15), cx, cy + 18, 46));
        // The iris spans from 34 above to 58 below the eye's centre, well inside the white's 68,
        // so it needs no mask.
        g.drawEllipse(cx - 40, cy - 34, 80, 92);
        g.endFill();
        g.noLine();
        g.beginFill(0x2A1830);
        g.drawEllipse(cx - 19, cy - 6, 38, 46);
        g.endFill();
        // Two highlights: the big one and a small one below it.
        g.beginFill(white, 0.95);
        g.drawCircle(cx - 14, cy - 6, 13);
        g.drawCircle(cx + 14, cy + 28, 6);
        g.endFill();
    }
    // Added before the lids so that they lie on top of the eyes in each frame.
    ochi->addFrameChild(whites, 1, 8);
    // How far shut the lid is on frames 1 to 8. It is open on 1 and shut on 5, and the last value,
    // 0.15, leads back to 0 when the clip returns to frame 1.
    constexpr std::array<double, 8> kShut{0, 0.3, 0.6, 0.85, 1, 0.7, 0.4, 0.15};
    for (int frame = 1; frame <= 8; ++frame) {
        auto lids = makeShape();
        for (int side : {-1, 1}) eyelid(lids->graphics(), centreX + side * kEyeX, centreY + kEyeY, kShut[frame - 1], t);
        ochi->addFrameChild(lids, frame, frame);
    }
    // The clip rests open on frame 1 and shut on frame 5, so closing and opening are two separate
    // runs. Moving a value in kShut means moving these stops with it.
    ochi->stopAt(1);
    ochi->stopAt(5);
    return ochi;
}

std::shared_ptr<rt::Container> browsAndLips(int fairy) {
    const auto& t = toneOf(fairy);
    auto s = makeShape();
    auto& g = s->graphics();
    g.lineStyle(10, t.hairShade);
    // Negative raises the brows, as y grows downward. strayHairs repeats these values, and the two
    // must agree or the hairs drift away from the brows.
    double lift = fairy == 2 ? -6 : fairy == 3 ? 4 : 0;
    g.drawPath("M 200 " + num(482 + lift) + " Q 250 " + num(446 + lift) + " 314 " + num(466 + lift));
    g.drawPath("M 406 " + num(466 + lift) + " Q 470 " + num(446 + lift) + " 520 " + num(482 + lift));
    // A happy smile.
    g.lineStyle(3.5, shade(t.lips, 0.45));
    g.beginFill(vertical(tint(t.lips, 0.25), t.lips, 715, 765));
    g.drawPath("M 314 722 Q 360 772 406 722 Q 384 736 360 734 Q 336 736 314 722 Z");
    g.endFill();
    shine(g, 352, 744, 22, 7, 0.5);
    auto c = std::make_shared<rt::Container>();
    c->setMouseEnabled(false);
    c->addChild(s);
    return c;
}

}  // namespace

const FairyTone& toneOf(int fairy) {
    // Filled once, on the first call, from the fairies' common looks plus the headband colours.
    // The static storage keeps the returned reference valid for later use.
    static const std::array<FairyTone, 3> tones = [] {
        std::array<FairyTone, 3> t{};
        for (int f = 1; f <= 3; ++f) {
            const FairyLook& look = fairyLook(f);
            t[f - 1] = {look.skin, look.skinLine, look.hair,  look.hairShade,
                        look.iris, look.lips,     look.cheek, kHeadbands[f - 1]};
        }
        return t;
    }();
    return tones[clampFairy(fairy) - 1];
}

// Turns face units, measured from the centre of the face, into stage units; at(0, 0) is the centre
// itself.
rt::Point at(double fx, double fy) { return {centreX + fx * scale, centreY + fy * scale}; }

// Traces the right half down from the crown to the chin, then mirrors it back up. A positive inset
// gives a smaller face inside the outline: for fairy 1 an inset of 10 turns half width 258 into
// 248, jaw 168 into 160 and jawY 205 into 200, and brings crown and chin 10 closer. The caller
// sets line and fill.
void facePath(rt::Graphics& g, int fairy, double inset) {
    const auto& f = kFaces[clampFairy(fairy) - 1];
    double cx = centreX, cy = centreY;
    double top = cy + kTop + inset, chin = cy + kChin - inset;
    double w = f.halfWidth - inset, jaw = f.jawHalf - inset * 0.8, jawY = cy + f.jawY - inset * 0.5;
    g.moveTo(cx, top);
    g.cubicTo(cx + w * 0.58, top, cx + w, cy - 150, cx + w, cy - 10);
    g.cubicTo(cx + w, cy + 90, cx + jaw + 50, jawY - 60, cx + jaw, jawY);
    // The control points on either side of the jaw corner lie almost on one line through it, (50,
    // -60) before and (-34, 42) after, so the jaw bends without a visible kink. Change them as a
    // pair, here and on the mirrored side.
    g.cubicTo(cx + jaw - 34, jawY + 42, cx + f.chinRound, chin, cx, chin);
    g.cubicTo(cx - f.chinRound, chin, cx - jaw + 34, jawY + 42, cx - jaw, jawY);
    g.cubicTo(cx - jaw - 50, jawY - 60, cx - w, cy + 90, cx - w, cy - 10);
    g.cubicTo(cx - w, cy - 150, cx - w * 0.58, top, cx, top);
    g.closePath();
}

std::shared_ptr<rt::Clip> makePers() {
    auto pers = std::make_shared<rt::Clip>(3);
    pers->setMouseEnabled(false);
    for (int fairy = 1; fairy <= 3; ++fairy) {
        auto head = std::make_shared<rt::Container>();
        head->setMouseEnabled(false);
        // Back to front: the face must follow the ears to cover their roots, and the crown and
        // headband must follow the face to lie on the forehead.
        hairBack(*head, fairy);
        neckAndRobe(*head, fairy);
        ears(*head, fairy);
        face(*head, fairy);
        hairCrown(*head, fairy);
        headband(*head, fairy);
        // The frame number is the fairy number, and each head exists on that frame alone.
        pers->addFrameChild(head, fairy, fairy);
    }
    pers->stop();
    return pers;
}

std::shared_ptr<rt::Clip> makeEyes() {
    auto eyes = std::make_shared<rt::Clip>(3);
    eyes->setMouseEnabled(false);
    for (int fairy = 1; fairy <= 3; ++fairy) {
        // Uses the same frame numbers as makePers. The blink has its own frames inside the nested
        // clip, so blinking does not change which fairy is shown.
        eyes->addFrameChild(makeOchi(fairy), fairy, fairy);
        eyes->addFrameChild(browsAndLips(fairy), fairy, fairy);
    }
    eyes->stop();
    return eyes;
}

std::vector<Hair> strayHairs(int fairy) {
    std::vector<Hair> hairs;
    // The seed depends only on the fairy, so she gets the same hairs on every call.
    Scatter s(static_cast<std::uint32_t>(97 + fairy));
    double lift = fairy == 2 ? -6 : fairy == 3 ? 4 : 0;
    auto add = [&](int count, double x0, double x1, double y0, double y1, double lean) {
        for (int i = 0; i < count; ++i) {
            // Each hair starts in the middle of its own equal slot, then moves up to 5 sideways.
            // For 8 hairs from 330 to 392 the slots are 7.75 wide and the first centre is about
            // 333.9, so no part of the row is left bare.
            double k = (i + 0.5) / count;
            hairs.push_back(
                {x0 + (x1 - x0) * k + s.range(-5, 5), y0 + (y1 - y0) * s.next() + lift, lean + s.range(-25, 25)});
        }
    };
    if (fairy == 1) {
        add(8, 330, 392, 452, 492, 90);   // a fuzzy bridge between the brows
        add(9, 206, 310, 424, 446, -70);  // above the left brow
        // Mirrors the row before it about x = 360: 206 to 310 becomes 514 to 410, and the lean
        // becomes 180 minus itself, as -70 and -110 are equally far from -90. The other left and
        // right pairs follow the same rule.
        add(9, 410, 514, 424, 446, -110);
    } else if (fairy == 2) {
        add(8, 210, 306, 480, 500, 80);  // under the brows
        add(8, 414, 510, 480, 500, 100);
        add(5, 336, 386, 456, 486, 90);
        // The brow lift applies here too, so for this fairy the chin hairs fall between 794 and
        // 814.
        add(5, 300, 420, 800, 820, 90);  // a few on the chin
    } else {
        // Each fairy's counts add up to 26 hairs, here 7 + 7 + 6 + 6. Any number other than 1 or 2
        // gets this set.
        add(7, 186, 226, 448, 500, 200);  // the outer ends
        add(7, 494, 534, 448, 500, -20);
        add(6, 226, 310, 430, 448, -80);
        add(6, 410, 494, 430, 448, -100);
    }
    return hairs;
}

}  // namespace art::closeUp
