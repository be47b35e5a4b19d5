#pragma once
#include <cairo.h>

#include <cstdint>

namespace rt {

// Paints the opaque image `source` (RGB24) with `alpha` over the target of `cr`, its
// top-left corner at (`x`, `y`) in whole device pixels, as `cairo_paint_with_alpha`
// would (within a level of rounding), in one quick pass over the pixels it covers.
// A screen-sized backdrop fading over another is the costliest paint a frame can
// hold, and the general compositing path takes several times longer for it.
// Returns false, having drawn nothing, where it cannot say what cairo would do: a
// target that is not an image in memory, a clip that is not a set of rectangles, an
// operator other than over, a source with an alpha channel.
bool blendOpaqueImage(cairo_t* cr, cairo_surface_t* source, int x, int y, double alpha);

// The same for `over` at `alpha` over `under`, an opaque image of the same size in the
// same place, as painting one then the other would: the target is only written, so a
// backdrop fading into the next costs one pass instead of a copy and a blend. (The
// target's pixels there are replaced, as `under` would have replaced them.)
bool blendOpaqueImages(cairo_t* cr, cairo_surface_t* under, cairo_surface_t* over, int x, int y, double alpha);

// The opaque colour 0xRRGGBB with `alpha` over the whole clip of `cr` (a veil over the
// screen), as `cairo_set_source_rgb` and `cairo_paint_with_alpha` would (within a level
// of rounding), in one quick pass; false, having drawn nothing, where it cannot say
// what cairo would do (as above), and for an alpha of 0 or 1, which cairo does best.
bool blendOpaqueColour(cairo_t* cr, std::uint32_t rgb, double alpha);

}  // namespace rt
