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

void gem(rt::Graphics& g, double x, double y, double r, std::uint32_t c) {
    g.lineStyle(2, shade(c, 0.5));
    g.beginFill(radial(tint(c, 0.6), c, x - r * 0.3, y - r * 0.3, r * 1.2));
    g.drawCircle(x, y, r);
    g.noLine();
    g.beginFill(white, 0.8);
    g.drawCircle(x - r * 0.35, y - r * 0.35, r * 0.3);
    g.endFill();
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
    g.beginFill(
        rt::RadialGradient{{{0, t.light, 0.8}, {1, t.light, 0}}, {cx, top + r * 0.7}, r * 0.8, {cx, top + r * 0.5}});
    g.drawCircle(cx, top + r * 0.7, r * 0.8);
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

// ---------------------------------------------------------------- tiaras

void tiaraHeart(rt::Graphics& g) {
    g.lineStyle(3.5, goldLine);
    fillV(g, tint(gold, 0.5), gold, -1040, -985);
    g.drawPath(
        "M -92 -990 Q -60 -1012 -40 -1008 L -30 -1036 L -12 -1014 L 0 -1056 L 12 -1014 L 30 -1036 "
        "L 40 -1008 Q 60 -1012 92 -990 Q 0 -1010 -92 -990 Z");
    g.endFill();
    g.lineStyle(3, shade(raspberry, 0.4));
    g.beginFill(vertical(tint(rose, 0.4), raspberry, -1040, -1008));
    heartPath(g, 0, -1022, 26);
    g.endFill();
    gem(g, -30, -1030, 5, lavender);
    gem(g, 30, -1030, 5, lavender);
}

void tiaraFlowers(rt::Graphics& g) {
    g.lineStyle(4, shade(leaf, 0.4));
    g.drawPath("M -140 -940 Q -80 -1030 0 -1034 Q 80 -1030 140 -940");
    g.noLine();
    for (auto [x, y, c] : {std::tuple{-130.0, -948.0, lemon},
                           {-100.0, -998.0, rose},
                           {-52.0, -1026.0, white},
                           {0.0, -1036.0, lemon},
                           {52.0, -1026.0, white},
                           {100.0, -998.0, rose},
                           {130.0, -948.0, lemon}}) {
        g.lineStyle(2, shade(leaf, 0.3));
        g.beginFill(leaf);
        g.drawEllipse(x - 18, y - 4, 16, 9);
        g.endFill();
        flower(g, x, y, 15, c);
    }
}

void tiaraCrystal(rt::Graphics& g) {
    g.lineStyle(3.5, shade(violet, 0.3));
    g.beginFill(rt::LinearGradient{{{0, white, 0.95}, {0.5, lavender, 0.95}, {1, lilac, 0.95}}, {0, -1110}, {0, -985}});
    g.drawPath(
        "M -96 -984 L -82 -1030 L -56 -1006 L -34 -1066 L -14 -1012 L 0 -1096 L 14 -1012 L 34 -1066 L 56 -1006 "
        "L 82 -1030 L 96 -984 Q 0 -1004 -96 -984 Z");
    g.endFill();
    g.lineStyle(1.5, white, 0.8);
    g.drawPath("M 0 -1090 L 0 -1014 M -34 -1060 L -30 -1010 M 34 -1060 L 30 -1010");
    g.noLine();
    g.lineStyle(2, shade(lemon, 0.4));
    g.beginFill(lemon);
    starPath(g, 0, -1112, 5, 18, 8);
    g.endFill();
    gem(g, 0, -1000, 9, violet);
    gem(g, -52, -996, 6, lagoon);
    gem(g, 52, -996, 6, lagoon);
}

// ---------------------------------------------------------------- earrings

void earringsHearts(rt::Graphics& g) {
    mirrored([&](double s) {
        double x = s * fig::earX + s * 6, y = fig::earlobeY;
        g.lineStyle(2.5, goldLine);
        g.moveTo(x, y);
        g.lineTo(x, y + 16);
        g.beginFill(gold);
        g.drawCircle(x, y, 5);
        g.lineStyle(2.5, shade(raspberry, 0.4));
        g.beginFill(vertical(tint(rose, 0.4), raspberry, y + 14, y + 40));
        heartPath(g, x, y + 28, 24);
        g.endFill();
        g.noLine();
        g.beginFill(white, 0.7);
        g.drawCircle(x - 5, y + 23, 3);
        g.endFill();
    });
}

void earringsHoops(rt::Graphics& g) {
    mirrored([&](double s) {
        double x = s * fig::earX + s * 4, y = fig::earlobeY;
        g.lineStyle(5, goldLine);
        g.drawEllipse(x - 16, y, 32, 38);
        g.lineStyle(2.5, gold);
        g.drawEllipse(x - 16, y, 32, 38);
        g.noLine();
        gem(g, x, y + 38, 7, mint);
    });
}

void earringsStars(rt::Graphics& g) {
    mirrored([&](double s) {
        double x = s * fig::earX + s * 6, y = fig::earlobeY;
        g.lineStyle(2, shade(lemon, 0.45));
        g.beginFill(lemon);
        starPath(g, x, y, 5, 12, 5);
        g.endFill();
        g.lineStyle(2, goldLine);
        g.moveTo(x, y + 8);
        g.lineTo(x, y + 24);
        g.lineStyle(2.5, shade(lilac, 0.45));
        g.beginFill(rt::LinearGradient{{{0, white, 1}, {1, lilac, 1}}, {x, y + 22}, {x, y + 52}});
        g.drawPath("M " + std::to_string(x) + " " + std::to_string(y + 22) + " l 9 14 l -9 18 l -9 -18 Z");
        g.endFill();
        g.noLine();
    });
}

// ---------------------------------------------------------------- clothes

// Vivuva's gloves: short white lace with a rose bow at each wrist.
void glovesLace(rt::Graphics& g) {
    mirrored([&](double s) {
        g.lineStyle(3.5, shade(lavender, 0.45));
        fillV(g, white, tint(lavender, 0.5), -420, -346);
        g.moveTo(s * 148, -420);
        g.cubicTo(s * 146, -380, s * 156, -346, s * 174, -346);
        g.cubicTo(s * 192, -346, s * 196, -380, s * 188, -424);
        g.closePath();
        g.moveTo(s * 156, -394);
        g.cubicTo(s * 144, -386, s * 142, -372, s * 150, -366);
        g.cubicTo(s * 158, -364, s * 162, -378, s * 164, -386);
        g.closePath();
        g.endFill();
        g.lineStyle(1.5, shade(lavender, 0.4), 0.6);
        g.drawPath(s < 0 ? "M -150 -404 Q -168 -398 -188 -408" : "M 150 -404 Q 168 -398 188 -408");
        g.lineStyle(2.5, shade(raspberry, 0.35));
        g.beginFill(rose);
        double bx = s * 168, by = -418;
        g.moveTo(bx, by);
        g.curveTo(bx - 16, by - 14, bx - 18, by + 2);
        g.curveTo(bx - 10, by + 10, bx, by);
        g.curveTo(bx + 16, by - 14, bx + 18, by + 2);
        g.curveTo(bx + 10, by + 10, bx, by);
        g.endFill();
        g.noLine();
    });
}

// ---------------------------------------------------------------- shoes

void shoeSole(rt::Graphics& g, double s, std::uint32_t light, std::uint32_t base, std::uint32_t line, double top) {
    g.lineStyle(3.5, line);
    fillV(g, light, base, top, 6);
    g.moveTo(s * 24, top);
    g.cubicTo(s * 18, -10, s * 26, 8, s * 50, 8);
    g.cubicTo(s * 76, 8, s * 84, -4, s * 72, -18);
    g.cubicTo(s * 64, -26, s * 60, top + 6, s * 58, top);
    g.closePath();
    g.endFill();
}

void shoesBallet(rt::Graphics& g) {
    mirrored([&](double s) {
        shoeSole(g, s, tint(rose, 0.4), rose, shade(raspberry, 0.4), -30);
        g.lineStyle(2.5, shade(raspberry, 0.4));
        g.beginFill(blush);
        g.drawEllipse(s * 48 - 9, -20, 18, 12);
        g.endFill();
        g.lineStyle(2, shade(raspberry, 0.4));
        g.drawPath(s < 0 ? "M -30 -30 L -34 -60 M -56 -30 L -50 -60" : "M 30 -30 L 34 -60 M 56 -30 L 50 -60");
        g.noLine();
        shine(g, s * 40, -12, 14, 6, 0.5);
    });
}

void shoesBoots(rt::Graphics& g) {
    mirrored([&](double s) {
        g.lineStyle(3.5, shade(leaf, 0.5));
        fillV(g, tint(mint, 0.3), mix(mint, leaf, 0.5), -110, 6);
        g.moveTo(s * 22, -110);
        g.lineTo(s * 24, -20);
        g.cubicTo(s * 20, -6, s * 28, 8, s * 50, 8);
        g.cubicTo(s * 78, 8, s * 86, -6, s * 72, -20);
        g.cubicTo(s * 62, -30, s * 58, -60, s * 60, -110);
        g.cubicTo(s * 48, -116, s * 34, -116, s * 22, -110);
        g.closePath();
        g.endFill();
        // A folded cuff with a leaf.
        g.beginFill(tint(lemon, 0.3));
        g.drawRoundRect(s * 41 - 22, -118, 44, 20, 10);
        g.endFill();
        g.lineStyle(2, shade(leaf, 0.45));
        g.beginFill(leaf);
        g.drawEllipse(s * 48 - 8, -112, 18, 9);
        g.endFill();
        g.lineStyle(2, shade(leaf, 0.5), 0.6);
        g.drawPath(s < 0 ? "M -32 -80 L -50 -74 M -32 -60 L -50 -54" : "M 32 -80 L 50 -74 M 32 -60 L 50 -54");
        g.noLine();
        shine(g, s * 36, -70, 8, 24, 0.35);
    });
}

void shoesCrystal(rt::Graphics& g) {
    mirrored([&](double s) {
        shoeSole(g, s, white, lavender, shade(violet, 0.35), -34);
        g.lineStyle(3, shade(violet, 0.35));
        g.drawPath(s < 0 ? "M -26 -34 Q -42 -44 -58 -34" : "M 26 -34 Q 42 -44 58 -34");
        g.noLine();
        gem(g, s * 50, -18, 7, lilac);
        g.beginFill(white, 0.9);
        twinklePath(g, s * 30, -12, 6);
        g.endFill();
    });
}

void defineIfMissing(rt::Library& lib, const std::string& name, std::function<void(rt::Graphics&)> draw) {
    if (lib.has(name)) return;
    lib.defineArt(name, [draw = std::move(draw)](rt::Clip& c) {
        auto s = makeShape();
        draw(s->graphics());
        c.addChild(s);
    });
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

void registerDefaultLookArt(rt::Library& lib) {
    defineIfMissing(lib, "eyebrows14", [](rt::Graphics& g) { drawDefaultBrows(g, 1); });
    defineIfMissing(lib, "eyebrows13", [](rt::Graphics& g) { drawDefaultBrows(g, 2); });
    defineIfMissing(lib, "tiara5", tiaraHeart);
    defineIfMissing(lib, "tiara13", tiaraFlowers);
    defineIfMissing(lib, "tiara28", tiaraCrystal);
    defineIfMissing(lib, "earrings11", earringsHearts);
    defineIfMissing(lib, "earrings27", earringsHoops);
    defineIfMissing(lib, "earrings10", earringsStars);
    defineIfMissing(lib, "manusi10", glovesLace);
    defineIfMissing(lib, "shoes1", shoesBallet);
    defineIfMissing(lib, "shoes2", shoesBoots);
    defineIfMissing(lib, "shoes3", shoesCrystal);
    defineIfMissing(lib, "wings32", [](rt::Graphics& g) { drawFairyWings(g, 1); });
    defineIfMissing(lib, "wings29", [](rt::Graphics& g) { drawFairyWings(g, 2); });
    defineIfMissing(lib, "wings22", [](rt::Graphics& g) { drawFairyWings(g, 3); });
}

}  // namespace art
