// Drawing into a bitmap needs the renderer, so it lives with it: the bitmap itself
// is part of the drawing model, which paints nothing.
#include <cairo.h>

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/CairoPaint.h"
#include "runtime/render/Renderer.h"

namespace rt {

void BitmapData::draw(const DisplayObject& source, const Matrix& m) {
    cairo_t* cr = cairo_create(surface_);
    Renderer::renderContent(cr, source, m);
    cairo_destroy(cr);
    markDirty();
}

void BitmapData::draw(const Graphics& source, const Matrix& m) {
    cairo_t* cr = cairo_create(surface_);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
    drawGraphics(cr, source);
    cairo_destroy(cr);
    markDirty();
}

}  // namespace rt
