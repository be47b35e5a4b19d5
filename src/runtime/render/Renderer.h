#pragma once
#include <cairo.h>

#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;
class RasterCache;
class Stage;

// Draws display trees with cairo, at whatever resolution the target has. With a
// raster cache, vector art that keeps its look between frames is blitted from it.
class Renderer {
public:
    // The whole device screen: the stage scaled and centred, spare room included.
    // With `damage`, only those device rectangles are drawn; the rest of the
    // target keeps its pixels. With `scale`, the device screen is drawn at that many
    // target pixels per device pixel (and `damage` is in target pixels).
    static void renderStage(const Stage& stage, cairo_surface_t* target, RasterCache* cache = nullptr,
                            const std::vector<Rect>* damage = nullptr, double scale = 1);
    // `source`'s content through `m` (its own placement ignored), as a bitmap draw.
    static void renderContent(cairo_t* cr, const DisplayObject& source, const Matrix& m, RasterCache* cache = nullptr);
    // The same for a subtree still hidden that is soon shown through `cache`: its
    // pictures are made as it will show, but each only while the cache's frame has
    // made few (a picture too big for one frame is made over several), so that what
    // the frame itself shows is never late for it.
    static void renderAhead(cairo_t* cr, const DisplayObject& source, const Matrix& m, RasterCache& cache);
};

}  // namespace rt
