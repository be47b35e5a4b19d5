#include "art/EyeArt.h"

#include <array>
#include <cmath>
#include <string>

#include "art/Draw.h"
#include "art/FairyLooks.h"
#include "art/FigureAnchors.h"
#include "art/Palette.h"

namespace art {

using namespace colour;
namespace fig = figure;

namespace {

enum class Glint { Dots, Star, Heart, Sparkle };
enum class Lid { Soft, Winged, Flicks, Doe };

// One eye variant: the shape of the white, where the outer corner sits, the iris's size and
// colour slot, the highlight and the upper lid's line.
struct EyeStyle {
    double width, height;  // of one eye's white, in figure units
    double lift;           // the outer corner raised (+) or lowered (-)
    double iris;           // iris height as a part of the white's height
    int colourSlot;        // into the iris colours below; 0 is the fairy's own
    Glint glint;
    Lid lid;
};

constexpr std::array<EyeStyle, 12> kStyles{{
    {64, 74, 4, 0.80, 1, Glint::Dots, Lid::Soft},
    {70, 62, 10, 0.78, 2, Glint::Star, Lid::Winged},
    {60, 80, 0, 0.84, 3, Glint::Dots, Lid::Doe},
    {66, 70, 6, 0.82, 0, Glint::Dots, Lid::Flicks},
    {72, 58, 14, 0.76, 4, Glint::Heart, Lid::Winged},
    {62, 76, 2, 0.86, 0, Glint::Sparkle, Lid::Soft},
    {68, 66, -4, 0.80, 5, Glint::Dots, Lid::Doe},
    {58, 82, 6, 0.88, 6, Glint::Star, Lid::Flicks},
    {66, 74, 8, 0.82, 0, Glint::Dots, Lid::Winged},
    {74, 64, 4, 0.74, 7, Glint::Sparkle, Lid::Flicks},
    {64, 70, 12, 0.80, 8, Glint::Heart, Lid::Soft},
    {60, 78, -2, 0.84, 9, Glint::Star, Lid::Doe},
}};

// The fairy's own colour is slot 0, and her default look wears it.
std::uint32_t irisColour(int fairy, int slot) {
    static constexpr std::array<std::uint32_t, 10> kOthers{0,         lagoon, leaf,     violet, 0xC98A3A,
                                                           raspberry, mint,   0x7A5238, lilac,  0x3FA8A0};
    if (slot == 0) return fairyLook(fairy).iris;
    return kOthers[static_cast<std::size_t>(slot) % kOthers.size()];
}

// The white of one eye centred on (cx, cy); `side` is -1 for her right eye (the viewer's
// left), +1 for her left.
void whitePath(rt::Graphics& g, const EyeStyle& e, double cx, double cy, double side) {
    double hw = e.width / 2, hh = e.height / 2;
    double outerX = cx + side * hw, innerX = cx - side * hw;
    double outerY = cy - e.lift * 0.5, innerY = cy + 4;
    g.moveTo(innerX, innerY);
    g.cubicTo(innerX, cy - hh * 1.1, outerX - side * hw * 0.2, cy - hh * 1.15, outerX, outerY);
    g.cubicTo(outerX + side * 2, cy + hh * 0.9, innerX + side * hw * 0.3, cy + hh * 1.05, innerX, innerY);
    g.closePath();
}

void glint(rt::Graphics& g, Glint kind, double x, double y, double r) {
    switch (kind) {
        case Glint::Star: starPath(g, x, y, 5, r * 1.3, r * 0.6); break;
        case Glint::Heart: heartPath(g, x, y, r * 2.2); break;
        case Glint::Sparkle: twinklePath(g, x, y, r * 1.5); break;
        case Glint::Dots: g.drawCircle(x, y, r); break;
    }
}

void addEye(rt::Container& into, int fairy, const EyeStyle& e, double side) {
    const FairyLook& look = fairyLook(fairy);
    const double cx = side * fig::eyeX, cy = fig::eyeY;
    std::uint32_t iris = irisColour(fairy, e.colourSlot);
    std::uint32_t lash = shade(look.hairShade, 0.55);

    auto& white = addShape(into);
    white.lineStyle(2, shade(look.skinLine, 0.2), 0.6);
    white.beginFill(vertical(0xF3EEFF, 0xFFFFFF, cy - e.height / 2, cy + e.height / 2));
    whitePath(white, e, cx, cy, side);
    white.endFill();

    // Iris and pupil, kept inside the white by a mask of the same shape.
    auto irisShape = makeShape();
    auto& ig = irisShape->graphics();
    double ih = e.height * e.iris, iw = ih * 0.82, ix = cx + side * 2, iy = cy + e.height * 0.06;
    ig.lineStyle(2.5, shade(iris, 0.55));
    ig.beginFill(rt::RadialGradient{{{0, tint(iris, 0.45), 1}, {0.6, iris, 1}, {1, shade(iris, 0.45), 1}},
                                    {ix, iy + ih * 0.18},
                                    ih * 0.55,
                                    {ix, iy + ih * 0.25}});
    ig.drawEllipse(ix - iw / 2, iy - ih / 2, iw, ih);
    ig.noLine();
    ig.beginFill(shade(iris, 0.8));
    ig.drawEllipse(ix - iw * 0.24, iy - ih * 0.2, iw * 0.48, ih * 0.5);
    // Two highlights: a big one high on the iris, a small one low on the other side.
    ig.beginFill(0xFFFFFF);
    glint(ig, e.glint, ix - side * iw * 0.2 - iw * 0.05, iy - ih * 0.2, iw * 0.2);
    ig.drawCircle(ix + iw * 0.22, iy + ih * 0.22, iw * 0.08);
    ig.endFill();
    auto mask = makeShape();
    mask->graphics().beginFill(0);
    whitePath(mask->graphics(), e, cx, cy, side);
    mask->graphics().endFill();
    into.addChild(mask);
    irisShape->setMask(mask);
    into.addChild(irisShape);

    // The upper lid: a firm line along the top of the white, heavier toward the outside.
    auto& lid = addShape(into);
    double hw = e.width / 2, hh = e.height / 2;
    double outerX = cx + side * hw, innerX = cx - side * hw, outerY = cy - e.lift * 0.5;
    lid.lineStyle(e.lid == Lid::Soft ? 4.5 : 6, lash);
    lid.moveTo(innerX + side * 2, cy - 2);
    lid.cubicTo(innerX, cy - hh * 1.1, outerX - side * hw * 0.2, cy - hh * 1.15, outerX, outerY);
    switch (e.lid) {
        case Lid::Winged: lid.lineTo(outerX + side * 14, outerY - 12); break;
        case Lid::Flicks:
            lid.moveTo(outerX - side * 4, outerY - 6);
            lid.lineTo(outerX + side * 10, outerY - 16);
            lid.moveTo(outerX - side * 14, outerY - hh * 0.45);
            lid.lineTo(outerX - side * 2, outerY - hh * 0.45 - 14);
            break;
        case Lid::Doe:
            lid.lineStyle(2.5, lash, 0.7);
            lid.moveTo(cx - side * hw * 0.3, cy + hh * 0.98);
            lid.curveTo(cx + side * hw * 0.4, cy + hh * 0.95, outerX - side * 3, outerY + hh * 0.5);
            break;
        case Lid::Soft: break;
    }
    lid.noLine();
}

void addEyesOfStyle(rt::Container& into, int fairy, const EyeStyle& e) {
    addEye(into, fairy, e, -1);
    addEye(into, fairy, e, 1);
}

}  // namespace

int eyeVariantCount() { return static_cast<int>(kStyles.size()); }

void addEyes(rt::Container& into, int fairy, int variant) {
    int i = variant >= 1 && variant <= eyeVariantCount() ? variant - 1 : 0;
    addEyesOfStyle(into, fairy, kStyles[static_cast<std::size_t>(i)]);
}

void addClosedEyes(rt::Container& into, int fairy) {
    const FairyLook& look = fairyLook(fairy);
    auto& g = addShape(into);
    g.lineStyle(5, shade(look.hairShade, 0.55));
    for (double s : {-1.0, 1.0}) {
        double cx = s * fig::eyeX, cy = fig::eyeY + 6;
        g.moveTo(cx - 26, cy - 4);
        g.curveTo(cx, cy + 16, cx + 26, cy - 4);
        g.moveTo(cx + s * 24, cy - 2);
        g.lineTo(cx + s * 34, cy - 10);
    }
    g.noLine();
}

void registerEyeArt(rt::Library& lib) {
    for (int fairy = 1; fairy <= 3; ++fairy)
        for (int v = 1; v <= eyeVariantCount(); ++v)
            lib.defineArt(std::string("eye") + fairyLetter(fairy) + std::to_string(v),
                          [fairy, v](rt::Clip& c) { addEyes(c, fairy, v); });
}

}  // namespace art
