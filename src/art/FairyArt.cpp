/*
 * Draws the three fairies as vector paths: body, bare head, default lashes and wings, and
 * registers them as named library symbols. Shapes sit in one figure space with x = 0 down her
 * middle and y growing downward, so feet lie near 0 and the head around -850. Paired parts are
 * written once and repeated with s = -1 and s = 1. Each public drawing function looks up her
 * colours with fairyLook, then calls small painters whose order decides what covers what. The
 * even-odd fill shapes much of the code: overlapping contours need separate fills, which is why
 * beginFill is repeated so often.
 */
#include "art/FairyArt.h"

#include <cmath>
#include <tuple>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"

namespace art {

using namespace colour;
namespace fig = figure;

namespace {

struct P {
    double x, y;
};

// A soft tapered limb through three points, wider at the top; its far end is rounded.
void limb(rt::Graphics& g, P a, P b, P c, double wa, double wb, double wc) {
    // Unit vector at right angles to the line between two points, used to step half a width to
    // either side of the limb. The points must differ, since the length is a divisor. For a limb
    // running straight down, from (0, 0) to (0, 100), it gives (-1, 0), so the side drawn first is
    // the one with the smaller x.
    auto normal = [](P from, P to) {
        double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
        return P{-dy / len, dx / len};
    };
    // The middle offset uses the direction from a to c, not either half of the limb, so both sides
    // bend evenly around the joint.
    P na = normal(a, b), nb = normal(a, c), nc = normal(b, c);
    P dir{-nc.y, nc.x};
    // b is only the control point of each side, so the outline bends toward the joint without
    // reaching it. On a straight limb with widths 40, 28 and 22, the width halfway along is 40/4 +
    // 28/2 + 22/4 = 29.5.
    g.moveTo(a.x + na.x * wa / 2, a.y + na.y * wa / 2);
    g.curveTo(b.x + nb.x * wb / 2, b.y + nb.y * wb / 2, c.x + nc.x * wc / 2, c.y + nc.y * wc / 2);
    g.cubicTo(c.x + nc.x * wc / 2 + dir.x * wc * 0.7, c.y + nc.y * wc / 2 + dir.y * wc * 0.7,
              c.x - nc.x * wc / 2 + dir.x * wc * 0.7, c.y - nc.y * wc / 2 + dir.y * wc * 0.7, c.x - nc.x * wc / 2,
              c.y - nc.y * wc / 2);
    g.curveTo(b.x - nb.x * wb / 2, b.y - nb.y * wb / 2, a.x - na.x * wa / 2, a.y - na.y * wa / 2);
    g.closePath();
}

// The face outline: round for Vivuva, a touch longer for Faylinn, a heart-shaped chin for Crysta.
void headPath(rt::Graphics& g, int fairy) {
    const double top = fig::headTop, chin = fig::chin, half = fig::headWidth / 2;
    double cheekY = fairy == 2 ? -770 : -760;  // where the face is widest below the eyes
    // Sets how flat the chin is: the curve handles reach 0.6 of this to each side, so 24 units for
    // fairy 3 against 46.8 for fairy 1. Both handles sit at the chin's height, which keeps the
    // lowest point smooth instead of creased.
    double chinW = fairy == 3 ? 40 : fairy == 2 ? 62 : 78;
    g.moveTo(0, top);
    g.cubicTo(half * 0.62, top, half, top + 58, half, -850);
    g.cubicTo(half, cheekY + 20, half * 0.92, cheekY + 40, half * 0.78, cheekY + 58);
    g.cubicTo(half * 0.55, chin - 4, chinW * 0.6, chin, 0, chin);
    // From here the left half repeats the right half's numbers in reverse order with x negated. A
    // change to one half needs the same change in the other or the face turns lopsided.
    g.cubicTo(-chinW * 0.6, chin, -half * 0.55, chin - 4, -half * 0.78, cheekY + 58);
    g.cubicTo(-half * 0.92, cheekY + 40, -half, cheekY + 20, -half, -850);
    g.cubicTo(-half, top + 58, -half * 0.62, top, 0, top);
    g.closePath();
}

// Both ears share one fill, which works because they never overlap. They are painted before the
// face, so the face covers whatever part of their inner edge it reaches.
void ears(rt::Graphics& g, const FairyLook& look) {
    g.lineStyle(3.5, look.skinLine);
    g.beginFill(vertical(look.skin, look.skinShade, -840, -760));
    for (double s : {-1.0, 1.0}) {
        if (look.pointedEars) {
            g.moveTo(s * 126, -840);
            g.cubicTo(s * 160, -858, s * 190, -890, s * 196, -900);
            g.cubicTo(s * 186, -850, s * 170, -790, s * 128, -768);
            g.closePath();
        } else {
            g.moveTo(s * 128, -832);
            g.cubicTo(s * 160, -842, s * 166, -792, s * 150, -780);
            g.cubicTo(s * 142, -770, s * 132, -768, s * 126, -772);
            g.closePath();
        }
    }
    g.endFill();
    g.lineStyle(2, look.skinLine, 0.6);
    for (double s : {-1.0, 1.0})
        g.drawPath(s < 0 ? "M -140 -818 Q -150 -800 -140 -786" : "M 140 -818 Q 150 -800 140 -786");
    g.noLine();
}

// The gradient runs from the shade colour at the top to plain skin at the bottom, so the neck is
// shaded under the chin. In the full body the suit is painted later and hides the lower edge: at
// the centre the neck ends at y -642, while the neckline dips to -644.
void neck(rt::Graphics& g, const FairyLook& look) {
    g.lineStyle(3.5, look.skinLine);
    g.beginFill(vertical(look.skinShade, look.skin, -700, -640));
    g.drawPath("M -22 -700 L -24 -648 Q 0 -636 24 -648 L 22 -700 Z");
    g.endFill();
    g.noLine();
}

void face(rt::Graphics& g, const FairyLook& look, int fairy) {
    // Linear light from the forehead down, and faint stacked discs for the cheeks: radial
    // gradients this large cost several times more to draw while she moves.
    g.lineStyle(4, look.skinLine);
    g.beginFill(rt::LinearGradient{{{0, tint(look.skin, 0.3), 1}, {0.65, look.skin, 1}, {1, look.skinShade, 1}},
                                   {0, fig::headTop},
                                   {0, fig::chin}});
    headPath(g, fairy);
    g.endFill();
    g.noLine();
    for (double s : {-1.0, 1.0}) {
        // Each disc opens its own fill so that the three blend; in a single fill the overlaps
        // would cancel out. Coverage builds from 14% at the rim to 1 - 0.86 * 0.84 * 0.82, about
        // 41%, in the middle. drawEllipse takes the box's corner, hence the half sizes subtracted.
        for (auto [w, h, a] : {std::tuple{72.0, 48.0, 0.14}, {54.0, 36.0, 0.16}, {36.0, 24.0, 0.18}}) {
            g.beginFill(look.cheek, a);
            g.drawEllipse(s * fig::cheekX - w / 2, fig::cheekY - h / 2, w, h);
        }
    }
    g.endFill();
    if (look.freckles) {
        // One fill holds all the freckles, so they have to stay apart: the nearest two centres are
        // 10 units from each other and the dots are 5.2 wide.
        g.beginFill(shade(look.skinShade, 0.25), 0.7);
        for (double s : {-1.0, 1.0})
            for (auto [x, y] : {P{70, -772}, P{84, -766}, P{96, -774}, P{78, -782}, P{92, -760}})
                g.drawCircle(s * x, y, 2.6);
        g.endFill();
    }
    if (look.beautySpot) {
        g.lineStyle(1.5, shade(lemon, 0.4));
        g.beginFill(lemon);
        starPath(g, 104, -790, 5, 9, 4);
        g.endFill();
        g.noLine();
    }
    // A small button nose: a soft curve and a glint.
    g.lineStyle(3, look.skinLine, 0.8);
    g.drawPath("M -9 -770 Q 0 -762 9 -770");
    g.noLine();
    g.beginFill(white, 0.6);
    g.drawEllipse(-4, -786, 8, 6);
    // The smile: a soft open mouth in her own lip colour.
    g.lineStyle(3, shade(look.lips, 0.35));
    g.beginFill(vertical(shade(look.lips, 0.45), look.lips, -738, -712));
    g.drawPath("M -24 -738 Q -12 -733 0 -735 Q 12 -733 24 -738 Q 14 -708 0 -708 Q -14 -708 -24 -738 Z");
    g.noLine();
    // The outline is switched off first, so this lighter patch on the lower lip has no edge of its
    // own. It ends at y -710, just inside the mouth's lowest point at -708.
    g.beginFill(tint(look.lips, 0.35));
    g.drawEllipse(-10, -719, 20, 9);
    g.endFill();
}

}  // namespace

// Only adds the contour; the caller sets fill and line. The inner edge moves toward the body and
// the outer edge away from it: with grow 4 on side 1, the wrist corners go from x 152 and 186 to
// 148 and 190, and the fingertips from y -348 to -344. The notch by the thumb shifts sideways but
// keeps its height.
void handPath(rt::Graphics& g, double s, double grow) {
    g.moveTo(s * (152 - grow), -410 - grow);
    g.cubicTo(s * (140 - grow), -398, s * (138 - grow), -380, s * (148 - grow), -374);
    g.cubicTo(s * (150 - grow), -358, s * 160, -348 + grow, s * 172, -348 + grow);
    g.cubicTo(s * (188 + grow), -348 + grow, s * (194 + grow), -378, s * (186 + grow), -412 - grow);
    g.closePath();
}

namespace {

void arms(rt::Graphics& g, const FairyLook& look) {
    g.lineStyle(3.5, look.skinLine);
    g.beginFill(vertical(look.skin, look.skinShade, -640, -380));
    for (double s : {-1.0, 1.0}) {
        // The second arm is drawn into the fill opened for the first hand. That is harmless, as
        // the two are far apart and the gradients are identical; keep the gradients the same if
        // one changes.
        limb(g, {s * 92, -636}, {s * fig::elbowX, fig::elbowY}, {s * fig::wristX, fig::wristY}, 40, 28, 22);
        // A fill of its own: overlapping the arm in the same fill would cut a hole.
        g.beginFill(vertical(look.skin, look.skinShade, -640, -380));
        // The hand, one soft outline with the thumb toward the body (one contour: the
        // even-odd fill would cut a separate thumb out of the palm).
        handPath(g, s, 0);
    }
    g.endFill();
    g.noLine();
}

void legs(rt::Graphics& g, const FairyLook& look) {
    g.lineStyle(3.5, look.skinLine);
    g.beginFill(vertical(look.skin, look.skinShade, -430, 0));
    for (double s : {-1.0, 1.0}) {
        // The leg starts at y -430, above the suit's lower edge, so its top is hidden once the
        // suit is painted. As with the arms, the second leg lands in the first foot's fill.
        limb(g, {s * 40, -430}, {s * fig::kneeX, fig::kneeY}, {s * fig::ankleX, fig::ankleY}, 74, 40, 28);
        // A small bare foot, toes outward, in a fill of its own (see the hands).
        g.beginFill(vertical(look.skin, look.skinShade, -430, 0));
        g.moveTo(s * 28, -46);
        g.cubicTo(s * 24, -14, s * 30, 4, s * 50, 4);
        g.cubicTo(s * 70, 4, s * 76, -6, s * 66, -16);
        g.cubicTo(s * 58, -24, s * 54, -36, s * 54, -46);
        g.closePath();
    }
    g.endFill();
    // Knees: a tiny curve each.
    g.lineStyle(2, look.skinLine, 0.5);
    g.drawPath("M -50 -222 Q -42 -216 -34 -222 M 34 -222 Q 42 -216 50 -222");
    g.noLine();
}

// The leotard: scoop neck, little cap sleeves, down to the top of the legs.
void suit(rt::Graphics& g, const FairyLook& look) {
    g.lineStyle(4, shade(look.suitShade, 0.45));
    g.beginFill(vertical(tint(look.suit, 0.45), look.suit, -650, -390));
    // The right side is traced from neckline to crotch, then the left side back up with x negated,
    // so edits must be made in pairs. The waist is narrowest at x 56, y -480, where the seam below
    // is drawn.
    g.drawPath(
        "M -34 -662 Q 0 -626 34 -662 L 92 -648 Q 116 -640 118 -612 L 112 -590 Q 96 -592 86 -596 "
        "Q 64 -540 56 -480 Q 66 -450 82 -420 Q 60 -396 14 -388 Q 0 -384 -14 -388 Q -60 -396 -82 -420 "
        "Q -66 -450 -56 -480 Q -64 -540 -86 -596 Q -96 -592 -112 -590 L -118 -612 Q -116 -640 -92 -648 Z");
    g.endFill();
    g.lineStyle(2, shade(look.suitShade, 0.3), 0.6);
    g.drawPath("M -56 -482 Q 0 -470 56 -482");
    g.noLine();
    shine(g, -40, -600, 30, 44, 0.3);
}

void registerBody(rt::Library& lib) {
    lib.defineArt("persBody", [](rt::Clip& c) {
        c.setTotalFrames(3);
        for (int n = 1; n <= 3; ++n) {
            auto s = makeShape();
            drawFairyBody(s->graphics(), n);
            // The shape is present on frame n alone, so going to a frame number picks that fairy.
            c.addFrameChild(s, n, n);
        }
        // Without this the clip would run on through the three fairies instead of holding one.
        c.stop();
    });
    lib.defineArt("persEyelashesDefault", [](rt::Clip& c) {
        c.setTotalFrames(3);
        for (int n = 1; n <= 3; ++n) {
            auto s = makeShape();
            drawDefaultLashes(s->graphics(), n);
            c.addFrameChild(s, n, n);
        }
        c.stop();
    });
    // The wings are three separate symbols, not frames of one. Each callback captures n by value,
    // so it keeps its own number after the loop has moved on.
    for (int n = 1; n <= 3; ++n)
        lib.defineArt("fairyWings" + std::to_string(n), [n](rt::Clip& c) {
            auto s = makeShape();
            drawFairyWings(s->graphics(), n);
            c.addChild(s);
        });
}

}  // namespace

// Keeps the body's coordinates and order, so the caller has to shift the result to centre it, as
// makeFairyHead does with the head centre.
void drawFairyHeadSkin(rt::Graphics& g, int fairy) {
    const FairyLook& look = fairyLook(fairy);
    neck(g, look);
    ears(g, look);
    face(g, look, fairy);
}

void drawFairyBody(rt::Graphics& g, int fairy) {
    const FairyLook& look = fairyLook(fairy);
    // Painted from back to front: the shadow lies under the feet, the suit covers the tops of the
    // limbs and the base of the neck, and the face goes last over neck and ears.
    groundShadow(g, 0, 4, 220, 34, 0.22);
    legs(g, look);
    arms(g, look);
    neck(g, look);
    suit(g, look);
    ears(g, look);
    face(g, look, fairy);
}

void drawDefaultLashes(rt::Graphics& g, int fairy) {
    const FairyLook& look = fairyLook(fairy);
    std::uint32_t lash = shade(look.hairShade, 0.5);
    g.lineStyle(3.5, lash);
    for (double s : {-1.0, 1.0}) {
        double ex = s * fig::eyeX, top = fig::eyeY - fig::eyeHeight / 2;
        // The corner away from the nose. Multiplying each offset by s makes a positive one point
        // outward on both eyes.
        double outer = ex + s * fig::eyeWidth / 2;
        g.moveTo(outer - s * 6, top + 16);
        g.curveTo(outer + s * 8, top + 6, outer + s * 14, top - 4);
        g.moveTo(outer - s * 14, top + 8);
        g.curveTo(outer - s * 2, top - 4, outer + s * 2, top - 12);
        // A third flick, nearer the nose, for all but fairy 2. The flicks get steeper inward: the
        // first rises 20 units over 20 sideways, the second 20 over 16, this one 19 over 10.
        if (fairy != 2) {
            g.moveTo(outer - s * 24, top + 3);
            g.curveTo(outer - s * 16, top - 8, outer - s * 14, top - 16);
        }
    }
    g.noLine();
}

void drawFairyWings(rt::Graphics& g, int fairy) {
    const FairyLook& look = fairyLook(fairy);
    const double rx = fig::wingRoot.x, ry = fig::wingRoot.y;
    // Opens a new fill with the gradient spread between two heights. It is called before every
    // wing, so an upper and a lower wing that overlap near the root blend instead of cutting a
    // hole.
    auto fill = [&](double y0, double y1) {
        g.beginFill(rt::LinearGradient{
            {{0, white, 0.85}, {0.5, tint(look.wing, 0.3), 0.8}, {1, look.wing, 0.85}}, {0, y0}, {0, y1}});
    };
    g.lineStyle(4, look.wingEdge);
    for (double s : {-1.0, 1.0}) {
        // Mirrors a distance from the wing root: X(380) is rx + 380 on one side and rx - 380 on
        // the other. Heights need no mirroring and are written as offsets from ry.
        auto X = [&](double x) { return rx + s * x; };
        if (fairy == 1) {
            // Butterfly: a big round upper wing and a smaller lower one, spots on the edge.
            fill(ry - 330, ry + 20);
            g.moveTo(X(10), ry - 10);
            g.cubicTo(X(60), ry - 300, X(330), ry - 430, X(380), ry - 280);
            g.cubicTo(X(410), ry - 150, X(290), ry - 40, X(10), ry + 10);
            g.closePath();
            fill(ry, ry + 260);
            g.moveTo(X(10), ry + 10);
            g.cubicTo(X(230), ry + 20, X(310), ry + 170, X(250), ry + 260);
            g.cubicTo(X(190), ry + 320, X(60), ry + 220, X(10), ry + 30);
            g.closePath();
        } else if (fairy == 2) {
            // Dragonfly: two long slim pairs, slightly raised.
            fill(ry - 260, ry - 20);
            g.moveTo(X(10), ry - 20);
            g.cubicTo(X(120), ry - 200, X(360), ry - 300, X(390), ry - 230);
            g.cubicTo(X(410), ry - 170, X(200), ry - 60, X(10), ry);
            g.closePath();
            fill(ry - 40, ry + 200);
            g.moveTo(X(10), ry + 6);
            g.cubicTo(X(150), ry - 20, X(360), ry + 60, X(350), ry + 130);
            g.cubicTo(X(340), ry + 190, X(140), ry + 110, X(10), ry + 26);
            g.closePath();
        } else {
            // Crystal: faceted, pointed wings like cut glass.
            fill(ry - 340, ry + 40);
            g.moveTo(X(10), ry - 10);
            g.lineTo(X(110), ry - 250);
            g.lineTo(X(250), ry - 350);
            g.lineTo(X(320), ry - 220);
            g.lineTo(X(300), ry - 80);
            g.lineTo(X(10), ry + 10);
            g.closePath();
            fill(ry, ry + 260);
            g.moveTo(X(10), ry + 12);
            g.lineTo(X(250), ry + 60);
            g.lineTo(X(260), ry + 200);
            g.lineTo(X(150), ry + 250);
            g.lineTo(X(10), ry + 34);
            g.closePath();
        }
    }
    // The fill must end before the veins, or the open curves would be filled as shapes. Veins come
    // after both sides are painted, so no wing covers them.
    g.endFill();
    // Veins and sparkles inside the wings.
    g.lineStyle(2, look.wingEdge, 0.55);
    for (double s : {-1.0, 1.0}) {
        auto X = [&](double x) { return rx + s * x; };
        if (fairy == 1) {
            g.moveTo(X(20), ry - 10);
            g.curveTo(X(180), ry - 170, X(340), ry - 280);
            g.moveTo(X(20), ry + 12);
            g.curveTo(X(170), ry + 90, X(240), ry + 240);
        } else if (fairy == 2) {
            g.moveTo(X(20), ry - 10);
            g.curveTo(X(200), ry - 130, X(370), ry - 220);
            g.moveTo(X(20), ry + 14);
            g.curveTo(X(200), ry + 40, X(330), ry + 120);
        } else {
            g.moveTo(X(10), ry - 10);
            g.lineTo(X(250), ry - 340);
            // Joins two corners of the upper wing's outline, so it reads as the edge of a facet.
            // Move it along with those corners.
            g.moveTo(X(110), ry - 250);
            g.lineTo(X(300), ry - 80);
            g.moveTo(X(10), ry + 14);
            g.lineTo(X(255), ry + 190);
        }
    }
    g.noLine();
    for (double s : {-1.0, 1.0}) {
        auto X = [&](double x) { return rx + s * x; };
        if (fairy == 1) {
            g.beginFill(white, 0.8);
            for (auto [x, y] : {P{350, -260}, P{300, -340}, P{230, 230}}) g.drawCircle(X(x), ry + y, 15);
            g.beginFill(tint(look.wingEdge, 0.3), 0.7);
            for (auto [x, y] : {P{366, -210}, P{262, 180}}) g.drawCircle(X(x), ry + y, 10);
        } else if (fairy == 2) {
            g.beginFill(white, 0.7);
            // Only the centre is mirrored; the half width is subtracted afterwards. X(340) - 16 on
            // the left spans rx - 356 to rx - 324, centred on rx - 340, whereas X(340 - 16) would
            // put the spot 32 units off.
            for (auto [x, y] : {P{340, -230}, P{300, 110}}) g.drawEllipse(X(x) - 16, ry + y - 8, 32, 16);
        } else {
            g.beginFill(white, 0.75);
            for (auto [x, y] : {P{240, -300}, P{200, 170}}) twinklePath(g, X(x), ry + y, 18);
        }
    }
    g.endFill();
}

void registerFairyArt(rt::Library& lib) { registerBody(lib); }

}  // namespace art
