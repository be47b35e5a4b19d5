#pragma once
#include <cstdint>
#include <memory>

#include "runtime/core/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class DisplayObject;
class Graphics;

// A pixel buffer, with or without alpha. Pixels are read and written as 0xAARRGGBB
// (not premultiplied); inside, they are kept in the renderer's premultiplied form.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }

    std::uint32_t getPixel32(int x, int y) const;  // 0 outside
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rect& r, std::uint32_t argb);
    // Draws an object's content through `m`, its own placement, alpha and visibility
    // ignored (hidden parts inside it are left out), or a bare drawing.
    void draw(const DisplayObject& source, const Matrix& m = {});
    void draw(const Graphics& source, const Matrix& m = {});
    std::shared_ptr<BitmapData> clone() const;

    // Straight (unpremultiplied) RGBA rows, top to bottom: for encoders.
    std::unique_ptr<std::uint8_t[]> toRgba() const;

    cairo_surface_t* surface() const { return surface_; }
    // Call after writing to surface() directly.
    void markDirty();
    // Unique to these pixels: no other bitmap, before or after, has it.
    std::uint64_t revision() const { return revision_; }

private:
    int width_, height_;
    bool transparent_;
    cairo_surface_t* surface_;
    std::uint64_t revision_;
};

}  // namespace rt
