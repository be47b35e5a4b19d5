#include <cairo.h>

#include "runtime/graphics/CairoPaint.h"
#include "runtime/graphics/Graphics.h"

namespace rt {

namespace {
// One scratch context answers every point-in-shape question on the frame thread.
cairo_t* scratch() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}
}  // namespace

bool Graphics::hitTest(double x, double y) const {
    if (!bounds().contains(x, y)) return false;
    cairo_t* cr = scratch();
    for (const auto& run : runs()) {
        cairo_new_path(cr);
        appendPath(cr, commands_, run.first, run.last);
        if (run.fill) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (cairo_in_fill(cr, x, y)) return cairo_new_path(cr), true;
        }
        if (run.line) {
            applyLineStyle(cr, *run.line);
            if (cairo_in_stroke(cr, x, y)) return cairo_new_path(cr), true;
        }
    }
    cairo_new_path(cr);
    return false;
}

}  // namespace rt
