#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include "runtime/display/Shape.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/platform/Letterbox.h"
#include "runtime/platform/SdlWindow.h"
#include "runtime/platform/WindowLoop.h"
#include "support/TestRuntime.h"

namespace {

TEST(PlatformLetterbox, FitsKeepingTheShapeAndMapsBack) {
    struct Case {
        double cw, ch, aw, ah;
        double scale, x, y;
    };
    const Case cases[] = {
        {720, 1280, 360, 640, 0.5, 0, 0},     // same shape
        {720, 1280, 1000, 640, 0.5, 320, 0},  // bars left and right
        {720, 1280, 360, 1000, 0.5, 0, 180},  // bars above and below
        {100, 100, 300, 200, 2, 50, 0},
    };
    for (auto& c : cases) {
        auto b = rt::Letterbox::fit(c.cw, c.ch, c.aw, c.ah);
        EXPECT_DOUBLE_EQ(b.scale, c.scale);
        EXPECT_DOUBLE_EQ(b.x, c.x);
        EXPECT_DOUBLE_EQ(b.y, c.y);
        // The far corner of the area's picture maps to the far corner of the content.
        EXPECT_DOUBLE_EQ(b.contentX(b.x + b.width), c.cw);
        EXPECT_DOUBLE_EQ(b.contentY(b.y + b.height), c.ch);
    }
    EXPECT_DOUBLE_EQ(rt::Letterbox::fit(0, 10, 10, 10).scale, 1);
}

// A window on SDL's dummy video driver, fed events by hand, watched from the stage.
class PlatformWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            window_ = std::make_unique<rt::SdlWindow>(rt_.runtime(), "test");
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
        std::tie(w_, h_) = window_->windowSize();
        ASSERT_GT(w_, 0);
        auto& stage = rt_.stage();
        handles_.push_back(stage.on<rt::PointerEvent>(rt::events::PointerDown, [this](rt::PointerEvent& e) {
            seen_.push_back({"down", e.stageX, e.stageY});
        }));
        handles_.push_back(stage.on<rt::PointerEvent>(rt::events::PointerUp, [this](rt::PointerEvent& e) {
            seen_.push_back({"up", e.stageX, e.stageY});
        }));
        handles_.push_back(stage.on<rt::GestureEvent>(rt::events::Pinch, [this](rt::GestureEvent& e) {
            seen_.push_back({"pinch", e.scale, 0});
        }));
        handles_.push_back(stage.on<rt::GestureEvent>(rt::events::Rotate, [this](rt::GestureEvent& e) {
            seen_.push_back({"rotate", e.rotation, 0});
        }));
        handles_.push_back(stage.on<rt::KeyEvent>(rt::events::KeyDown, [this](rt::KeyEvent& e) {
            seen_.push_back({e.key == rt::Key::Back ? "back" : "key", 0, 0});
            e.preventDefault();  // keep the back key from asking for exit
        }));
        handles_.push_back(stage.on(rt::events::Activate, [this](rt::Event&) { seen_.push_back({"activate", 0, 0}); }));
        handles_.push_back(stage.on(rt::events::Deactivate, [this](rt::Event&) {
            seen_.push_back({"deactivate", 0, 0});
        }));
    }

    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        window_->handle(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        window_->handle(e);
        SDL_Event g{};
        g.type = SDL_MULTIGESTURE;
        if (type == SDL_FINGERMOTION) window_->handle(g);
    }
    void key(SDL_Scancode sc, int repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        window_->handle(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        window_->handle(e);
    }

    struct Seen {
        std::string what;
        double a, b;
    };
    std::vector<Seen> frame() {
        seen_.clear();
        rt_.frames();
        return seen_;
    }

    test::TestRuntime rt_;
    std::unique_ptr<rt::SdlWindow> window_;
    int w_ = 0, h_ = 0;
    std::vector<rt::Handle> handles_;
    std::vector<Seen> seen_;
};

TEST_F(PlatformWindow, MouseAndTouchAreOnePointerInStageUnits) {
    // The window shows the whole 720x1280 device screen, so its centre and corner are the stage's.
    mouse(SDL_MOUSEBUTTONDOWN, w_ / 2, h_ / 2);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch: ignored
    mouse(SDL_MOUSEBUTTONUP, w_, h_);
    auto seen = frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "down");
    EXPECT_NEAR(seen[0].a, 360, 720.0 / w_);
    EXPECT_NEAR(seen[0].b, 640, 1280.0 / h_);
    EXPECT_EQ(seen[1].what, "up");
    EXPECT_NEAR(seen[1].a, 720, 2);
    EXPECT_NEAR(seen[1].b, 1280, 2);

    // The first finger is the pointer; a second one only gestures.
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f);
    finger(SDL_FINGERUP, 8, 0.75f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    seen = frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "down");
    EXPECT_NEAR(seen[0].a, 180, 2);
    EXPECT_EQ(seen[1].what, "up");
    EXPECT_NEAR(seen[1].a, 180, 2);
}

