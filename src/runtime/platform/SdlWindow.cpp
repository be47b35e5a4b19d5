#include "runtime/platform/SdlWindow.h"

#include <SDL.h>

#include <cairo.h>
#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "runtime/Runtime.h"
#include "runtime/platform/Letterbox.h"
#include "runtime/platform/WindowManager.h"

namespace rt {

namespace {

// Steps of the desktop stand-ins for the two-finger gestures.
constexpr double WheelPinchFactor = 1.1;
constexpr double WheelRotationDegrees = 15;
// Smaller changes are noise from fingers resting on the glass.
constexpr double MinPinchChange = 0.002;
constexpr double MinRotationDegrees = 0.1;

std::optional<Key> keyFor(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}

// SDL's stand-ins for a screen: a window there is never seen.
bool invisibleDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

}  // namespace

void SdlWindow::requireDisplay() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool named = asked && *asked;
    // Nothing to connect to: say so before SDL tries every driver and its libraries
    // print their own complaints.
    if (!named) {
        // Only the kinds of display there is something to connect to are tried, so that
        // a missing one is not reported on stderr by its own library. X first, as SDL does.
        std::string drivers;
        if (const char* x = std::getenv("DISPLAY"); x && *x) drivers = "x11";
        if (const char* w = std::getenv("WAYLAND_DISPLAY"); w && *w)
            drivers += drivers.empty() ? "wayland" : ",wayland";
        if (drivers.empty()) throw std::runtime_error(NoDisplayMessage);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string why = SDL_GetError();
        throw std::runtime_error(std::string(NoDisplayMessage) + " (" + why + ")");
    }
    if (!named && invisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplayMessage);
    }
}

std::pair<int, int> SdlWindow::desktopDeviceSize(double designWidth, double designHeight) {
    int w = static_cast<int>(designWidth), h = static_cast<int>(designHeight);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {w, h};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leave room for the window's frame.
        auto box = Letterbox::fit(designWidth, designHeight, usable.w * 0.9, usable.h * 0.9);
        w = std::max(1, static_cast<int>(std::lround(box.width)));
        h = std::max(1, static_cast<int>(std::lround(box.height)));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {w, h};
}

SdlWindow::SdlWindow(Runtime& runtime, const std::string& title)
    : runtime_(runtime),
      deviceWidth_(std::max(1, runtime.stage().deviceWidth())),
      deviceHeight_(std::max(1, runtime.stage().deviceHeight())) {
    // The mouse and touch are told apart here; SDL's copies of one as the other would
    // only arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window's own pixels, shared with the display server, not a texture drawn by
    // OpenGL: only the changed rectangles travel, and without a graphics card OpenGL
    // would draw the whole window in software on every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());

    int w = deviceWidth_, h = deviceHeight_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < w || usable.h < h)) {
        auto box = Letterbox::fit(w, h, usable.w * 0.9, usable.h * 0.9);
        w = std::max(1, static_cast<int>(box.width));
        h = std::max(1, static_cast<int>(box.height));
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The picture goes to the window's own surface: only what changed is copied and
    // shown, where a texture would be uploaded and drawn whole for every frame (which,
    // without a graphics card, costs more than drawing the game).
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 120, 120);
    SDL_GetWindowSize(window_, &size_.first, &size_.second);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, deviceWidth_, deviceHeight_);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlWindow::~SdlWindow() {
    if (frame_) SDL_FreeSurface(frame_);
    if (viewFrame_) SDL_FreeSurface(viewFrame_);
    if (view_) cairo_surface_destroy(view_);  // before the window pixels it may show
    cairo_surface_destroy(surface_);
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Point SdlWindow::windowToStage(double wx, double wy) const {
    auto [w, h] = windowSize();
    auto box = Letterbox::fit(deviceWidth_, deviceHeight_, w, h);
    return runtime_.stage().deviceToStage(box.contentX(wx), box.contentY(wy));
}

Point SdlWindow::fingerToStage(double nx, double ny) const {
    auto [w, h] = windowSize();
    return windowToStage(nx * w, ny * h);
}

bool SdlWindow::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !closed_;
}

