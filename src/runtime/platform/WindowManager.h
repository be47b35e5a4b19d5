#pragma once

struct SDL_Window;

namespace rt {

// Whether a window manager looks after the window, one that makes it full screen when
// asked. Without one (a bare X server) SDL's request goes unanswered, yet SDL takes the
// window to be as large as the display and says so in its events.
bool windowManaged(SDL_Window* window);

}  // namespace rt
