#pragma once
#include <cairo.h>

#include "runtime/graphics/Graphics.h"

namespace rt {

// A cairo source for a paint; the caller destroys it.
cairo_pattern_t* createPattern(const Paint& paint);
// Draws a whole command list with the context's current transform. As coverage,
// every fill and outline paints opaque, whatever its colour or alpha: what a mask needs.
void drawGraphics(cairo_t* cr, const Graphics& g, bool coverage = false);

}  // namespace rt
