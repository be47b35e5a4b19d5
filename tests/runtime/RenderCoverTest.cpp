// A cover that promises to hide the whole screen but for a window lets the frame skip
// what lies below it elsewhere. The frame must come out exactly as if nothing had been
// promised: what shows through the window, what straddles its edge, and whatever lies
// above the cover (in its own holder or after it) are all drawn.
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestPixels.h"
#include "RenderTestShapes.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/FrameRenderer.h"
#include "runtime/render/Renderer.h"

using namespace rt;

namespace {

using shapes::box;

// A screen of pieces, some of them moving, and over it, in the screen's own layer, a
// flat cover with a square window, one piece above the cover in the same layer and
// one more on top of everything.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(720, 1280);
    std::shared_ptr<Container> screen = std::make_shared<Container>();
    std::shared_ptr<Shape> cover = std::make_shared<Shape>();
    std::shared_ptr<Shape> drifting, straddling, aboveCover, onTop;
    Rect window{200, 400, 300, 300};
    Scene() {
        stage->setDeviceSize(360, 640);
        stage->addChild(screen);
        screen->addChild(box(0, 0, 720, 1280, 0xFFF0F8));
        for (int i = 0; i < 6; ++i) screen->addChild(box(40 + i * 110, 100 + i * 180, 90, 90, 0x9A7BFF, 0.8));
        drifting = box(260, 460, 80, 80, 0x3FB8AF);
        straddling = box(150, 650, 200, 120, 0xE85D9F, 0.7);
        screen->addChild(drifting);
        screen->addChild(straddling);
        screen->addChild(cover);
        aboveCover = box(40, 40, 120, 120, 0xFFE066);
        screen->addChild(aboveCover);
        onTop = box(560, 1100, 100, 100, 0x6B3B7A);
        stage->addChild(onTop);
        drawCover();
    }
    void drawCover() {
        auto& g = cover->graphics();
        g.clear();
        g.beginFill(0x8E6FE0);
        g.drawRect(0, 0, 720, 1280);
        if (window.width > 0) g.drawRect(window.x, window.y, window.width, window.height);
        g.endFill();
    }
};

struct Step {
    const char* what;
    std::function<void(Scene&)> apply;
};

}  // namespace

TEST(RenderCover, WhatTheCoverHidesIsSkippedAndTheFrameIsUnchanged) {
    const Step steps[] = {
        {"a piece moves inside the window", [](Scene& s) { s.drifting->setX(s.drifting->x() + 7); }},
        {"a piece straddling the window's edge fades", [](Scene& s) { s.straddling->setAlpha(0.5); }},
        {"the window shrinks",
         [](Scene& s) {
             s.window = {260, 450, 150, 130};
             s.drawCover();
         }},
        {"what lies above the cover moves", [](Scene& s) { s.aboveCover->setY(s.aboveCover->y() + 30); }},
        {"the window shuts",
         [](Scene& s) {
             s.window = {};
             s.drawCover();
         }},
        {"a piece moves while all is hidden", [](Scene& s) { s.drifting->setY(s.drifting->y() + 40); }},
        {"the window opens wide",
         [](Scene& s) {
             s.window = {20, 60, 680, 1160};
             s.drawCover();
         }},
        {"the cover goes", [](Scene& s) { s.cover->setVisible(false); }},
    };
    for (bool promised : {true, false}) {
        SCOPED_TRACE(promised ? "the cover promises its window" : "no promise");
        Scene scene, plain;
        FrameRenderer frames;
        RasterCache plainCache;
        cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
        auto promise = [&] {
            if (!promised) return;
            scene.cover->setOpaqueOutside(scene.window);
        };
        auto both = [&] {
            promise();
            frames.render(*scene.stage);
            Renderer::renderStage(*plain.stage, expected, &plainCache);
        };
        for (int i = 0; i < 3; ++i) both();
        for (const Step& s : steps) {
            // Seen while it happens, once the cache takes it for steady, and settled.
            for (int frame = 0; frame < 3; ++frame) {
                if (frame == 0) s.apply(scene), s.apply(plain);
                both();
                // Translucent art blitted from a picture may round a step off its direct drawing;
                // anything skipped or clipped wrongly is off by far more.
                EXPECT_LE(pixels::largestDifference(frames.surface(), expected), 1) << s.what << ", frame " << frame;
            }
        }
        cairo_surface_destroy(expected);
    }
}