void SdlWindow::handle(const SDL_Event& e) {
    Stage& stage = runtime_.stage();
    switch (e.type) {
        case SDL_QUIT:
            if (!closed_) {
                closed_ = true;
                if (auto& app = runtime_.services().app; app && !app->exitRequested()) app->requestExit();
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    size_ = {e.window.data1, e.window.data2};
                    exposed_ = true;
                    // SDL gives the window new pixels, maybe where the old ones were.
                    viewStale_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
                case SDL_WINDOWEVENT_CLOSE: {
                    SDL_Event quit{};
                    quit.type = SDL_QUIT;
                    handle(quit);
                    break;
                }
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;

        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || pointerFinger_) break;
            mouseDown_ = true;
            {
                auto p = windowToStage(e.button.x, e.button.y);
                stage.post(input::PointerDown{p.x, p.y});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            {
                auto p = windowToStage(e.button.x, e.button.y);
                stage.post(input::PointerUp{p.x, p.y});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || pointerFinger_) break;
            {
                auto p = windowToStage(e.motion.x, e.motion.y);
                stage.post(input::PointerMove{p.x, p.y});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            {
                double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                wheel(e.wheel.preciseX * flip, e.wheel.preciseY * flip);
            }
            break;

        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            {
                auto [w, h] = windowSize();
                fingers_[e.tfinger.fingerId] = {e.tfinger.x * w, e.tfinger.y * h};
                baseline_.reset();
                if (!pointerFinger_ && !mouseDown_) {
                    pointerFinger_ = e.tfinger.fingerId;
                    auto p = fingerToStage(e.tfinger.x, e.tfinger.y);
                    stage.post(input::PointerDown{p.x, p.y});
                }
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            {
                auto [w, h] = windowSize();
                fingers_[e.tfinger.fingerId] = {e.tfinger.x * w, e.tfinger.y * h};
                if (pointerFinger_ == e.tfinger.fingerId) {
                    auto p = fingerToStage(e.tfinger.x, e.tfinger.y);
                    stage.post(input::PointerMove{p.x, p.y});
                }
            }
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            fingers_.erase(e.tfinger.fingerId);
            baseline_.reset();
            if (pointerFinger_ == e.tfinger.fingerId) {
                pointerFinger_.reset();
                auto p = fingerToStage(e.tfinger.x, e.tfinger.y);
                stage.post(input::PointerUp{p.x, p.y});
            }
            break;
        case SDL_MULTIGESTURE: gesture(); break;

        case SDL_KEYDOWN:
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                if (!e.key.repeat) toggleFullscreen();
                break;
            }
            if (auto key = keyFor(e.key.keysym.scancode)) {
                // Holding the back key must not walk back through every screen.
                if (*key == Key::Back && e.key.repeat) break;
                stage.post(input::KeyPress{*key, static_cast<int>(e.key.keysym.sym)});
            }
            break;
        default: break;
    }
}

void SdlWindow::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
        runtime_.stage().post(input::Activate{});
    else
        runtime_.stage().post(input::Deactivate{});
}

// SDL reports that fingers moved together; the step is measured here on the fingers
// themselves, in window units, so that it is true on a screen of any shape: the spread
// and the angle of the first two fingers against those at the last step.
void SdlWindow::gesture() {
    if (fingers_.size() < 2) return;
    auto a = fingers_.begin()->second;
    auto b = std::next(fingers_.begin())->second;
    double dx = b.x - a.x, dy = b.y - a.y;
    Baseline now{std::hypot(dx, dy), std::atan2(dy, dx) * 180 / std::numbers::pi};
    if (now.spread < 1) return;
    if (!baseline_) {
        baseline_ = now;
        return;
    }
    double scale = now.spread / baseline_->spread;
    double degrees = now.angle - baseline_->angle;
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    auto centre = windowToStage((a.x + b.x) / 2, (a.y + b.y) / 2);
    if (std::abs(scale - 1) >= MinPinchChange) {
        runtime_.stage().post(input::Pinch{centre.x, centre.y, scale});
        baseline_->spread = now.spread;
    }
    if (std::abs(degrees) >= MinRotationDegrees) {
        runtime_.stage().post(input::Rotate{centre.x, centre.y, degrees});
        baseline_->angle = now.angle;
    }
}

void SdlWindow::wheel(double dx, double dy) {
    SDL_Keymod mods = SDL_GetModState();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    auto p = windowToStage(mx, my);
    if (mods & KMOD_CTRL) {
        if (dy != 0) runtime_.stage().post(input::Pinch{p.x, p.y, std::pow(WheelPinchFactor, dy)});
    } else if (mods & KMOD_SHIFT) {
        // Many desktops turn shift+wheel into a sideways wheel.
        double steps = dy != 0 ? dy : dx;
        if (steps != 0) runtime_.stage().post(input::Rotate{p.x, p.y, steps * WheelRotationDegrees});
    }
}

void SdlWindow::updateCursor() {
    bool hand = runtime_.stage().handCursor();
    if (hand != handShown_ && arrow_ && hand_) {
        SDL_SetCursor(hand ? hand_ : arrow_);
        handShown_ = hand;
    }
}

SDL_Surface* SdlWindow::wrap(cairo_surface_t* picture, SDL_Surface*& wrapped, const SDL_Surface* window) {
    // Cairo's pixels are 0xAARRGGBB words; a window without alpha reads the same words.
    Uint32 format =
        window->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (wrapped && wrapped->format->format == format && wrapped->pixels == cairo_image_surface_get_data(picture))
        return wrapped;
    if (wrapped) SDL_FreeSurface(wrapped);
    wrapped = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
        cairo_image_surface_get_height(picture), 32, cairo_image_surface_get_stride(picture), format);
    // What the frame draws is opaque; blending would only cost time.
    if (wrapped) SDL_SetSurfaceBlendMode(wrapped, SDL_BLENDMODE_NONE);
    return wrapped;
}

