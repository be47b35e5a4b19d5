/*
 * Paints a display tree by recursion: drawObject applies clip, mask and alpha around an object,
 * and drawOwnContent paints it and calls drawObject for its children. Matrices travel down as
 * arguments and replace the one in the context, so cairo's matrix holds whatever was drawn last
 * and is reset to identity before groups are composed.
 */
#include "runtime/graphics/Renderer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/graphics/CairoPaint.h"
#include "runtime/graphics/TextLayout.h"

namespace rt {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
    // Cairo's field order is xx, yx, xy, yy, x0, y0.
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

struct Pass {
    cairo_t* cr;
    Matrix rootToTarget;  // where objects that are masks elsewhere in the tree land
};

void drawObject(const Pass& pass, const DisplayObject& o, const Matrix& parentToTarget, bool asMask = false);

void drawOwnContent(const Pass& pass, const DisplayObject& o, const Matrix& m) {
    cairo_t* cr = pass.cr;
    switch (o.kind()) {
        case DisplayKind::Shape:
            setMatrix(cr, m);
            drawGraphics(cr, static_cast<const Shape&>(o).graphics());
            break;
        case DisplayKind::Bitmap: {
            const auto& b = static_cast<const Bitmap&>(o);
            if (!b.bitmapData()) break;
            setMatrix(cr, m);
            cairo_set_source_surface(cr, b.bitmapData()->surface(), 0, 0);
            // The filter belongs to the pattern just made by cairo_set_source_surface, so it has
            // to be set after it.
            cairo_pattern_set_filter(cairo_get_source(cr), b.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
            cairo_rectangle(cr, 0, 0, b.bitmapData()->width(), b.bitmapData()->height());
            cairo_fill(cr);
            break;
        }
        case DisplayKind::Text:
            setMatrix(cr, m);
            drawText(cr, static_cast<const Text&>(o));
            break;
        default: break;
    }
    // Checked apart from the kind, so an object with content of its own gets its children painted
    // on top.
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& child : c->children()) drawObject(pass, *child, m);
}

void drawObject(const Pass& pass, const DisplayObject& o, const Matrix& parentToTarget, bool asMask) {
    // A mask is skipped in the normal pass. Drawn as a mask, its own visibility, alpha and mask
    // are ignored, though its clip and its children's settings still apply.
    if (!asMask && (!o.visible() || o.isMask())) return;
    double alpha = asMask ? 1 : o.alpha();
    if (alpha <= 0) return;
    cairo_t* cr = pass.cr;
    Matrix m = parentToTarget * o.localMatrix();
    const auto& mask = asMask ? nullptr : o.mask();
    bool clip = static_cast<bool>(o.clipRect());
    if (clip) {
        cairo_save(cr);
        setMatrix(cr, m);
        const Rect& r = *o.clipRect();
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        // The path is already in device space, so resetting the matrix leaves the rectangle where
        // m put it.
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    // Without a group, two overlapping opaque children at alpha 0.5 would cover 0.75 where they
    // overlap.
    bool group = mask || alpha < 1;
    if (group) {
        // The group's pattern takes on the matrix in force when it is pushed; the last
        // object drawn may have left its own there.
        cairo_identity_matrix(cr);
        cairo_push_group(cr);
    }
    drawOwnContent(pass, o, m);
    if (group) {
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        if (mask) {
            // A mask with a parent lands where that parent stands in the tree; one without shares
            // this object's parent space.
            Matrix maskPlace = mask->parent() ? pass.rootToTarget * mask->parent()->globalMatrix() : parentToTarget;
            cairo_push_group(cr);
            drawObject(pass, *mask, maskPlace, true);
            cairo_pattern_t* coverage = cairo_pop_group(cr);
            cairo_identity_matrix(cr);
            // cairo_mask takes no alpha, so the masked result is gathered first and then faded as
            // a whole.
            if (alpha < 1) cairo_push_group(cr);
            cairo_set_source(cr, content);
            cairo_mask(cr, coverage);
            if (alpha < 1) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, alpha);
            }
            cairo_pattern_destroy(coverage);
        } else {
            cairo_set_source(cr, content);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_pattern_destroy(content);
    }
    if (clip) cairo_restore(cr);
}

}  // namespace

void Renderer::renderStage(const Stage& stage, cairo_surface_t* target) {
    cairo_t* cr = cairo_create(target);
    // What no artwork covers shows as the game's cream, never black.
    cairo_set_source_rgb(cr, 1.0, 0xF6 / 255.0, 0xEC / 255.0);
    cairo_paint(cr);
    Matrix device = stage.deviceMatrix();
    Pass pass{cr, device};
    for (const auto& child : stage.children()) drawObject(pass, *child, device);
    cairo_destroy(cr);
    // Cairo asks for a flush before a surface's pixels are read directly.
    cairo_surface_flush(target);
}

void Renderer::renderContent(cairo_t* cr, const DisplayObject& source, const Matrix& m) {
    // Undoing the source's global matrix before m puts masks from elsewhere in the tree in the
    // right place relative to the source.
    Pass pass{cr, m * source.globalMatrix().inverted()};
    if (auto* c = dynamic_cast<const Container*>(&source)) {
        for (const auto& child : c->children()) drawObject(pass, *child, m);
    } else {
        // A bare leaf: draw it as if it stood at the origin.
        drawObject(pass, source, m * source.localMatrix().inverted());
    }
}

}  // namespace rt
