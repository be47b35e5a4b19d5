#pragma once
#include <functional>

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Runtime;
class SdlWindow;

// Runs frames at the runtime's rate until the application is asked to exit or the
// window closes: events, one step, then the picture (drawn by `render`, by default the
// whole stage) is shown. A late frame does not make the next ones hurry.
void runWindowLoop(Runtime& runtime, SdlWindow& window, std::function<void(cairo_surface_t*)> render = {});

}  // namespace rt
