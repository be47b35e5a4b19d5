#include "runtime/render/FrameRenderer.h"

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

FrameRenderer::~FrameRenderer() {
    if (surface_) cairo_surface_destroy(surface_);
}

bool FrameRenderer::render(const Stage& stage) {
    int w = stage.deviceWidth(), h = stage.deviceHeight();
    if (w <= 0 || h <= 0) return false;
    if (!surface_ || cairo_image_surface_get_width(surface_) != w || cairo_image_surface_get_height(surface_) != h) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cache_.clear();
        drawn_ = false;
    }
    bool unchanged = drawn_ && stage_ == &stage && revision_ == DisplayObject::revision();
    // Moving art may have been blitted softened; once it rests, one more frame sharpens it.
    if (unchanged && !cache_.approximate()) return false;
    Renderer::renderStage(stage, surface_, &cache_);
    // Read after drawing: drawing itself changes nothing that shows.
    revision_ = DisplayObject::revision();
    stage_ = &stage;
    drawn_ = true;
    return true;
}

}  // namespace rt