SDL_Surface* SdlWindow::frameFor(const SDL_Surface* window) { return wrap(surface_, frame_, window); }

SdlWindow::Placement SdlWindow::placementIn(const SDL_Surface* window) const {
    if (window->w == deviceWidth_ && window->h == deviceHeight_) return {0, 0, deviceWidth_, deviceHeight_, 1};
    auto box = Letterbox::fit(deviceWidth_, deviceHeight_, window->w, window->h);
    // As the renderer sizes a picture of the device screen at this scale.
    int w = std::max(1, int(std::lround(deviceWidth_ * box.scale)));
    int h = std::max(1, int(std::lround(deviceHeight_ * box.scale)));
    return {int(std::lround(box.x)), int(std::lround(box.y)), w, h, box.scale};
}

void SdlWindow::show(SDL_Surface* window, SDL_Surface* picture, int x, int y, const std::vector<Rect>* changed) {
    std::vector<SDL_Rect> boxes;
    if (!changed) {
        boxes.push_back({0, 0, picture->w, picture->h});
    } else {
        for (const Rect& r : *changed) {
            int left = std::max(0, int(std::floor(r.x))), top = std::max(0, int(std::floor(r.y)));
            int w = std::min(picture->w, int(std::ceil(r.x + r.width))) - left,
                h = std::min(picture->h, int(std::ceil(r.y + r.height))) - top;
            if (w > 0 && h > 0) boxes.push_back({left, top, w, h});
        }
    }
    if (boxes.empty()) return;
    for (SDL_Rect& box : boxes) {
        SDL_Rect to{box.x + x, box.y + y, box.w, box.h};
        SDL_BlitSurface(picture, &box, window, &to);
        box = to;  // what the window shows anew
    }
    SDL_UpdateWindowSurfaceRects(window_, boxes.data(), int(boxes.size()));
}

SdlWindow::View SdlWindow::view() {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return {surface_, 1, false};
    Placement at = placementIn(window);
    // A window of 0x00RRGGBB words is cairo's own layout: the frame is drawn straight
    // into the window's pixels, and showing it copies nothing.
    bool direct = window->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(window);
    auto* pixels = direct ? static_cast<unsigned char*>(window->pixels) + at.y * window->pitch + at.x * 4 : nullptr;
    bool same = view_ && !viewStale_ && cairo_image_surface_get_width(view_) == at.w &&
                cairo_image_surface_get_height(view_) == at.h &&
                cairo_image_surface_get_data(view_) == (direct ? pixels : viewOwnPixels_);
    if (!direct && at.scale == 1 && at.w == deviceWidth_ && at.h == deviceHeight_) return {surface_, 1, false};
    if (same) return {view_, at.scale, false};
    if (viewFrame_) SDL_FreeSurface(viewFrame_), viewFrame_ = nullptr;
    if (view_) cairo_surface_destroy(view_);
    if (direct) {
        view_ = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, at.w, at.h, window->pitch);
        viewOwnPixels_ = nullptr;
    } else {
        view_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, at.w, at.h);
        viewOwnPixels_ = cairo_image_surface_get_data(view_);
    }
    viewInWindow_ = direct;
    viewStale_ = false;
    // New pixels show nothing yet, and neither do the bars beside them.
    exposed_ = true;
    return {view_, at.scale, true};
}

