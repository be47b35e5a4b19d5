/*
 * Builds the display nodes, gradients, paths and shaded volumes from which the art code composes
 * its pictures. The node helpers place a new shape, clip or library symbol and append it to a
 * parent, so the order of calls is the order of layers. The path helpers emit geometry alone: the
 * caller sets line and fill before them and ends the fill after. The volume helpers set their own
 * line and fill, so they replace whatever line style the caller had chosen.
 */
#include "art/Draw.h"

#include <cmath>

#include "art/Palette.h"
#include "runtime/Runtime.h"

namespace art {

std::shared_ptr<rt::Shape> makeShape(double x, double y) {
    auto s = std::make_shared<rt::Shape>();
    s->setPosition(x, y);
    // Scenery never takes the pointer from the buttons placed over it.
    s->setMouseEnabled(false);
    return s;
}

// The local pointer ends with the call, so the returned reference is good only while the parent
// keeps the shape.
rt::Graphics& addShape(rt::Container& parent, double x, double y) {
    auto s = makeShape(x, y);
    parent.addChild(s);
    return s->graphics();
}

std::shared_ptr<rt::Clip> addClip(rt::Container& parent, double x, double y, const std::string& name) {
    auto c = std::make_shared<rt::Clip>();
    c->setPosition(x, y);
    if (!name.empty()) c->setName(name);
    parent.addChild(c);
    return c;
}

std::shared_ptr<rt::Clip> placeSymbol(rt::Container& parent, const std::string& symbol, const std::string& name,
                                      double x, double y, double scale) {
    auto c = rt::library().create(symbol);
    c->setName(name);
    c->setPosition(x, y);
    if (scale != 1) c->setScale(scale);
    parent.addChild(c);
    return c;
}

// The axis runs straight down from y0 to y1 in the shape's own coordinates; x stays 0 because the
// colour changes with y alone.
rt::LinearGradient vertical(std::uint32_t top, std::uint32_t bottom, double y0, double y1) {
    return rt::LinearGradient{{{0, top, 1}, {1, bottom, 1}}, {0, y0}, {0, y1}};
}

rt::RadialGradient radial(std::uint32_t centre, std::uint32_t edge, double cx, double cy, double r) {
    return rt::RadialGradient{{{0, centre, 1}, {1, edge, 1}}, {cx, cy}, r, {cx, cy}};
}

// Tips and notches alternate at equal angles. Five points give ten corners 36 degrees apart: tips
// at -90, -18, 54 and so on, notches halfway between. As y grows downward, -90 points up.
void starPath(rt::Graphics& g, double cx, double cy, int points, double outer, double inner, double degrees) {
    for (int i = 0; i < points * 2; ++i) {
        double a = (degrees + i * 180.0 / points) * M_PI / 180;
        double r = i % 2 == 0 ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
    g.closePath();
}

// With r = 100 each control point sits 16 out on both axes, and the curve between two rays passes
// 33 out from the centre.
void twinklePath(rt::Graphics& g, double cx, double cy, double r) {
    double k = r * 0.16;  // how far the waist pulls in
    g.moveTo(cx, cy - r);
    g.curveTo(cx + k, cy - k, cx + r, cy);
    g.curveTo(cx + k, cy + k, cx, cy + r);
    g.curveTo(cx - k, cy + k, cx - r, cy);
    g.curveTo(cx - k, cy - k, cx, cy - r);
    g.closePath();
}

// Starts at the bottom tip, climbs the left side to the notch and mirrors back down. For w = 100
// the tip is 45 below cy and the notch 25 above it.
void heartPath(rt::Graphics& g, double cx, double cy, double w) {
    double s = w / 2;
    g.moveTo(cx, cy + s * 0.9);
    g.cubicTo(cx - s * 0.2, cy + s * 0.7, cx - s, cy + s * 0.15, cx - s, cy - s * 0.3);
    g.cubicTo(cx - s, cy - s * 0.85, cx - s * 0.3, cy - s, cx, cy - s * 0.5);
    g.cubicTo(cx + s * 0.3, cy - s, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3);
    g.cubicTo(cx + s, cy + s * 0.15, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.9);
    g.closePath();
}

void glow(rt::Graphics& g, double cx, double cy, double r, std::uint32_t colour, double alpha) {
    g.noLine();
    if (r <= 140) {
        g.beginFill(rt::RadialGradient{
            {{0, colour, alpha}, {0.45, colour, alpha * 0.45}, {1, colour, 0}}, {cx, cy}, r, {cx, cy}});
        g.drawCircle(cx, cy, r);
        g.endFill();
        return;
    }
    // A large radial gradient costs tens of milliseconds a frame on a big screen; a
    // stack of faint discs looks the same at a fraction of the price.
    constexpr int steps = 20;
    // Overlapping discs compound, so the twentieth root makes all twenty together reach alpha at
    // the centre. For alpha 0.7 each disc gets about 0.058.
    double each = 1 - std::pow(1 - alpha, 1.0 / steps);
    for (int i = 0; i < steps; ++i) {
        double f = 1 - double(i) / steps;
        g.beginFill(colour, each);
        // The first disc has the full radius r. The squared term draws the later ones inward (f =
        // 0.5 gives 0.41 r, not 0.5 r), so the halo fades faster toward its rim.
        g.drawCircle(cx, cy, r * f * f * 0.35 + r * f * 0.65);
    }
    g.endFill();
}

void groundShadow(rt::Graphics& g, double cx, double cy, double w, double h, double alpha) {
    g.noLine();
    g.beginFill(colour::plum, alpha);
    g.drawEllipse(cx - w / 2, cy - h / 2, w, h);
    g.endFill();
}

void shine(rt::Graphics& g, double cx, double cy, double w, double h, double alpha) {
    g.noLine();
    g.beginFill(rt::LinearGradient{
        {{0, colour::white, alpha}, {1, colour::white, alpha * 0.1}}, {0, cy - h / 2}, {0, cy + h / 2}});
    g.drawEllipse(cx - w / 2, cy - h / 2, w, h);
    g.endFill();
}

void ball(rt::Graphics& g, double cx, double cy, double r, std::uint32_t light, std::uint32_t dark,
          std::uint32_t outline, double thickness) {
    g.lineStyle(thickness, outline);
    g.beginFill(vertical(light, dark, cy - r, cy + r));
    g.drawCircle(cx, cy, r);
    g.endFill();
}

// A linear congruential step that relies on unsigned wrap at 32 bits. The low 8 bits repeat in
// short cycles and are dropped; the 24 left, divided by 2^24, stay below 1.
double Scatter::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1u << 24);
}

