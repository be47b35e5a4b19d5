#pragma once
#include <cairo.h>

#include <optional>
#include <vector>

namespace rt {

// The clip in force on `cr`, as rectangles in its user space under no transform,
// when it is made of whole pixels; nothing when it is not (curves, part pixels), so
// that a quick pixel loop leaves such a clip to cairo. With `bound` (the target's
// extent, say), the clip is taken within it first, so that no clip at all reads as
// the bound.
std::optional<std::vector<cairo_rectangle_t>> wholePixelClip(cairo_t* cr, const cairo_rectangle_t* bound = nullptr);

}  // namespace rt
