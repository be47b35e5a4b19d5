#include "runtime/render/Capture.h"

#include <cairo.h>

#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace rt {

std::shared_ptr<BitmapData> capture(const DisplayObject& source, int w, int h, std::uint32_t background, double scale,
                                    RasterCache* cache) {
    auto out = std::make_shared<BitmapData>(w, h, false, 0xFF000000u | (background & 0xFFFFFF));
    cairo_t* cr = cairo_create(out->surface());
    Renderer::renderContent(cr, source, Matrix::scaling(scale, scale), cache);
    cairo_destroy(cr);
    out->markDirty();
    return out;
}

}  // namespace rt
