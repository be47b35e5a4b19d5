/*
 * Paints an object's content off screen, either at once into a bitmap or as a cairo recording to
 * be replayed later. Both ways go through Renderer::renderContent with only a scaling. The
 * recording settles its bitmap copies before the constructor returns; drawInto then needs just the
 * recording and the background, and toBitmap wraps drawInto with a new bitmap.
 */
#include "runtime/render/Capture.h"

#include <cairo.h>

#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// Every bitmap the content may paint: those shown and those filling shapes.
void collectBitmaps(const DisplayObject& o, std::vector<cairo_surface_t*>& out) {
    // Visibility is not tested, so hidden parts are listed too, and a bitmap used twice appears
    // twice; that only adds a flush. The pointers are borrowed from the tree.
    if (o.kind() == DisplayKind::Bitmap) {
        if (const auto& data = static_cast<const Bitmap&>(o).bitmapData()) out.push_back(data->surface());
    } else if (o.kind() == DisplayKind::Shape) {
        const auto& g = static_cast<const Shape&>(o).graphics();
        auto add = [&](const Paint& p) {
            if (auto* b = std::get_if<BitmapPaint>(&p); b && b->bitmap) out.push_back(b->bitmap->surface());
        };
        for (const auto& run : g.runs()) {
            if (run.fill) add(*run.fill);
            if (run.line) add(run.line->paint);
        }
    }
    if (const auto& mask = o.mask()) collectBitmaps(*mask, out);
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& child : c->children()) collectBitmaps(*child, out);
}

}  // namespace

std::shared_ptr<BitmapData> capture(const DisplayObject& source, int w, int h, std::uint32_t background, double scale,
                                    RasterCache* cache) {
    // The background's top byte is replaced by full opacity: 0x00336699 and 0x80336699 both give
    // 0xFF336699.
    auto out = std::make_shared<BitmapData>(w, h, false, 0xFF000000u | (background & 0xFFFFFF));
    cairo_t* cr = cairo_create(out->surface());
    Renderer::renderContent(cr, source, Matrix::scaling(scale, scale), cache);
    cairo_destroy(cr);
    out->markDirty();
    return out;
}

RecordedPicture::RecordedPicture(const DisplayObject& source, int w, int h, std::uint32_t background, double scale)
    : width_(w > 0 ? w : 0), height_(h > 0 ? h : 0), background_(background) {
    cairo_rectangle_t extents{0, 0, double(width_), double(height_)};
    recording_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(recording_);
    Renderer::renderContent(cr, source, Matrix::scaling(scale, scale));
    cairo_destroy(cr);
    // The recording keeps copies of the bitmaps it paints, made when the bitmap next
    // changes; flushing makes them now, on this thread, so that the game drawing
    // into a bitmap later never races with the thread that fills the picture.
    std::vector<cairo_surface_t*> bitmaps;
    // This has to follow the rendering: before it, the recording holds no bitmaps for a flush to
    // copy.
    collectBitmaps(source, bitmaps);
    for (cairo_surface_t* s : bitmaps) cairo_surface_flush(s);
}

RecordedPicture::~RecordedPicture() {
    if (recording_) cairo_surface_destroy(recording_);
}

void RecordedPicture::drawInto(cairo_surface_t* image) const {
    cairo_t* cr = cairo_create(image);
    // SOURCE replaces what the image held, alpha included. Under OVER a translucent background
    // would mix with the old pixels, and in toBitmap it would be laid twice.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    auto channel = [&](int shift) { return ((background_ >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, recording_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
}

std::shared_ptr<BitmapData> RecordedPicture::toBitmap() const {
    auto out = std::make_shared<BitmapData>(width_, height_, true, background_);
    drawInto(out->surface());
    out->markDirty();
    return out;
}

}  // namespace rt
