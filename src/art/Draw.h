#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/graphics/Graphics.h"

// Drawing helpers shared by every symbol: the strokes and volumes the art direction
// asks for (outlines in a darker shade, two-stop gradients, one soft highlight, a
// soft plum shadow), so each file only says what it draws, not how.
namespace art {

// The whole device area any screen shape can show, in stage units, with a margin.
inline constexpr double deviceLeft = -800, deviceTop = -1000, deviceRight = 1520, deviceBottom = 2280;

// A new shape added on top of `parent` at (x, y).
rt::Graphics& addShape(rt::Container& parent, double x = 0, double y = 0);
std::shared_ptr<rt::Shape> makeShape(double x = 0, double y = 0);
// A plain clip added on top of `parent`.
std::shared_ptr<rt::Clip> addClip(rt::Container& parent, double x = 0, double y = 0, const std::string& name = {});
// A library symbol created by name, named and placed, added on top of `parent`.
std::shared_ptr<rt::Clip> placeSymbol(rt::Container& parent, const std::string& symbol, const std::string& name,
                                      double x, double y, double scale = 1);

// Vertical two-stop (or more) gradients.
rt::LinearGradient vertical(std::uint32_t top, std::uint32_t bottom, double y0, double y1);
rt::RadialGradient radial(std::uint32_t centre, std::uint32_t edge, double cx, double cy, double r);

// A star outline path (not filled by itself): `points` tips, pointing up by default.
void starPath(rt::Graphics& g, double cx, double cy, int points, double outer, double inner, double degrees = -90);
// A twinkle with slim curved rays (a four-point sparkle).
void twinklePath(rt::Graphics& g, double cx, double cy, double r);
// A heart centred on (cx, cy), `w` wide.
void heartPath(rt::Graphics& g, double cx, double cy, double w);

// A soft halo: colour fading to nothing.
void glow(rt::Graphics& g, double cx, double cy, double r, std::uint32_t colour, double alpha = 0.7);
// Soft plum shadow on the ground, an ellipse.
void groundShadow(rt::Graphics& g, double cx, double cy, double w, double h, double alpha = 0.2);
// The one soft white highlight of round and glossy things.
void shine(rt::Graphics& g, double cx, double cy, double w, double h, double alpha = 0.55);
// A circle filled top-light to bottom-dark, outlined in the darker shade.
void ball(rt::Graphics& g, double cx, double cy, double r, std::uint32_t light, std::uint32_t dark,
          std::uint32_t outline, double thickness = 4);

// A scattered sparkle field, in a repeatable order.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next();  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// A text in the game's font, centred on x = 0, its middle near y = 0.
std::shared_ptr<rt::Text> makeText(const std::string& text, double size, std::uint32_t colour, double outline = 0,
                                   std::uint32_t outlineColour = 0xFFFFFF);
// White letters with a plum outline and a soft drop, the title look for busy skies.
std::shared_ptr<rt::Clip> titleText(const std::string& text, double size);

}  // namespace art
