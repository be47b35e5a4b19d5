// Kept apart from the window itself: the X headers define names (KeyPress, None, Status)
// that clash with the runtime's own.
#include "runtime/platform/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace rt {

bool windowManaged(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // The X library SDL loaded for itself; the game does not link it.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return true;
    auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(x11, "XInternAtom"));
    auto getProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(x11, "XGetWindowProperty"));
    auto release = reinterpret_cast<decltype(&XFree)>(dlsym(x11, "XFree"));
    bool managed = true;
    if (internAtom && getProperty && release) {
        Display* display = info.info.x11.display;
        // A window manager that follows the freedesktop conventions names itself here.
        Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        managed = false;
        if (check != None) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, left = 0;
            unsigned char* data = nullptr;
            if (getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                            &left, &data) == Success)
                managed = type == XA_WINDOW && count == 1;
            if (data) release(data);
        }
    }
    dlclose(x11);
    return managed;
#else
    (void)window;
    return true;
#endif
}

}  // namespace rt
