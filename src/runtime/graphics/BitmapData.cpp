/*
 * Keeps pixels in a cairo image surface and exchanges them as 0xAARRGGBB with plain colour. Cairo
 * stores colour multiplied by alpha, so setPixel32 multiplies on the way in and getPixel32 divides
 * on the way out. Direct access to the memory is preceded by a flush, and changes end in
 * markDirty, which renews the revision.
 */
#include "runtime/graphics/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "runtime/core/Revision.h"

namespace rt {

namespace {
// Adding 127 rounds to nearest: 0x80FF0000 has alpha 128, red becomes (255 * 128 + 127) / 255 =
// 128, and the result is 0x80800000. Low alpha loses colour: red 100 at alpha 1 is stored as 0.
std::uint32_t premultiply(std::uint32_t argb, bool transparent) {
    std::uint32_t a = transparent ? argb >> 24 : 255;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(1, width)), height_(std::max(1, height)), transparent_(transparent), revision_(freshRevision()) {
    surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("bitmap too large");
    fillRect({0, 0, double(width_), double(height_)}, fillArgb);
}

BitmapData::~BitmapData() { cairo_surface_destroy(surface_); }

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    std::uint32_t a = transparent_ ? p >> 24 : 255;
    // Avoids dividing by zero below; a fully transparent pixel has no colour left to recover.
    if (a == 0) return 0;
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t p = premultiply(argb, transparent_);
    std::memcpy(row + 4 * x, &p, 4);
    markDirty();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    cairo_t* cr = cairo_create(surface_);
    // SOURCE replaces the pixels, alpha included, so a transparent fill clears; cairo's default
    // operator would blend and leave them as they were.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    double a = transparent_ ? (argb >> 24) / 255.0 : 1.0;
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, a);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
    cairo_destroy(cr);
    markDirty();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    cairo_surface_flush(surface_);
    // One copy covers all rows because equal width and format give both surfaces the same stride.
    std::memcpy(cairo_image_surface_get_data(copy->surface_), cairo_image_surface_get_data(surface_),
                static_cast<std::size_t>(cairo_image_surface_get_stride(surface_)) * height_);
    copy->markDirty();
    return copy;
}

// Rows follow each other without padding, four bytes a pixel in the order R, G, B, A, with colour
// not multiplied by alpha.
std::unique_ptr<std::uint8_t[]> BitmapData::toRgba() const {
    auto out = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = getPixel32(x, y);
            auto* o = out.get() + (static_cast<std::size_t>(y) * width_ + x) * 4;
            o[0] = (p >> 16) & 0xFF, o[1] = (p >> 8) & 0xFF, o[2] = p & 0xFF, o[3] = p >> 24;
        }
    return out;
}

void BitmapData::markDirty() {
    // Drawing that used these pixels as a source may hold a snapshot of them (cairo
    // keeps one where it defers a copy); it must let go before the pixels count as
    // changed, or cairo aborts.
    cairo_surface_flush(surface_);
    cairo_surface_mark_dirty(surface_);
    revision_ = freshRevision();
    touchDrawing();
}

}  // namespace rt
