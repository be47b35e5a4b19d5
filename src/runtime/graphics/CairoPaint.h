#pragma once
#include <cairo.h>

#include "runtime/graphics/Graphics.h"

namespace rt {

// Adds the path commands [first, last) to the context's current path.
void appendPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last);
// A cairo source for a paint; the caller destroys it.
cairo_pattern_t* createPattern(const Paint& paint);
void applyLineStyle(cairo_t* cr, const LineStyle& style);
// Draws a whole command list with the context's current transform. As coverage,
// every fill and outline paints opaque, whatever its colour or alpha: what a mask needs.
void drawGraphics(cairo_t* cr, const Graphics& g, bool coverage = false);
// How far fills and outlines may reach, in the shape's own units, exactly as
// drawGraphics paints them: outlines grown by what their joins and caps can add.
Rect drawnBounds(const Graphics& g);
// The point lies on a fill or an outline as drawGraphics paints them.
bool paintedPathsContain(const Graphics& g, double x, double y);

}  // namespace rt