// A screen arriving under a shut cover whose round window then opens from a point: the
// picture of the screen's pieces is too big for one frame, so it is made in bands grown
// from where the window opens, and the rows made so far are all the window shows of it.
// Every frame must show exactly what a plain drawing shows, wherever the window opens
// (bands stop at the picture's edges) and while the screen moves under it by whole
// pixels (by part of one, the picture begins again: see RenderCache).
TEST(RenderCover, AScreenOpeningThroughAWindowShowsExactlyWhileItsPictureIsMade) {
    struct Case {
        const char* what;
        Point centre;  // where the window opens, in stage units
        double stepY;  // how far the screen moves each frame
        double speed;  // how fast the window opens
    };
    const Case cases[] = {
        {"opening in the middle", {360, 640}, 0, 8},
        {"opening by the top edge", {360, 30}, 0, 8},
        {"opening by the bottom edge", {200, 1260}, 0, 8},
        {"opening faster than a frame may picture", {360, 640}, 0, 60},
        {"the screen moving down by whole pixels", {360, 640}, 2, 8},
        {"the screen moving up by whole pixels", {300, 700}, -4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene, plain;
        for (Scene* s : {&scene, &plain}) {
            // Pieces of every shade across the whole screen, overlapping, on whole pixels
            // so that stacking them rounds alike drawn or pictured.
            for (int i = 0; i < 24; ++i)
                s->screen->addChildAt(box((i * 138) % 600 - 40, (i * 54) % 1240 - 20, 260 + (i % 5) * 40,
                                          160 + (i % 3) * 50, 0xFFB3D9 - i * 0x0A0814, 0.9),
                                      1);
        }
        FrameRenderer frames;
        RasterCache plainCache;
        cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
        auto both = [&] {
            frames.render(*scene.stage);
            Renderer::renderStage(*plain.stage, expected, &plainCache);
        };
        for (int frame = 0; frame <= 30; ++frame) {
            // Shut at first, then the window opens wider each frame.
            double r = frame < 3 ? 0 : c.speed * (frame - 2) * (frame - 2);
            for (Scene* s : {&scene, &plain}) {
                s->window = r > 0 ? Rect{c.centre.x - r, c.centre.y - r, 2 * r, 2 * r} : Rect{};
                auto& g = s->cover->graphics();
                g.clear();
                g.beginFill(0x8E6FE0).drawRect(-400, -400, 1520, 2080);
                if (r > 0) g.drawCircle(c.centre.x, c.centre.y, r);
                g.endFill();
                s->screen->setY(s->screen->y() + c.stepY);
            }
            scene.cover->setOpaqueOutside(scene.window.width > 0 ? std::optional<Rect>(scene.window) : Rect{});
            both();
            EXPECT_LE(pixels::largestDifference(frames.surface(), expected), 1) << "frame " << frame;
        }
        cairo_surface_destroy(expected);
    }
}

// A button kept apart from its neighbours lies hidden under the cover of a screen just
// made (prepared, as a new screen is) for a while, its pieces not drawn; then the window
// opens over it. It rested all along, so its pieces make one picture at the first frame
// it shows, not a picture of each piece first and one of them together a frame later.
TEST(RenderCover, ARestingHolderComingIntoViewIsOnePictureAtOnce) {
    // Beside the same screen without the button, which opens alike.
    Scene scene, without;
    auto button = std::make_shared<Container>();
    button->addChild(box(0, 0, 100, 100, 0xE85D9F));
    button->addChild(box(20, 20, 60, 60, 0xFFE066, 0.8));
    button->setPosition(500, 900);
    scene.screen->addChildAt(button, int(scene.screen->children().size()) - 2);  // below the cover
    FrameRenderer frames, plain;
    frames.keepApart(button);
    frames.prepare(scene.screen);
    plain.prepare(without.screen);
    // The bytes of pictures the button has.
    auto open = [&](Rect window) {
        for (Scene* s : {&scene, &without}) {
            s->window = window;
            s->drawCover();
            s->cover->setOpaqueOutside(window);
        }
        frames.render(*scene.stage);
        plain.render(*without.stage);
        return std::int64_t(frames.cache().bytes()) - std::int64_t(plain.cache().bytes());
    };
    for (int f = 0; f < 6; ++f) EXPECT_EQ(open({200.0 - f, 400, 300.0 + 2 * f, 300}), 0) << "hidden, frame " << f;
    auto shown = open({200, 400, 420, 620});
    EXPECT_GT(shown, 0) << "pictured as it shows";
    EXPECT_EQ(open({199, 400, 422, 620}), shown) << "no more pictures once it rests";
}

// The window opening towards resting buttons: each is pictured a frame or more before
// it shows, one such piece a frame, so the frame it comes into view blits it. The frame
// still shows exactly what it would have without the promise.
TEST(RenderCover, AButtonTheWindowIsAboutToReachIsPicturedBeforeItShows) {
    // A backdrop, two buttons and the cover; with the buttons, promised and not, and
    // without them.
    struct Screen {
        std::shared_ptr<Stage> stage = std::make_shared<Stage>(720, 1280);
        std::shared_ptr<Container> screen = std::make_shared<Container>();
        std::shared_ptr<Shape> cover = std::make_shared<Shape>();
        std::vector<std::shared_ptr<Container>> buttons;
        Screen(bool withButtons) {
            stage->setDeviceSize(360, 640);
            stage->addChild(screen);
            // A painted backdrop, copied as it is: no picture of its own.
            auto backdrop = std::make_shared<Bitmap>(std::make_shared<BitmapData>(360, 640, false, 0xFFFFF0F8));
            backdrop->setScale(2);
            screen->addChild(backdrop);
            for (int i = 0; withButtons && i < 2; ++i) {
                auto b = std::make_shared<Container>();
                b->addChild(box(0, 0, 100, 100, 0xE85D9F));
                b->addChild(box(20, 20, 60, 60, 0xFFE066, 0.8));
                b->setPosition(540, 820 + i * 120);
                screen->addChild(b);
                buttons.push_back(b);
            }
            screen->addChild(cover);
        }
        void open(Rect window, bool promise) {
            auto& g = cover->graphics();
            g.clear();
            g.beginFill(0x8E6FE0).drawRect(0, 0, 720, 1280).drawRect(window.x, window.y, window.width, window.height);
            g.endFill();
            if (promise) cover->setOpaqueOutside(window);
        }
    };
    Screen scene(true), without(false), plain(true);
    FrameRenderer frames, bare, exact;
    for (const auto& b : scene.buttons) frames.keepApart(b);
    frames.prepare(scene.screen);
    bare.prepare(without.screen);
    // The bytes of pictures the buttons have.
    auto open = [&](Rect window) {
        scene.open(window, true), without.open(window, true), plain.open(window, false);
        frames.render(*scene.stage);
        bare.render(*without.stage);
        exact.render(*plain.stage);
        EXPECT_LE(pixels::largestDifference(frames.surface(), exact.surface()), 1);
        return std::int64_t(frames.cache().bytes()) - std::int64_t(bare.cache().bytes());
    };
    for (int f = 0; f < 3; ++f) EXPECT_EQ(open({100, 100, 100.0 + f, 100}), 0) << "far from the window, frame " << f;
    auto first = open({300, 600, 200, 150});  // close to both, showing neither
    EXPECT_GT(first, 0) << "one is pictured ahead";
    auto both = open({300, 600, 202, 152});
    EXPECT_GT(both, first) << "the other a frame later";
    EXPECT_EQ(open({300, 600, 300, 420}), both) << "both show: nothing more to picture";
}
