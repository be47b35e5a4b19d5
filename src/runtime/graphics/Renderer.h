#pragma once
#include <cairo.h>

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// Draws display trees with cairo, at whatever resolution the target has.
class Renderer {
public:
    // The whole device screen: the stage scaled and centred, spare room included.
    static void renderStage(const Stage& stage, cairo_surface_t* target);
    // `source`'s content through `m` (its own placement ignored), as a bitmap draw.
    static void renderContent(cairo_t* cr, const DisplayObject& source, const Matrix& m);
};

}  // namespace rt
