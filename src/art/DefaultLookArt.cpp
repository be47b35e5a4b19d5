#include "art/DefaultLookArt.h"

#include <functional>
#include <string>
#include <vector>

#include "art/Draw.h"
#include "art/FairyArt.h"
#include "art/FairyLooks.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"
#include "art/Scenery.h"

namespace art {

using namespace colour;
namespace fig = figure;

namespace {

constexpr std::uint32_t gold = 0xFFD45A;
constexpr std::uint32_t goldLine = 0xB9822E;

// Draws `side` twice, for her right (s = -1) and left (s = +1).
void mirrored(const std::function<void(double)>& side) {
    side(-1);
    side(1);
}

void fillV(rt::Graphics& g, std::uint32_t top, std::uint32_t bottom, double y0, double y1) {
    g.beginFill(vertical(top, bottom, y0, y1));
}

// ---------------------------------------------------------------- hair

struct HairTone {
    std::uint32_t light, base, line;
};
HairTone hairTone(int fairy) {
    const FairyLook& l = fairyLook(fairy);
    return {tint(l.hair, 0.35), l.hair, shade(l.hairShade, 0.3)};
}

// Overlapping curls as one silhouette: an outline pass (only its rim shows), then the
// fill in flat colour, lit from above by one soft sheen: gradients per curl cost
// several times more to draw, and the curls of a puff hardly show them.
void hairBlob(rt::Graphics& g, const std::vector<Circle>& parts, const HairTone& t, double y0, double /*y1*/) {
    g.lineStyle(8, t.line);
    g.beginFill(t.line);
    for (const auto& p : parts) g.drawCircle(p.x, p.y, p.r);
    g.noLine();
    const std::uint32_t tone = mix(t.base, t.light, 0.25);
    for (const auto& p : parts) {
        g.beginFill(tone);
        g.drawCircle(p.x, p.y, p.r);
    }
    g.endFill();
    // The sheen on the crown of the silhouette.
    double top = y0, cx = 0, r = 0;
    for (const auto& p : parts)
        if (p.y - p.r < top || r == 0) top = p.y - p.r, cx = p.x, r = p.r;
    for (double k : {0.8, 0.55, 0.3}) {
        g.beginFill(t.light, 0.18);
        g.drawEllipse(cx - r * k, top + r * 0.7 - r * k * 0.8, 2 * r * k, 1.6 * r * k);
    }
    g.endFill();
}

void hairShine(rt::Graphics& g, double x, double y, double w, double h) {
    g.beginFill(white, 0.35);
    g.drawEllipse(x - w / 2, y - h / 2, w, h);
    g.endFill();
}

// Vivuva's: long strawberry waves over both shoulders with a fringe swept to one side.
void hairWaves(rt::Graphics& g) {
    HairTone t = hairTone(1);
    g.lineStyle(4, t.line);
    fillV(g, t.light, t.base, -1040, -420);
    g.drawPath(
        "M 0 -1042 C 110 -1044 176 -972 172 -862 C 170 -790 196 -730 204 -660 C 214 -590 188 -548 206 -498 "
        "C 218 -462 196 -432 170 -436 C 178 -462 160 -480 140 -486 C 150 -530 128 -560 128 -600 "
        "C 128 -650 120 -700 116 -760 C 114 -800 122 -836 118 -864 C 100 -905 60 -918 24 -912 "
        "C -30 -904 -80 -876 -118 -858 C -122 -830 -116 -800 -116 -760 C -120 -700 -128 -650 -128 -600 "
        "C -128 -560 -150 -530 -140 -486 C -160 -480 -178 -462 -170 -436 C -196 -432 -218 -462 -206 -498 "
        "C -188 -548 -214 -590 -204 -660 C -196 -730 -170 -790 -172 -862 C -176 -972 -110 -1044 0 -1042 Z");
    // The fringe's sweep and a few waves.
    g.lineStyle(2.5, t.line, 0.7);
    g.drawPath(
        "M -90 -968 Q -10 -960 60 -916 M -40 -1000 Q 50 -990 110 -900 M 150 -760 Q 170 -700 150 -640 "
        "M 170 -600 Q 190 -550 170 -500 M -150 -760 Q -170 -700 -150 -640 M -170 -600 Q -190 -550 -170 -500");
    g.noLine();
    hairShine(g, -50, -1000, 90, 22);
    hairShine(g, 150, -820, 14, 60);
}

// Faylinn's: a high golden ponytail with a mint ribbon and a straight fringe.
void hairPonytail(rt::Graphics& g) {
    HairTone t = hairTone(2);
    g.lineStyle(4, t.line);
    fillV(g, t.light, t.base, -1110, -640);
    // The tail, swinging out to the side and curling at its end.
    g.drawPath(
        "M 70 -1010 C 170 -1080 250 -1030 250 -930 C 252 -840 214 -760 236 -690 C 246 -656 222 -630 196 -646 "
        "C 214 -670 196 -700 188 -740 C 178 -800 206 -880 180 -940 C 166 -980 120 -990 90 -970 Z");
    fillV(g, t.light, t.base, -1040, -740);
    g.drawPath(
        "M 0 -1036 C 104 -1038 160 -978 158 -880 C 158 -830 150 -790 140 -756 C 130 -786 126 -820 124 -856 "
        "C 110 -874 92 -878 80 -872 L 76 -896 L 56 -872 L 40 -900 L 20 -872 L 0 -902 L -20 -872 L -40 -900 "
        "L -56 -872 L -76 -896 L -80 -872 C -92 -878 -110 -874 -124 -856 C -126 -820 -130 -786 -140 -756 "
        "C -150 -790 -158 -830 -158 -880 C -160 -978 -104 -1038 0 -1036 Z");
    g.lineStyle(2.5, t.line, 0.7);
    g.drawPath("M -60 -1010 Q -30 -960 -40 -910 M 40 -1016 Q 50 -960 40 -910 M 210 -960 Q 224 -880 206 -800");
    g.noLine();
    // The ribbon at the root of the tail.
    g.lineStyle(3, shade(mint, 0.5));
    g.beginFill(vertical(tint(mint, 0.4), mint, -1040, -990));
    g.drawPath(
        "M 100 -1012 Q 70 -1050 60 -1010 Q 72 -990 100 -1012 Z M 100 -1012 Q 140 -1046 148 -1004 "
        "Q 130 -990 100 -1012 Z");
    // The knot in a fill of its own, or the even-odd fill would punch it out of the loops.
    g.beginFill(mint);
    g.drawCircle(100, -1012, 10);
    g.endFill();
    g.noLine();
    hairShine(g, -40, -996, 80, 20);
}

// Crysta's: two big curly puffs and a soft curly fringe.
void hairPuffs(rt::Graphics& g) {
    HairTone t = hairTone(3);
    for (double s : {-1.0, 1.0})
        hairBlob(g,
                 {{s * 128, -1000, 62},
                  {s * 172, -970, 44},
                  {s * 96, -1050, 42},
                  {s * 150, -1046, 40},
                  {s * 180, -1010, 36}},
                 t, -1100, -930);
    hairBlob(g,
             {{0, -948, 110},
              {-92, -910, 62},
              {92, -910, 62},
              {-128, -860, 44},
              {128, -860, 44},
              {-138, -816, 32},
              {138, -816, 32}},
             t, -1060, -790);
    // A soft curly fringe over the forehead, one silhouette with scalloped edges.
    hairBlob(g, {{-84, -912, 30}, {-44, -902, 32}, {0, -910, 32}, {44, -902, 32}, {86, -914, 30}, {0, -950, 60}}, t,
             -960, -870);
    g.lineStyle(2.5, tint(t.base, 0.45), 0.8);
    g.drawPath(
        "M -110 -1010 q 10 -10 20 0 M 100 -1040 q 10 -10 20 0 M -30 -1000 q 12 -12 24 0 "
        "M 40 -980 q 10 -10 20 0 M -150 -870 q 8 -8 16 0 M 140 -880 q 8 -8 16 0");
    g.noLine();
    hairShine(g, -130, -1030, 40, 16);
    hairShine(g, 128, -1030, 40, 16);
}

// ---------------------------------------------------------------- brows

void brows(rt::Graphics& g, std::uint32_t colour, double thickness, double arch) {
    g.lineStyle(thickness, colour);
    mirrored([&](double s) {
        double x0 = s * (fig::eyeX - 26), x1 = s * (fig::eyeX + 28);
        g.moveTo(x0, fig::browY + 6);
        g.curveTo(s * (fig::eyeX - 4), fig::browY - arch, x1, fig::browY + 2);
    });
    g.noLine();
}

}  // namespace

void drawDefaultHair(rt::Graphics& g, int fairy) {
    if (fairy == 2)
        hairPonytail(g);
    else if (fairy == 3)
        hairPuffs(g);
    else
        hairWaves(g);
}

void drawDefaultBrows(rt::Graphics& g, int fairy) {
    if (fairy == 1)
        brows(g, 0xB0506E, 6, 12);
    else
        brows(g, 0x6B3A3A, 7, 9);
}

// Every default-look variant now comes from the wardrobe's own tables (art/wardrobe/).
void registerDefaultLookArt(rt::Library&) {}

}  // namespace art
