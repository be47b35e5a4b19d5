/*
 * Renders the stage into an off-screen cairo image of the device's size and hands that image to
 * the PNG writer.
 */
#include "runtime/headless/Screenshot.h"

#include <cairo.h>

#include "runtime/display/Stage.h"
#include "runtime/render/Png.h"
#include "runtime/render/Renderer.h"

namespace rt {

bool writeScreenshot(const Stage& stage, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.deviceWidth(), stage.deviceHeight());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    Renderer::renderStage(stage, surface);
    // Cairo may hold drawing back, so it is flushed before the pixels are read.
    cairo_surface_flush(surface);
    bool ok = writePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace rt
