#pragma once
#include <cairo.h>

#include <cstdint>

#include "runtime/render/RasterCache.h"

namespace rt {

class Stage;

// The picture of the device screen, kept between frames: drawn again only when
// something that shows has changed, with vector art cached between frames.
class FrameRenderer {
public:
    FrameRenderer() = default;
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the stage at its device size unless nothing changed since the last
    // call (and the last frame was exact); returns whether it drew.
    bool render(const Stage& stage);
    // The next render draws whatever happened.
    void invalidate() { drawn_ = false; }
    // Device-size RGB pixels of the last frame (nullptr before the first).
    cairo_surface_t* surface() const { return surface_; }
    RasterCache& cache() { return cache_; }

private:
    cairo_surface_t* surface_ = nullptr;
    RasterCache cache_;
    std::uint64_t revision_ = 0;
    const Stage* stage_ = nullptr;
    bool drawn_ = false;
};

}  // namespace rt