void SdlWindow::presentView(const std::vector<Rect>* changed) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    Placement at = window ? placementIn(window) : Placement{};
    bool ownPicture = view_ && !viewInWindow_;
    if (!window || !view_ || (!viewInWindow_ && at.scale == 1 && at.w == deviceWidth_ && at.h == deviceHeight_)) {
        present(changed);
        return;
    }
    updateCursor();
    // Drawn for another size than the window has now (it was resized in between):
    // the next frame draws and shows the whole picture at the new size.
    auto* pixels = static_cast<unsigned char*>(window->pixels) + at.y * window->pitch + at.x * 4;
    if (cairo_image_surface_get_width(view_) != at.w || cairo_image_surface_get_height(view_) != at.h ||
        (viewInWindow_ && cairo_image_surface_get_data(view_) != pixels)) {
        exposed_ = true;
        return;
    }
    cairo_surface_flush(view_);
    bool whole = !changed || exposed_;
    exposed_ = false;
    SDL_Rect all{at.x, at.y, at.w, at.h};
    if (whole) {
        // The bars beside the picture, then all of it.
        Uint32 black = SDL_MapRGB(window->format, 0, 0, 0);
        SDL_Rect bars[] = {{0, 0, window->w, at.y},
                           {0, at.y + at.h, window->w, window->h - at.y - at.h},
                           {0, at.y, at.x, at.h},
                           {at.x + at.w, at.y, window->w - at.x - at.w, at.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(window, &bar, black);
    }
    if (ownPicture) {
        SDL_Surface* frame = wrap(view_, viewFrame_, window);
        if (!frame) return;
        if (whole) {
            SDL_BlitSurface(frame, nullptr, window, &all);
            SDL_UpdateWindowSurface(window_);
        } else {
            show(window, frame, at.x, at.y, changed);
        }
        return;
    }
    if (whole) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    std::vector<SDL_Rect> boxes;
    for (const Rect& r : *changed) {
        int left = std::max(0, int(std::floor(r.x))), top = std::max(0, int(std::floor(r.y)));
        int w = std::min(at.w, int(std::ceil(r.x + r.width))) - left,
            h = std::min(at.h, int(std::ceil(r.y + r.height))) - top;
        if (w > 0 && h > 0) boxes.push_back({at.x + left, at.y + top, w, h});
    }
    if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(window_, boxes.data(), int(boxes.size()));
}

bool SdlWindow::takeExposed() {
    bool was = exposed_;
    exposed_ = false;
    return was;
}

void SdlWindow::present(const std::vector<Rect>* changed) {
    updateCursor();
    cairo_surface_flush(surface_);
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    SDL_Surface* frame = window ? frameFor(window) : nullptr;
    if (!frame) return;
    bool whole = !changed || exposed_;
    exposed_ = false;
    if (window->w == deviceWidth_ && window->h == deviceHeight_) {
        show(window, frame, 0, 0, whole ? nullptr : changed);
        return;
    }
    // A window of another size (resized, or with more pixels than units) shows the
    // whole device screen scaled to fit, keeping its shape, on black.
    if (!whole && changed->empty()) return;
    auto box = Letterbox::fit(deviceWidth_, deviceHeight_, window->w, window->h);
    SDL_Rect dst{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                 static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    if (dst.w > 0 && dst.h > 0) {
        // Smooth where the formats agree; SDL's general scaler picks nearest pixels.
        if (frame->format->format != window->format->format || SDL_SoftStretchLinear(frame, nullptr, window, &dst) != 0)
            SDL_BlitScaled(frame, nullptr, window, &dst);
    }
    SDL_UpdateWindowSurface(window_);
}

std::pair<int, int> SdlWindow::windowSize() const { return size_; }

bool SdlWindow::minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

bool SdlWindow::fullscreen() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (!covering_ && windowManaged(window_)) {
        SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // No one to ask: the window covers the display itself, without a frame, and goes
    // back where it was. The X server does this at once and reports the new size.
    if (!covering_) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        covering_ = true;
    } else {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        covering_ = false;
    }
}

}  // namespace rt
