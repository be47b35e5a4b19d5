#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace rt {

class Runtime;

// A desktop window showing the device screen, and the input it receives.
//
// The device screen is the stage's device size; the window shows it scaled to fit,
// keeping its shape, however the window is resized. Input is posted to the stage in
// stage units: the mouse and the first finger are one pointer, two fingers pinch and
// rotate (as do ctrl+wheel and shift+wheel), Escape, Backspace and the system back key
// are the back key, and losing focus, minimising or going to the background deactivate.
// F11 toggles full screen; closing the window asks the application to exit.
class SdlWindow {
public:
    // Throws std::runtime_error when no window can be made.
    SdlWindow(Runtime& runtime, const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL's video on a display a player can see, or throws std::runtime_error
    // saying there is none. Without one SDL would fall back to drawing into memory, and
    // the game would run invisibly for ever. A driver asked for by name in
    // SDL_VIDEODRIVER (tests use "dummy") is taken as it is.
    static void requireDisplay();
    static constexpr const char* NoDisplayMessage = "no display: run with --headless, or set DISPLAY";

    // A device screen of the design's shape, as large as fits comfortably on the desktop.
    static std::pair<int, int> desktopDeviceSize(double designWidth, double designHeight);

    // Handles every waiting event; false once the window has been closed.
    bool pumpEvents();
    // Handles one event (pumpEvents feeds them here).
    void handle(const SDL_Event& e);

    // The device-size ARGB32 picture to draw the next frame into.
    cairo_surface_t* surface() const { return surface_; }
    // The hand over buttons, the arrow elsewhere.
    void updateCursor();
    // Shows the picture in the window and updates the pointer's look. With
    // `changed`, only those device rectangles of the picture are copied to the window
    // and shown anew (when the window shows the device screen pixel for pixel; a
    // window of another size shows the whole picture scaled); an empty list shows
    // nothing new.
    void present(const std::vector<Rect>* changed = nullptr);

    // The picture the game draws its frames into for this window: the device screen
    // at the size the window shows it, `scale` picture pixels per device pixel (in a
    // window of another size, drawing the device picture whole and scaling it down
    // for every frame would cost far more than drawing only what is seen). Where it
    // can, it is the window's own pixels, so that showing a frame copies nothing.
    // `fresh`: the picture is new (the window was made or resized) and shows nothing
    // yet; the next frame must be drawn whole. Valid until the next call.
    struct View {
        cairo_surface_t* picture;
        double scale;
        bool fresh;
    };
    View view();
    // Shows the view picture as present() shows the device picture: `changed` are
    // rectangles of the picture, and only they are copied and shown anew.
    void presentView(const std::vector<Rect>* changed = nullptr);
    // The desktop lost what the window showed (it was covered, say) and the next
    // present() shows the whole picture again; true once per loss.
    bool takeExposed();
    // The window's size in window units (those of mouse positions), as its last
    // size-changed event told: the size it has, not the size it asked for.
    std::pair<int, int> windowSize() const;
    bool minimised() const;
    bool fullscreen() const;
    void toggleFullscreen();

private:
    Point windowToStage(double wx, double wy) const;
    Point fingerToStage(double nx, double ny) const;
    void setActive(bool active);
    void gesture();
    void wheel(double dx, double dy);

    struct Finger {
        double x, y;  // window units
    };
    struct Baseline {
        double spread, angle;
    };

    Runtime& runtime_;
    // The frame buffer as SDL sees it, in the window surface's pixel format when that
    // format has the same layout (so copying is a plain copy).
    SDL_Surface* frameFor(const SDL_Surface* window);
    // Where the device screen lands in a window of `window`'s pixels, in whole pixels.
    struct Placement {
        int x, y, w, h;
        double scale;
    };
    Placement placementIn(const SDL_Surface* window) const;
    static SDL_Surface* wrap(cairo_surface_t* picture, SDL_Surface*& wrapped, const SDL_Surface* window);
    // Copies `changed` (all of `picture` when null) into the window at (x, y) and shows it.
    void show(SDL_Surface* window, SDL_Surface* picture, int x, int y, const std::vector<Rect>* changed);

    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    cairo_surface_t* view_ = nullptr;  // at the size shown
    bool viewInWindow_ = false;        // view_ is the window's pixels, not a copy of them
    bool viewStale_ = false;           // the window was resized since view_ was made
    unsigned char* viewOwnPixels_ = nullptr;
    SDL_Surface* viewFrame_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    int deviceWidth_, deviceHeight_;
    std::pair<int, int> size_{0, 0};
    // Full screen made by hand where no window manager answers, and the place to go back to.
    bool covering_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;
    bool handShown_ = false;
    bool exposed_ = false;
    bool active_ = true;
    bool closed_ = false;
    bool mouseDown_ = false;
    std::optional<std::int64_t> pointerFinger_;
    std::map<std::int64_t, Finger> fingers_;
    std::optional<Baseline> baseline_;
};

}  // namespace rt
