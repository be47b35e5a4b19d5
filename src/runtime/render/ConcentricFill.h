#pragma once
#include <cairo.h>

#include <optional>

#include "runtime/graphics/Paint.h"

namespace rt {

// A rectangle or a disc filled with a radial gradient that spreads from its own
// centre, with at most a round hole about that centre (even-odd): a glow, a
// vignette, a cover with a round window. Cairo fills such a gradient pixel by pixel over the
// whole rectangle; this span loop skips what is clear, copies what is one flat
// colour and looks up the colour by distance only where it changes.
struct ConcentricFill {
    Rect box;
    std::optional<double> hole;  // radius of the window, in the same units
    // The box is the disc it bounds; painted only when the light has faded out by
    // its edge (a glow), so that the disc's edge shows nothing to antialias.
    bool disc = false;
};

// Paints the fill with the context's transform and clip, exactly where cairo would
// (within a step of colour and an antialiased hole edge). Returns false, having
// painted nothing, where it does not apply: turned or stretched transforms, edges
// between pixels, clips that are not rectangles, other operators or targets.
bool fillConcentric(cairo_t* cr, const RadialGradient& gradient, const ConcentricFill& fill);

}  // namespace rt