std::shared_ptr<rt::Text> makeText(const std::string& text, double size, std::uint32_t colour, double outline,
                                   std::uint32_t outlineColour) {
    rt::TextFormat f;
    f.size = size;
    f.color = colour;
    f.align = rt::TextAlign::Centre;
    f.outlineWidth = outline;
    f.outlineColor = outlineColour;
    auto t = std::make_shared<rt::Text>(text, f);
    t->setY(-size * 0.62);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<rt::Clip> titleText(const std::string& text, double size) {
    auto c = std::make_shared<rt::Clip>();
    c->setMouseEnabled(false);
    // Small titles keep an outline of at least 3: size 30 would give 2.1, while size 100 gives 7.
    double outline = std::max(3.0, size * 0.07);
    // A lilac drop under the letters lifts them off the sky.
    // Opaque, pre-mixed with the sky: a see-through text lands out of place on a
    // scaled screen with the present renderer, and costs a whole-screen layer besides.
    std::uint32_t dropColour = colour::mix(colour::violet, colour::lilac, 0.45);
    auto drop = makeText(text, size, dropColour, outline * 1.6, dropColour);
    // Added to the offset makeText already set: for size 100, y goes from -62 to -55. The drop
    // must be added before the white letters to lie under them.
    drop->setY(drop->y() + size * 0.07);
    c->addChild(drop);
    c->addChild(makeText(text, size, colour::white, outline, colour::plum));
    return c;
}

}  // namespace art