TEST_F(PlatformWindow, InputFollowsTheSizeTheWindowReallyHas) {
    // The window grew to twice its width (a window manager's full screen, say): the
    // picture sits in the middle half, and a press at the window's centre is still the
    // stage's centre while one at the new right edge is beyond the stage.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 2 * w_;
    e.window.data2 = h_;
    window_->handle(e);
    EXPECT_EQ(window_->windowSize(), std::make_pair(2 * w_, h_));
    mouse(SDL_MOUSEBUTTONDOWN, w_, h_ / 2);
    mouse(SDL_MOUSEBUTTONUP, w_ + w_ / 2, h_ / 2);
    auto seen = frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].a, 360, 2);
    EXPECT_NEAR(seen[0].b, 640, 2);
    EXPECT_NEAR(seen[1].a, 720, 2);
}

TEST_F(PlatformWindow, TwoFingersPinchAndRotate) {
    finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f);
    finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f);
    finger(SDL_FINGERMOTION, 2, 0.6f, 0.5f);  // sets where the gesture starts from
    frame();
    // Spread from 0.2 to 0.4 of the width: twice as far apart.
    finger(SDL_FINGERMOTION, 2, 0.8f, 0.5f);
    auto seen = frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].what, "pinch");
    EXPECT_NEAR(seen[0].a, 2.0, 1e-3);

    // The second finger goes straight below the first: a quarter turn, clockwise on screen.
    finger(SDL_FINGERMOTION, 2, 0.4f, 0.5f + 0.4f * w_ / h_);
    seen = frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].what, "rotate");
    EXPECT_NEAR(seen[0].a, 90, 0.5);
}

TEST_F(PlatformWindow, BackKeysFocusAndClosing) {
    key(SDL_SCANCODE_ESCAPE);
    key(SDL_SCANCODE_ESCAPE, 1);  // held down: no more
    key(SDL_SCANCODE_BACKSPACE);
    key(SDL_SCANCODE_AC_BACK);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);  // already inactive
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    std::vector<std::string> what;
    for (auto& s : frame()) what.push_back(s.what);
    EXPECT_EQ(what, (std::vector<std::string>{"back", "back", "back", "deactivate", "activate"}));

    auto& app = *rt_.runtime().services().app;
    EXPECT_TRUE(window_->pumpEvents());
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_FALSE(window_->pumpEvents());
}

TEST_F(PlatformWindow, PresentsTheDevicePicture) {
    cairo_surface_t* s = window_->surface();
    EXPECT_EQ(cairo_image_surface_get_width(s), 720);
    EXPECT_EQ(cairo_image_surface_get_height(s), 1280);
    window_->present();
    // Every window-size picture is a reduced copy of the device screen.
    EXPECT_NEAR(static_cast<double>(w_) / h_, 720.0 / 1280.0, 0.01);
}

TEST_F(PlatformWindow, TheLoopRunsFramesUntilTheGameAsksToExit) {
    int frames = 0, drawn = 0;
    auto mover = std::make_shared<rt::Shape>();
    rt_.stage().addChild(mover);
    auto handle = rt::onEnterFrame([&] {
        mover->setX(mover->x() + 1);
        if (++frames == 3) rt::services().app->requestExit();
    });
    rt::runWindowLoop(rt_.runtime(), *window_, [&](cairo_surface_t* target) {
        EXPECT_EQ(target, window_->surface());
        ++drawn;
    });
    EXPECT_EQ(frames, 3);
    // The frame that asked to exit is not drawn.
    EXPECT_EQ(drawn, 2);
}

TEST_F(PlatformWindow, NothingChangedNothingDrawn) {
    int frames = 0, drawn = 0;
    auto handle = rt::onEnterFrame([&] {
        if (++frames == 5) rt::services().app->requestExit();
    });
    rt::runWindowLoop(rt_.runtime(), *window_, [&](cairo_surface_t*) { ++drawn; });
    EXPECT_EQ(drawn, 1);
}

