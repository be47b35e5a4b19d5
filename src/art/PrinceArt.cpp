/*
 * Builds the prince as six layered clips, one for each part of him, with the looks of a part held
 * on the frames of its clip. For each part a table of looks is paired with a drawing function; the
 * part template runs that function once per frame, and the composing function stacks the six clips
 * under fixed names. The parts share no state, so they line up because they all draw in one
 * coordinate space: x is 0 on his centre line, y is about 0 at his soles and grows more negative
 * upwards. Anchors shared through the figure namespace and literal heights are mixed, so moving an
 * anchor means checking the literals beside it.
 */
#include "art/PrinceArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "art/Draw.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/Scenery.h"

namespace art {

using namespace colour;
namespace fig = figure;

namespace {

// Gives fixed notation with six decimals, so a number never reaches a path string with an
// exponent: -28 becomes "-28.000000".
std::string num(double v) { return std::to_string(v); }

// The first two tones are the ends of the gradients on limbs, neck and head, line is the outline,
// and cheek is laid on at low opacity, so it can be stronger than the blush that shows.
struct Skin {
    std::uint32_t light, shadeTone, line, cheek;
};

// From fair to deep, so a new prince can look like any child playing.
constexpr std::array<Skin, princeLooks> kSkins{{
    {0xFFE0CC, 0xF3C2A6, 0xB9785E, 0xFF9FB0},
    {0xF6C9A0, 0xE3A87C, 0x9C6442, 0xF28C8C},
    {0xD9A077, 0xC0835C, 0x7E4F33, 0xE07A74},
    {0xA8704C, 0x8D5A3B, 0x5A3421, 0xC8605E},
    {0xFFD6B8, 0xF0B594, 0xB06F55, 0xFF94A6},
}};

// A soft tapered limb from a to c through b, wider at a; round at the far end.
void limb(rt::Graphics& g, double ax, double ay, double bx, double by, double cx, double cy, double wa, double wb,
          double wc) {
    // Unit normal of the segment, its direction turned a quarter: straight down from (44, -430) to
    // (44, -330) gives (-1, 0). The two points must differ, since a zero length would divide by
    // zero and put NaN into the path.
    auto nrm = [](double x0, double y0, double x1, double y1) {
        double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        return std::pair{-dy / len, dx / len};
    };
    auto [nax, nay] = nrm(ax, ay, bx, by);
    // The middle normal is taken across the whole chord from a to c, because a quadratic curve
    // runs parallel to that chord at its halfway point. This keeps the thickness even where the
    // limb bends.
    auto [nbx, nby] = nrm(ax, ay, cx, cy);
    auto [ncx, ncy] = nrm(bx, by, cx, cy);
    double dx = -ncy, dy = ncx;
    g.moveTo(ax + nax * wa / 2, ay + nay * wa / 2);
    // b is a control point, so the limb bends towards it without reaching it, and wb is not the
    // width seen there. For a leg with widths 80, 46 and 32 the halfway width is about (80 + 2 *
    // 46 + 32) / 4 = 51.
    g.curveTo(bx + nbx * wb / 2, by + nby * wb / 2, cx + ncx * wc / 2, cy + ncy * wc / 2);
    g.cubicTo(cx + ncx * wc / 2 + dx * wc * 0.7, cy + ncy * wc / 2 + dy * wc * 0.7, cx - ncx * wc / 2 + dx * wc * 0.7,
              cy - ncy * wc / 2 + dy * wc * 0.7, cx - ncx * wc / 2, cy - ncy * wc / 2);
    g.curveTo(bx - nbx * wb / 2, by - nby * wb / 2, ax - nax * wa / 2, ay - nay * wa / 2);
    g.closePath();
}

// A boy's face: as round as the fairies' at the top, a softly square jaw.
void headPath(rt::Graphics& g) {
    // Traces the outline alone; the caller sets fill and line first. The left half repeats the
    // right with x negated and the order reversed, so a change to one side must be made on the
    // other too.
    const double top = fig::headTop, chin = fig::chin, half = fig::headWidth / 2;
    g.moveTo(0, top);
    // This curve and the next have their control points at x = half on both sides of y -850, which
    // makes the tangent vertical there and leaves no corner at the widest point.
    g.cubicTo(half * 0.62, top, half, top + 58, half, -850);
    g.cubicTo(half, -760, half * 0.9, -716, half * 0.6, -696);
    g.cubicTo(half * 0.4, chin - 2, 40, chin, 0, chin);
    g.cubicTo(-40, chin, -half * 0.4, chin - 2, -half * 0.6, -696);
    g.cubicTo(-half * 0.9, -716, -half, -760, -half, -850);
    g.cubicTo(-half, top + 58, -half * 0.62, top, 0, top);
    g.closePath();
}

// ---- Parts -------------------------------------------------------------------------------

void body(rt::Graphics& g, const Skin& s) {
    // The shadow comes first so that the feet cover it. After that the order is legs, arms with
    // hands, neck, ears and head, each hiding the joint of what was painted before.
    groundShadow(g, 0, 4, 240, 36, 0.22);
    g.lineStyle(3.5, s.line);
    g.beginFill(vertical(s.light, s.shadeTone, -430, 0));
    for (double side : {-1.0, 1.0}) limb(g, side * 44, -430, side * 48, -220, side * 46, -40, 80, 46, 32);
    g.beginFill(vertical(s.light, s.shadeTone, -640, -380));
    for (double side : {-1.0, 1.0}) {
        // The arm ends at (172, -400) and the hand is a circle of radius 26 around (176, -372), so
        // its top at -398 meets the wrist. Move the two together.
        limb(g, side * 96, -636, side * 150, -520, side * 172, -400, 46, 32, 26);
        g.beginFill(vertical(s.light, s.shadeTone, -640, -380));
        g.drawCircle(side * 176, -372, 26);
    }
    // The neck's gradient runs the other way from the limbs': the darker tone is at the top, where
    // the head casts its shade.
    g.beginFill(vertical(s.shadeTone, s.light, -700, -640));
    g.drawPath("M -26 -702 L -28 -646 Q 0 -634 28 -646 L 26 -702 Z");
    g.beginFill(vertical(s.light, s.shadeTone, -840, -760));
    // The ears must be painted before the head, which covers their inner edge.
    for (double side : {-1.0, 1.0}) g.drawEllipse(side * 142 - 20, -838, 40, 62);
    // The middle stop holds the plain light tone until 65 percent of the way down, so the shading
    // gathers at the jaw and not across the eyes.
    g.beginFill(rt::LinearGradient{
        {{0, tint(s.light, 0.3), 1}, {0.65, s.light, 1}, {1, s.shadeTone, 1}}, {0, fig::headTop}, {0, fig::chin}});
    headPath(g);
    g.endFill();
    g.noLine();
    // Cheeks and nose belong to the body and not to the face, because they take their colours from
    // the skin. They therefore change with the body's frame.
    for (double side : {-1.0, 1.0}) {
        g.beginFill(s.cheek, 0.22);
        g.drawEllipse(side * fig::cheekX - 30, fig::cheekY - 18, 60, 36);
    }
    g.endFill();
    g.lineStyle(3, s.line, 0.8);
    g.drawPath("M -10 -770 Q 0 -760 10 -770");
    g.noLine();
    g.beginFill(white, 0.6);
    g.drawEllipse(-4, -788, 9, 6);
    g.endFill();
}

// The iris colour is a base from which the eye derives its lighter rim, darker rim and pupil. A
// mouth value other than 0 or 1 is drawn as the side smile.
struct FaceLook {
    std::uint32_t iris, brow;
    int mouth;  // 0 smile, 1 open grin, 2 side smile
    bool freckles;
    bool wink;
};

// The length is fixed by princeLooks, here and in the other tables: a row too many does not
// compile, but a missing row is filled with zeros, which means black colours and style 0.
constexpr std::array<FaceLook, princeLooks> kFaces{{
    {0x4FB6E8, 0x7A4A2A, 0, false, false},
    {0x6FBF5A, 0x4A2E1E, 1, true, false},
    {0x8A5A3C, 0x2E2030, 2, false, false},
    {0x7B5CD6, 0x8C4A2A, 1, false, true},
    {0x3E9C8C, 0xB7833E, 0, true, false},
}};

// Paints from back to front: white, iris, pupil, highlights. The highlights are offset the same
// way in both eyes, not mirrored, so the light seems to come from one side.
void eye(rt::Graphics& g, double cx, const FaceLook& f) {
    const double cy = fig::eyeY;
    g.lineStyle(3.5, plum);
    g.beginFill(white);
    g.drawEllipse(cx - fig::eyeWidth / 2, cy - fig::eyeHeight / 2, fig::eyeWidth, fig::eyeHeight);
    g.noLine();
    g.beginFill(radial(tint(f.iris, 0.45), shade(f.iris, 0.35), cx, cy + 6, 26));
    g.drawEllipse(cx - 22, cy - 22, 44, 50);
    g.beginFill(shade(f.iris, 0.7));
    g.drawEllipse(cx - 11, cy - 8, 22, 26);
    g.beginFill(white);
    g.drawCircle(cx + 8, cy - 10, 8);
    g.drawCircle(cx - 8, cy + 12, 4);
    g.endFill();
}

void face(rt::Graphics& g, const FaceLook& f) {
    eye(g, -fig::eyeX, f);
    // The wink replaces the eye at positive x with an arc that rises from -812 to -823 at its
    // middle, half the way to its control point. Its heights are literals, so they do not follow
    // eyeY as the open eye does.
    if (f.wink) {
        g.lineStyle(5, plum);
        g.drawPath("M " + num(fig::eyeX - 28) + " -812 Q " + num(fig::eyeX) + " -834 " + num(fig::eyeX + 28) + " -812");
        g.noLine();
    } else {
        eye(g, fig::eyeX, f);
    }
    g.lineStyle(8, f.brow);
    // Multiplying x by s mirrors the brow: the inner end lies 28 from the centre line and the
    // outer end 86.
    for (double s : {-1.0, 1.0})
        g.drawPath("M " + num(s * 28) + " -870 Q " + num(s * 56) + " -884 " + num(s * 86) + " -872");
    g.noLine();
    if (f.freckles) {
        // The face is not given the skin, so the freckles use one fixed brown, and its partial
        // opacity lets the tone underneath come through.
        g.beginFill(0xB9785E, 0.6);
        for (double s : {-1.0, 1.0})
            for (auto [x, y] : {std::pair{72.0, -770.0}, {86.0, -764.0}, {96.0, -774.0}, {80.0, -780.0}})
                g.drawCircle(s * x, y, 2.6);
        g.endFill();
    }
    // This line style serves all three mouths. The open grin drops it before the teeth, which
    // would otherwise get an outline too.
    g.lineStyle(4, 0x9C4A5A);
    if (f.mouth == 0) {
        g.drawPath("M -26 -734 Q 0 -708 26 -734");
    } else if (f.mouth == 1) {
        g.beginFill(vertical(0xB0485E, 0xE0708A, -738, -708));
        g.drawPath("M -28 -736 Q 0 -730 28 -736 Q 18 -704 0 -704 Q -18 -704 -28 -736 Z");
        g.endFill();
        g.noLine();
        g.beginFill(white);
        g.drawRoundRect(-16, -735, 32, 8, 4);
        g.endFill();
    } else {
        g.drawPath("M -22 -728 Q 4 -716 28 -738");
    }
    g.noLine();
}

// The flags can be combined, as the fourth outfit does with epaulettes and sash. Trim colours the
// boot tops, the neckline, and the vest or sash where there is one.
struct Outfit {
    std::uint32_t tunic, trousers, boots, trim;
    bool epaulettes, sash, vest;
};

constexpr std::uint32_t gold = mix(lemon, apricot, 0.35);

constexpr std::array<Outfit, princeLooks> kOutfits{{
    {lagoon, 0xFFF6EC, violet, gold, true, false, false},
    {leaf, 0x8C6A4A, 0x7A4A2A, lemon, false, false, true},
    {lilac, 0x5E4A9A, plum, white, false, true, false},
    {raspberry, 0xFFF6EC, 0x6B3B7A, gold, true, true, false},
    {apricot, mix(sky, violet, 0.4), 0x5A3421, mint, false, false, true},
}};

void clothes(rt::Graphics& g, const Outfit& o) {
    // Trousers and boots.
    g.lineStyle(4, shade(o.trousers, 0.4));
    // Clothes are painted from the legs up so that each piece covers the edge of the last: boots
    // start at -130 over trousers that end at -70, and the tunic reaches below the trouser top at
    // -440.
    g.beginFill(vertical(tint(o.trousers, 0.2), o.trousers, -440, -60));
    g.drawPath(
        "M -86 -440 L 86 -440 Q 92 -250 78 -70 L 14 -70 L 6 -300 L -6 -300 L -14 -70 L -78 -70 Q -92 -250 -86 "
        "-440 Z");
    g.lineStyle(4, shade(o.boots, 0.45));
    g.beginFill(vertical(tint(o.boots, 0.3), o.boots, -130, 6));
    // Mirroring by s turns both toes outwards, from 14 beside the centre line to about 100 at the
    // tip.
    for (double s : {-1.0, 1.0})
        g.drawPath("M " + num(s * 14) + " -130 L " + num(s * 76) + " -130 L " + num(s * 80) + " -30 Q " + num(s * 100) +
                   " -20 " + num(s * 96) + " 6 L " + num(s * 12) + " 6 Z");
    g.endFill();
    g.lineStyle(3, o.trim);
    for (double s : {-1.0, 1.0}) g.drawPath("M " + num(s * 14) + " -118 L " + num(s * 78) + " -118");
    // The tunic, with short puffed sleeves.
    g.lineStyle(4, shade(o.tunic, 0.45));
    g.beginFill(vertical(tint(o.tunic, 0.4), o.tunic, -660, -380));
    g.drawPath(
        "M -36 -668 Q 0 -640 36 -668 L 100 -650 Q 128 -640 132 -604 L 120 -566 Q 104 -570 94 -578 Q 92 -500 100 -380 "
        "Q 0 -360 -100 -380 Q -92 -500 -94 -578 Q -104 -570 -120 -566 L -132 -604 Q -128 -640 -100 -650 Z");
    g.endFill();
    if (o.vest) {
        g.lineStyle(3.5, shade(o.trim, 0.5));
        g.beginFill(vertical(tint(o.trim, 0.2), shade(o.trim, 0.15), -650, -390));
        // The two panels leave a strip of tunic between them, 16 wide at -520 and 28 at the hem.
        // The second path is the first with x negated.
        g.drawPath("M -36 -664 L -8 -520 L -14 -384 L -98 -384 Q -92 -500 -94 -578 L -98 -648 Z");
        g.drawPath("M 36 -664 L 8 -520 L 14 -384 L 98 -384 Q 92 -500 94 -578 L 98 -648 Z");
        g.endFill();
    }
    // Belt with a buckle.
    g.lineStyle(3, shade(o.boots, 0.4));
    // Painted after the vest, so the belt closes over it. Belt and buckle share the centre height
    // -439: -452 + 13 and -458 + 19.
    g.beginFill(o.boots);
    g.drawRect(-98, -452, 196, 26);
    g.lineStyle(3, shade(gold, 0.5));
    g.beginFill(gold);
    g.drawRoundRect(-18, -458, 36, 38, 8);
    g.endFill();
    if (o.sash) {
        g.lineStyle(3, shade(o.trim, 0.4));
        g.beginFill(o.trim, 0.95);
        // The sash runs from one shoulder to just above the belt. The star at (6, -556) sits near
        // the middle of the band, so it has to move if the band does.
        g.drawPath("M -92 -640 L -64 -652 L 96 -470 L 70 -458 Z");
        g.endFill();
        g.noLine();
        g.lineStyle(2, shade(lemon, 0.5));
        g.beginFill(lemon);
        starPath(g, 6, -556, 5, 20, 9);
        g.endFill();
    } else if (!o.vest) {
        // Buttons appear just on a plain tunic, since sash or vest would cross them. The lowest
        // ends at -512, clear of the buckle, which starts at -458.
        g.lineStyle(2, shade(gold, 0.5));
        g.beginFill(gold);
        for (double y : {-620.0, -570.0, -520.0}) g.drawCircle(0, y, 8);
        g.endFill();
    }
    if (o.epaulettes) {
        // Golden fringes on the shoulders, like a prince in a storybook.
        g.lineStyle(3, shade(gold, 0.5));
        g.beginFill(vertical(tint(gold, 0.5), gold, -660, -620));
        for (double s : {-1.0, 1.0}) g.drawEllipse(s * 104 - 30, -662, 60, 30);
        g.endFill();
        g.lineStyle(3, gold);
        // Five strands a side, at 82, 93, 104, 115 and 126, centred on the epaulette at 104. They
        // start at -636, close to its lower edge, so that they seem to hang from it.
        for (double s : {-1.0, 1.0})
            for (double x = 82; x <= 126; x += 11) g.drawPath("M " + num(s * x) + " -636 L " + num(s * x) + " -614");
    }
    // Traces the tunic's neckline again in the trim colour, over anything painted since. The curve
    // must stay identical to the top of the tunic path.
    g.lineStyle(2, o.trim, 0.9);
    g.drawPath("M -36 -668 Q 0 -640 36 -668");
    g.noLine();
    shine(g, -50, -600, 30, 44, 0.3);
}

struct HairLook {
    std::uint32_t tone;
    int style;  // 0 tousled, 1 side swoop, 2 curls, 3 spikes, 4 to the ears
};

constexpr std::array<HairLook, princeLooks> kHair{{
    {0x8A5230, 0},
    {0xF2C14E, 1},
    {0x2E2A4A, 2},
    {0xD9663A, 3},
    {0xB99CFF, 4},
}};

// Line and fill are set once before the switch for the styles drawn as a single path; the curls
// pass the same colours to blob themselves. The gradient starts 40 above the head because hair
// stands higher than the skull.
void hair(rt::Graphics& g, const HairLook& h) {
    const double top = fig::headTop;
    g.lineStyle(4.5, shade(h.tone, 0.5));
    g.beginFill(vertical(tint(h.tone, 0.35), h.tone, top - 40, -780));
    switch (h.style) {
        case 0:
            g.drawPath(
                "M -146 -820 Q -160 -960 -60 -1000 Q 0 -1030 70 -1004 Q 160 -970 148 -820 Q 130 -880 90 -900 Q "
                "70 -870 30 -880 Q 10 -850 -30 -880 Q -70 -860 -90 -900 Q -130 -880 -146 -820 Z");
            break;
        case 1:
            g.drawPath(
                "M -146 -800 Q -170 -980 -20 -1010 Q 130 -1030 156 -880 Q 160 -830 146 -800 Q 120 -900 40 -890 Q "
                "-60 -880 -120 -840 Q -136 -820 -146 -800 Z");
            break;
        case 2: {
            std::vector<Circle> curls;
            for (int i = 0; i <= 8; ++i) {
                // Angles from pi to 2 pi trace the upper half of the head, as y grows downwards: i
                // = 0 gives (-150, -850), i = 4 gives (0, -990) and i = 8 gives (150, -850).
                // Neighbours lie less than 60 apart, so circles of radius 44 overlap without gaps.
                double a = M_PI * (1 + i / 8.0);
                curls.push_back({150 * std::cos(a), -850 + 140 * std::sin(a), 44});
            }
            // A larger circle fills the space inside the arc of curls, on top of the head.
            curls.push_back({0, -960, 60});
            blob(g, curls, vertical(tint(h.tone, 0.35), h.tone, top - 40, -780), shade(h.tone, 0.5), 4.5);
            g.lineStyle(4.5, shade(h.tone, 0.5));
            break;
        }
        case 3:
            g.drawPath(
                "M -146 -830 L -170 -930 L -110 -940 L -100 -1030 L -30 -990 L 10 -1060 L 50 -990 L 120 -1030 L "
                "112 -940 L 172 -930 L 148 -830 Q 100 -900 0 -898 Q -100 -900 -146 -830 Z");
            break;
        default:
            g.drawPath(
                "M -152 -700 Q -190 -980 0 -1010 Q 190 -980 152 -700 Q 134 -700 128 -760 Q 120 -880 40 -890 Q "
                "0 -860 -40 -890 Q -120 -880 -128 -760 Q -134 -700 -152 -700 Z");
            break;
    }
    g.endFill();
    g.noLine();
    shine(g, -50, -960, 46, 18, 0.45);
}

// Metal is the main colour whatever the style, so it also tints the leaves of the wreath and the
// petals of the flower crown.
struct CrownLook {
    std::uint32_t metal, gem;
    int style;  // 0 crown, 1 circlet with a star, 2 leaf wreath, 3 flower crown, 4 crystal crown
};

constexpr std::array<CrownLook, princeLooks> kCrowns{{
    {gold, raspberry, 0},
    {0xDDE6F5, lagoon, 1},
    {leaf, lemon, 2},
    {rose, white, 3},
    {lavender, mint, 4},
}};

void crown(rt::Graphics& g, const CrownLook& c) {
    // The lower edge of the upright crowns, a little above the head. Subtracting from base goes
    // up, adding goes down onto the forehead.
    const double base = fig::headTop - 8;
    g.lineStyle(4, shade(c.metal, 0.5));
    switch (c.style) {
        case 0:
            g.beginFill(vertical(tint(c.metal, 0.5), c.metal, base - 90, base));
            g.drawPath("M -80 " + num(base) + " L -92 " + num(base - 80) + " L -46 " + num(base - 40) + " L 0 " +
                       num(base - 96) + " L 46 " + num(base - 40) + " L 92 " + num(base - 80) + " L 80 " + num(base) +
                       " Z");
            g.endFill();
            g.beginFill(c.gem);
            // The gems reach from base - 27 to base - 9, which keeps them below the notches at
            // base - 40.
            for (double x : {-46.0, 0.0, 46.0}) g.drawCircle(x, base - 18, 9);
            g.endFill();
            break;
        case 1:
            g.noLine();
            g.lineStyle(10, c.metal);
            // The band's middle rises halfway to its control point, to base + 15, and the star is
            // centred just above that.
            g.drawPath("M -130 " + num(base + 60) + " Q 0 " + num(base - 30) + " 130 " + num(base + 60));
            g.lineStyle(4, shade(lemon, 0.5));
            g.beginFill(lemon);
            starPath(g, 0, base - 20, 5, 34, 15);
            g.endFill();
            break;
        case 2:
            for (int i = 0; i < 7; ++i) {
                // Start and step are chosen so the leaves are symmetric: i = 3 gives 1.5 pi, the
                // top of the head, and the ends are 1.08 and 1.92 pi. With another count n, the
                // step must be (3 - 2 * 1.08) / (n - 1).
                double a = M_PI * (1.08 + i * 0.14);
                double x = 150 * std::cos(a), y = -850 + 150 * std::sin(a);
                g.beginFill(vertical(tint(c.metal, 0.4), c.metal, y - 30, y + 30));
                g.drawEllipse(x - 26, y - 16, 52, 32);
            }
            g.endFill();
            g.noLine();
            g.beginFill(c.gem);
            for (double x : {-60.0, 60.0}) g.drawCircle(x, base + 22, 8);
            g.endFill();
            break;
        case 3:
            for (int i = 0; i < 5; ++i) {
                // Symmetric in the same way, from 1.15 to 1.85 pi with i = 2 at the top. Five
                // flowers alternate so that both ends and the middle are lemon.
                double a = M_PI * (1.15 + i * 0.175);
                flower(g, 150 * std::cos(a), -850 + 152 * std::sin(a), 24, i % 2 ? c.metal : lemon);
            }
            break;
        default:
            g.beginFill(rt::LinearGradient{{{0, white, 0.95}, {1, c.metal, 0.9}}, {0, base - 110}, {0, base}});
            g.drawPath("M -70 " + num(base) + " L -60 " + num(base - 60) + " L -30 " + num(base - 30) + " L 0 " +
                       num(base - 110) + " L 30 " + num(base - 30) + " L 60 " + num(base - 60) + " L 70 " + num(base) +
                       " Z");
            g.endFill();
            g.beginFill(c.gem);
            starPath(g, 0, base - 30, 4, 14, 6);
            g.endFill();
            break;
    }
    g.noLine();
    shine(g, -24, base - 40, 14, 10, 0.6);
}

struct WingLook {
    std::uint32_t tone, edge;
    int style;  // 0 butterfly, 1 dragonfly, 2 leaf, 3 feather, 4 crystal
};

constexpr std::array<WingLook, princeLooks> kWings{{
    {sky, lagoon, 0},
    {mint, 0x3E9C8C, 1},
    {leaf, 0x5E9A3A, 2},
    {lemon, apricot, 3},
    {lavender, violet, 4},
}};

// Each style describes one side, relative to the wing root, and the loop draws it twice. The wings
// start 10 from the centre line, where the body later covers their roots.
void wings(rt::Graphics& g, const WingLook& w) {
    const double ry = fig::wingRoot.y;
    // One translucent tint, no gradient: his wings flap, so they are filled again on every
    // frame, and a gradient across wings this large costs more than the rest of the scene.
    auto fill = [&] { g.beginFill(tint(w.tone, 0.3), 0.85); };
    g.lineStyle(4, w.edge);
    for (double s : {-1.0, 1.0}) {
        // X mirrors and Y shifts, both returning text for the path: with s = -1, X(80) is
        // "-80.000000". A coordinate written without them would land on the same side twice or
        // ignore the root.
        auto X = [s](double x) { return num(s * x); };
        auto Y = [ry](double y) { return num(ry + y); };
        switch (w.style) {
            case 0:
                fill();
                g.drawPath("M " + X(10) + " " + Y(-10) + " C " + X(80) + " " + Y(-300) + " " + X(330) + " " + Y(-400) +
                           " " + X(360) + " " + Y(-260) + " C " + X(380) + " " + Y(-140) + " " + X(260) + " " + Y(-30) +
                           " " + X(10) + " " + Y(10) + " Z");
                fill();
                g.drawPath("M " + X(10) + " " + Y(10) + " C " + X(210) + " " + Y(20) + " " + X(280) + " " + Y(160) +
                           " " + X(220) + " " + Y(230) + " C " + X(160) + " " + Y(280) + " " + X(60) + " " + Y(200) +
                           " " + X(10) + " " + Y(30) + " Z");
                break;
            case 1:
                fill();
                g.drawPath("M " + X(10) + " " + Y(-20) + " C " + X(130) + " " + Y(-190) + " " + X(370) + " " + Y(-270) +
                           " " + X(380) + " " + Y(-200) + " C " + X(390) + " " + Y(-140) + " " + X(200) + " " + Y(-50) +
                           " " + X(10) + " " + Y(0) + " Z");
                fill();
                g.drawPath("M " + X(10) + " " + Y(6) + " C " + X(160) + " " + Y(-10) + " " + X(350) + " " + Y(70) +
                           " " + X(330) + " " + Y(130) + " C " + X(310) + " " + Y(180) + " " + X(140) + " " + Y(100) +
                           " " + X(10) + " " + Y(26) + " Z");
                break;
            case 2:
                fill();
                g.drawPath("M " + X(10) + " " + Y(0) + " Q " + X(120) + " " + Y(-320) + " " + X(340) + " " + Y(-300) +
                           " Q " + X(320) + " " + Y(-60) + " " + X(10) + " " + Y(0) + " Z");
                fill();
                g.drawPath("M " + X(10) + " " + Y(10) + " Q " + X(260) + " " + Y(20) + " " + X(280) + " " + Y(200) +
                           " Q " + X(90) + " " + Y(190) + " " + X(10) + " " + Y(10) + " Z");
                break;
            case 3:
                for (int i = 0; i < 4; ++i) {
                    // Feathers get shorter and lower from the top one down: i = 0 has length 360
                    // and tip height -260, i = 3 has 210 and 10. Their roots step down by 14, so
                    // they fan out and overlap.
                    double len = 360 - i * 50, lift = -260 + i * 90;
                    fill();
                    g.drawPath("M " + X(10) + " " + Y(-10 + i * 14) + " Q " + X(len * 0.6) + " " + Y(lift - 40) + " " +
                               X(len) + " " + Y(lift) + " Q " + X(len * 0.6) + " " + Y(lift + 60) + " " + X(10) + " " +
                               Y(10 + i * 14) + " Z");
                }
                break;
            default:
                fill();
                g.drawPath("M " + X(10) + " " + Y(-10) + " L " + X(140) + " " + Y(-280) + " L " + X(280) + " " +
                           Y(-320) + " L " + X(300) + " " + Y(-150) + " L " + X(10) + " " + Y(10) + " Z");
                fill();
                g.drawPath("M " + X(10) + " " + Y(12) + " L " + X(230) + " " + Y(80) + " L " + X(220) + " " + Y(220) +
                           " L " + X(10) + " " + Y(34) + " Z");
                break;
        }
    }
    g.endFill();
    g.noLine();
    g.beginFill(white, 0.8);
    // These sparkles stand at the same places for all styles, so a new wing shape should reach
    // beneath them.
    for (double s : {-1.0, 1.0}) {
        twinklePath(g, s * 250, ry - 200, 16);
        g.drawCircle(s * 160, ry + 120, 9);
    }
    g.endFill();
}

// One clip per part: look k on frame k, and the first look again on the last frame,
// which the game never picks.
template <class Look>
void part(rt::Clip& c, const std::array<Look, princeLooks>& looks,
          std::function<void(rt::Graphics&, const Look&)> draw) {
    // Frames count from 1 and the table from 0. With five looks, frame 3 takes index 2, and frame
    // 6 takes 5 % 5 = 0, the first look again.
    c.setTotalFrames(princePartFrames);
    for (int f = 1; f <= princePartFrames; ++f) {
        auto s = makeShape();
        draw(s->graphics(), looks[(f - 1) % princeLooks]);
        // First and last frame are both f, so exactly one look is present at a time.
        c.addFrameChild(s, f, f);
    }
    // Holds the clip on its first look; a part is a set of choices and not an animation to be
    // played.
    c.stopAt(1);
}

void prince(rt::Clip& c) {
    // The order of this list is the painting order: wings behind the body, hair over the face,
    // crown over the hair. All six sit at (0, 0) because their drawings already share the figure's
    // coordinates. The second string names the placed clip, the first must match a symbol
    // registered below.
    for (auto [symbol, name] : {std::pair{"princeWings", "wings"},
                                {"princeBody", "body"},
                                {"princeClothes", "clothes"},
                                {"princeFace", "face"},
                                {"princeHair", "hair"},
                                {"princeCrown", "crown"}})
        placeSymbol(c, symbol, name, 0, 0);
}

}  // namespace

void registerPrinceArt(rt::Library& lib) {
    // The look type is written out because it cannot be deduced from a plain function passed where
    // a std::function is expected. Once it is given, the function converts.
    lib.defineArt("princeWings", [](rt::Clip& c) { part<WingLook>(c, kWings, wings); });
    lib.defineArt("princeBody", [](rt::Clip& c) { part<Skin>(c, kSkins, body); });
    lib.defineArt("princeClothes", [](rt::Clip& c) { part<Outfit>(c, kOutfits, clothes); });
    lib.defineArt("princeFace", [](rt::Clip& c) { part<FaceLook>(c, kFaces, face); });
    lib.defineArt("princeHair", [](rt::Clip& c) { part<HairLook>(c, kHair, hair); });
    lib.defineArt("princeCrown", [](rt::Clip& c) { part<CrownLook>(c, kCrowns, crown); });
    lib.defineArt("photoPrince", prince);
}

}  // namespace art
