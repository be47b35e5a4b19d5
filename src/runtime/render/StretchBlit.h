#pragma once
#include <cairo.h>

namespace rt {

// Paints the image `source` (premultiplied ARGB32, or opaque RGB24) with `alpha` over
// the target of `cr`, stretched along x only: its pixel column u lands at
// `scaleX` * u + `offsetX` and its row v on the target's row v + `offsetY`, in device
// pixels, as cairo's bilinear filter would draw it through that transform (within a
// level or two of rounding), in one pass that reads two source pixels a target pixel.
// Art squeezed and let go on one axis (wings beating) is blitted so every frame, and
// the general filtered path, made for any transform, costs several times as much.
// Under a clip that is not a set of whole-pixel rectangles (a frame cutting art off
// between pixels), the stretch is painted by cairo, unscaled, so its edges are cairo's.
// Returns false, having drawn nothing, where it cannot say what cairo would do: a
// target that is not an image in memory, an operator other than over, a scale that
// is not positive.
bool blitStretchedAlongX(cairo_t* cr, cairo_surface_t* source, double scaleX, double offsetX, int offsetY,
                         double alpha);

// The same scaled along both axes (a picture growing or shrinking, upright): its pixel
// (u, v) lands at (`scaleX` * u + `offsetX`, `scaleY` * v + `offsetY`), as cairo's
// bilinear filter would draw it (within a level or two of rounding): each target row
// is blended from the two source rows either side of its sample, then stretched across
// as above. Only for a premultiplied ARGB32 source (false for any other).
bool blitScaled(cairo_t* cr, cairo_surface_t* source, double scaleX, double offsetX, double scaleY, double offsetY,
                double alpha);

// The same stretch written into the image `target` in place of its pixels, where the
// stretch reaches (clear where the source is), in its own pixels and with no clip: a
// picture made from another, each of its pages written once instead of read first.
bool stretchAlongXInto(cairo_surface_t* target, cairo_surface_t* source, double scaleX, double offsetX, int offsetY);

}  // namespace rt
