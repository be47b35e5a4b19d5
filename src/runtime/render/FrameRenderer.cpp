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
    return renderInto(stage, surface_);
}

bool FrameRenderer::renderInto(const Stage& stage, cairo_surface_t* target) {
    if (stage.deviceWidth() <= 0 || stage.deviceHeight() <= 0) return false;
    if (target != target_ || stage_ != &stage) drawn_ = false;
    bool unchanged = drawn_ && revision_ == DisplayObject::revision();
    // Moving art may have been blitted softened; once it rests, one more frame sharpens it.
    if (unchanged && softened_.empty()) return false;
    if (!drawn_) tracker_.invalidate();
    damage_ = tracker_.update(stage, softened_);
    // Read after looking: looking and drawing change nothing that shows.
    revision_ = DisplayObject::revision();
    target_ = target;
    stage_ = &stage;
    drawn_ = true;
    if (damage_.empty()) {
        softened_.clear();
        return false;
    }
    Renderer::renderStage(stage, target, &cache_, &damage_);
    softened_ = cache_.softened();
    return true;
}

}  // namespace rt
