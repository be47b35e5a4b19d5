#include "runtime/platform/WindowLoop.h"

#include <SDL.h>

#include <cstdint>

#include "runtime/Runtime.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/platform/SdlWindow.h"
#include "runtime/render/FrameRenderer.h"

namespace rt {

namespace {
// Behind by more than this, the loop gives up catching up and starts counting afresh.
constexpr double MaxLagMs = 250;

bool exitAsked(Runtime& runtime) {
    auto& app = runtime.services().app;
    return app && app->exitRequested();
}
}  // namespace

void runWindowLoop(Runtime& runtime, SdlWindow& window, std::function<void(cairo_surface_t*)> render) {
    // Only what changed is drawn, and only that is uploaded: the window's frame
    // buffer keeps the rest. Pictures of the vector art are kept from frame to frame.
    FrameRenderer frames;
    bool own = !render;
    const double frameMs = 1000.0 / runtime.fps();
    double due = static_cast<double>(SDL_GetTicks64());
    std::uint64_t drawn = 0;
    int framesSincePresent = 0;
    while (!exitAsked(runtime)) {
        if (!window.pumpEvents()) break;
        runtime.step();
        if (exitAsked(runtime)) break;
        // Nobody sees a minimised window; the game goes on but is not drawn.
        // Nothing changed, nothing drawn and nothing shown, unless the desktop lost
        // what the window showed.
        window.updateCursor();
        for (auto& subtree : runtime.takeDrawingsToPrepare()) frames.prepare(std::move(subtree));
        for (auto& object : runtime.takeDrawnApart()) frames.keepApart(std::move(object));
        if (window.minimised()) {
            frames.invalidate();
        } else if (own) {
            // Art that moved last frame is drawn once more at rest, exactly. Drawn at
            // the size the window shows, whatever the device's.
            auto view = window.view();
            if (view.fresh) frames.invalidate();
            if (frames.renderInto(runtime.stage(), view.picture, view.scale))
                window.presentView(&frames.damage());
            else if (window.takeExposed())
                window.presentView();
        } else {
            bool changed = DisplayObject::revision() != drawn;
            if (changed || ++framesSincePresent >= 30) {
                if (changed) render(window.surface());
                drawn = DisplayObject::revision();
                window.present();
                framesSincePresent = 0;
            }
        }
        due += frameMs;
        double now = static_cast<double>(SDL_GetTicks64());
        if (due > now)
            SDL_Delay(static_cast<Uint32>(due - now));
        else if (now - due > MaxLagMs)
            due = now;
    }
}

}  // namespace rt