// A window on SDL's dummy driver for a device screen of its own size, and the surface
// it shows, read back pixel by pixel.
class PlatformWindowPixels : public ::testing::Test {
protected:
    // False where no window can open here (`why_` says what failed).
    bool open(int designWidth, int designHeight, int deviceWidth, int deviceHeight, const char* title) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        rt::RuntimeConfig config;
        config.designWidth = designWidth, config.designHeight = designHeight;
        config.deviceWidth = deviceWidth, config.deviceHeight = deviceHeight;
        rt_ = std::make_unique<test::TestRuntime>(config);
        try {
            window_ = std::make_unique<rt::SdlWindow>(rt_->runtime(), title);
        } catch (const std::exception& e) {
            why_ = e.what();
            return false;
        }
        // The only window there is.
        for (Uint32 id = 1; !sdl_ && id < 1000; ++id) sdl_ = SDL_GetWindowFromID(id);
        if (sdl_) shown_ = SDL_GetWindowSurface(sdl_);
        return true;
    }
    // SDL may hand the window new pixels (after a resize, say).
    void refetchShown() { shown_ = SDL_GetWindowSurface(sdl_); }
    std::uint32_t shownAt(int x, int y) const {
        Uint8 r, g, b;
        auto* row = static_cast<Uint8*>(shown_->pixels) + y * shown_->pitch;
        SDL_GetRGB(*reinterpret_cast<Uint32*>(row + x * 4), shown_->format, &r, &g, &b);
        return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }

    std::unique_ptr<test::TestRuntime> rt_;
    std::unique_ptr<rt::SdlWindow> window_;
    SDL_Window* sdl_ = nullptr;
    SDL_Surface* shown_ = nullptr;
    std::string why_;
};

// A device screen small enough that the window shows it pixel for pixel: each
// present shows only the rectangles it is given, and none shows nothing new.
TEST_F(PlatformWindowPixels, OnlyTheChangedRectanglesReachTheWindow) {
    if (!open(160, 240, 160, 240, "pixels")) GTEST_SKIP() << why_;
    ASSERT_NE(shown_, nullptr);
    ASSERT_EQ(shown_->w, 160);
    auto paint = [&](double r, double g, double b) {
        cairo_t* cr = cairo_create(window_->surface());
        cairo_set_source_rgb(cr, r, g, b);
        cairo_paint(cr);
        cairo_destroy(cr);
    };
    auto at = [this](int x, int y) { return shownAt(x, y); };
    paint(1, 0, 0);
    window_->present();
    EXPECT_EQ(at(5, 5), 0xFF0000u);
    paint(0, 0, 1);
    std::vector<rt::Rect> changed{{10, 20, 5, 5}};
    window_->present(&changed);
    EXPECT_EQ(at(12, 22), 0x0000FFu);
    EXPECT_EQ(at(5, 5), 0xFF0000u) << "outside the changed rectangle the window keeps what it showed";
    std::vector<rt::Rect> none;
    window_->present(&none);
    EXPECT_EQ(at(100, 200), 0xFF0000u);
}

// A device screen larger than the window: the game draws a picture of the size the
// window shows, placed where the window shows it, on black.
TEST_F(PlatformWindowPixels, AWindowSmallerThanTheDeviceShowsAPictureOfItsOwnSize) {
    if (!open(720, 1280, 1440, 2560, "smaller")) GTEST_SKIP() << why_;
    ASSERT_NE(shown_, nullptr);
    ASSERT_LT(shown_->h, 2560) << "the desktop is large enough to show the device pixel for pixel";
    auto view = window_->view();
    EXPECT_TRUE(view.fresh) << "a new picture is drawn whole";
    auto box = rt::Letterbox::fit(1440, 2560, shown_->w, shown_->h);
    EXPECT_DOUBLE_EQ(view.scale, box.scale);
    int w = cairo_image_surface_get_width(view.picture), h = cairo_image_surface_get_height(view.picture);
    EXPECT_NEAR(w, box.width, 0.5);
    EXPECT_NEAR(h, box.height, 0.5);
    auto again = window_->view();
    EXPECT_EQ(again.picture, view.picture) << "the same picture from frame to frame";
    EXPECT_FALSE(again.fresh);
    // Resized, the window gets new pixels from SDL, maybe at the same place.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = shown_->w, resized.window.data2 = shown_->h;
    window_->handle(resized);
    view = window_->view();
    EXPECT_TRUE(view.fresh) << "a resized window's picture is drawn whole";
    refetchShown();
    cairo_t* cr = cairo_create(view.picture);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    int left = int(std::lround(box.x)), top = int(std::lround(box.y));
    auto at = [this](int x, int y) { return shownAt(x, y); };
    window_->presentView();
    EXPECT_EQ(at(left, top), 0xFF0000u);
    EXPECT_EQ(at(left + w - 1, top + h - 1), 0xFF0000u);
    if (left > 0) EXPECT_EQ(at(left - 1, top), 0u) << "black beside the picture";
    if (top > 0) EXPECT_EQ(at(left, top - 1), 0u) << "black above the picture";
    if (left + w < shown_->w) EXPECT_EQ(at(left + w, top), 0u);
    if (top + h < shown_->h) EXPECT_EQ(at(left, top + h), 0u);
}

}  // namespace
