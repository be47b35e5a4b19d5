// Drawing only the damage must leave the frame exactly as drawing it whole would:
// a change the tracker misses leaves stale pixels behind.
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestPixels.h"
#include "RenderTestShapes.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/render/FrameRenderer.h"
#include "runtime/render/Renderer.h"

using namespace rt;

namespace {

using shapes::box;

// A still background, a group of overlapping pieces, a masked piece, a clipped one and
// a column of items seen through a window.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(720, 1280);
    std::shared_ptr<Container> group = std::make_shared<Container>();
    std::shared_ptr<Shape> a, b, masked, mask, clipped, window;
    std::shared_ptr<Container> clip = std::make_shared<Container>();
    std::shared_ptr<Container> column = std::make_shared<Container>();
    Scene() {
        stage->setDeviceSize(360, 640);
        stage->addChild(box(0, 0, 720, 1280, 0xFFF0F8));
        a = std::static_pointer_cast<Shape>(box(100, 100, 200, 160, 0x9A7BFF, 0.7));
        b = std::static_pointer_cast<Shape>(box(180, 160, 200, 160, 0x3FB8AF, 0.7));
        group->addChild(a);
        group->addChild(b);
        stage->addChild(group);
        masked = box(100, 600, 300, 200, 0xE85D9F);
        mask = box(150, 620, 80, 80, 0);
        masked->setMask(mask);
        stage->addChild(masked);
        stage->addChild(mask);
        clipped = box(400, 900, 300, 300, 0xFFE066);
        clip->addChild(clipped);
        clip->setClipRect(Rect{400, 900, 150, 150});
        stage->addChild(clip);
        for (int i = 0; i < 6; ++i) column->addChild(box(580, 80 + 150 * i, 100, 120, 0x6BC5F0 + 0x1020 * i));
        window = std::static_pointer_cast<Shape>(box(570, 200, 120, 600, 0));
        column->setMask(window);
        stage->addChild(column);
        stage->addChild(window);
    }
    DisplayObject& item(int i) { return *column->children()[std::size_t(i)]; }
};

struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
};

}  // namespace

TEST(DamageRedraw, EveryKindOfChangeLeavesTheFrameAsAWholeDrawingWould) {
    const Change changes[] = {
        {"a piece moves by whole pixels", [](Scene& s) { s.a->setX(s.a->x() + 8); }},
        {"a piece moves between pixels", [](Scene& s) { s.b->setY(s.b->y() + 3.3); }},
        {"a piece is drawn anew",
         [](Scene& s) {
             s.a->graphics().clear();
             s.a->graphics().beginFill(0x6B3B7A).drawCircle(50, 50, 40);
         }},
        {"a piece fades", [](Scene& s) { s.b->setAlpha(s.b->alpha() * 0.8); }},
        {"a piece hides", [](Scene& s) { s.a->setVisible(!s.a->visible()); }},
        {"two pieces swap places in depth", [](Scene& s) { s.group->setChildIndex(s.b.get(), 0); }},
        {"a piece goes",
         [](Scene& s) {
             if (s.group->numChildren() > 0) s.group->removeChildAt(0);
         }},
        {"a piece comes", [](Scene& s) { s.group->addChild(box(10, 10, 60, 60, 0x00AA00)); }},
        {"the mask moves", [](Scene& s) { s.mask->setX(s.mask->x() + 20); }},
        {"an item in a masked column grows", [](Scene& s) { s.item(2).setScaleX(s.item(2).scaleX() * 1.05); }},
        {"an item half out of a masked column's window fades",
         [](Scene& s) { s.item(1).setAlpha(s.item(1).alpha() * 0.7); }},
        {"the masked column scrolls", [](Scene& s) { s.column->setY(s.column->y() - 40); }},
        {"the column's window is drawn anew",
         [](Scene& s) {
             s.window->graphics().clear();
             s.window->graphics().beginFill(0).drawRect(0, 60, 140, 500).endFill();
         }},
        {"the masked column fades", [](Scene& s) { s.column->setAlpha(s.column->alpha() * 0.8); }},
        {"the clip widens",
         [](Scene& s) {
             s.clip->setClipRect(Rect{400, 900, 250, 200});
         }},
        {"a group turns", [](Scene& s) { s.group->setRotation(s.group->rotation() + 4); }},
        {"the clear colour changes", [](Scene& s) { s.stage->setClearColor(0x223344); }},
    };
    // At the device's size, and at the size of a window showing it smaller. There, art
    // lands between whole pixels, where a cached picture of it and its direct drawing
    // may round an antialiased edge a little apart (the clip's edge, on half a pixel,
    // by 5 levels along one row): a stale piece would be off by a hundred or more.
    for (double scale : {1.0, 0.5}) {
        const int tolerance = scale == 1 ? 0 : 6;
        Scene scene;
        FrameRenderer frames;
        RasterCache wholeCache;
        int w = int(360 * scale), h = int(640 * scale);
        cairo_surface_t* kept = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        auto both = [&] {
            frames.renderInto(*scene.stage, kept, scale);
            Renderer::renderStage(*scene.stage, whole, &wholeCache, nullptr, scale);
        };
        for (int i = 0; i < 3; ++i) both();
        for (const Change& c : changes) {
            // Each change is seen while it happens, at rest, and settled.
            for (int frame = 0; frame < 3; ++frame) {
                if (frame == 0) c.apply(scene);
                both();
                EXPECT_LE(pixels::largestDifference(kept, whole), tolerance)
                    << c.what << ", frame " << frame << ", scale " << scale;
            }
        }
        cairo_surface_destroy(kept);
        cairo_surface_destroy(whole);
    }
}

TEST(DamageRedraw, OnlyWhatMovesIsDrawnAgain) {
    // The device's own picture, and one a third of its size (a window showing it
    // smaller), whose damage is in its own pixels.
    for (double scale : {1.0, 1.0 / 3}) {
        Scene scene;
        auto firefly = box(500, 300, 12, 12, 0xFFFFAA);
        scene.stage->addChild(firefly);
        Rect area = pictureArea(*scene.stage, scale);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(area.width), int(area.height));
        FrameRenderer frames;
        for (int i = 0; i < 3; ++i) frames.renderInto(*scene.stage, target, scale);
        firefly->setX(520);
        ASSERT_TRUE(frames.renderInto(*scene.stage, target, scale));
        double damaged = 0;
        for (const Rect& r : frames.damage()) {
            damaged += r.width * r.height;
            EXPECT_TRUE(area.contains(r.x, r.y) && r.right() <= area.width && r.bottom() <= area.height);
        }
        // Where it was and where it is, with a little room for soft edges.
        EXPECT_GT(damaged, 0);
        EXPECT_LT(damaged, area.width * area.height * 0.02 * (scale < 1 ? 2 : 1)) << "scale " << scale;
        EXPECT_FALSE(frames.renderInto(*scene.stage, target, scale)) << "nothing moved: nothing is drawn";
        cairo_surface_destroy(target);
    }
}

// One item pulsing in a column seen through a mask draws its own box again, not the
// whole column.
TEST(DamageRedraw, AnItemChangingInAMaskedColumnDrawsOnlyItself) {
    Scene scene;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    FrameRenderer frames;
    for (int i = 0; i < 3; ++i) frames.renderInto(*scene.stage, target);
    scene.item(3).setScaleY(1.04);
    ASSERT_TRUE(frames.renderInto(*scene.stage, target));
    double damaged = 0;
    for (const Rect& r : frames.damage()) damaged += r.width * r.height;
    // The item is 50 by 60 device pixels; the window, 60 by 300.
    EXPECT_GT(damaged, 0);
    EXPECT_LT(damaged, 60 * 80);
    cairo_surface_destroy(target);
}

// A band of wings across the screen and a column beside it, changing together: the
// overlap is drawn once, and the screen below the band and beside the column, where
// nothing changed, is not drawn at all.
TEST(DamageRedraw, AWideChangeAndATallOneBesideItAreNotJoinedIntoTheirBox) {
    Scene scene;
    auto band = box(0, 300, 720, 200, 0xB8E6FF, 0.8);
    auto column = box(600, 400, 80, 800, 0xF7A8C8);
    scene.stage->addChild(band);
    scene.stage->addChild(column);
    FrameRenderer frames;
    RasterCache wholeCache;
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    for (int i = 0; i < 3; ++i) frames.render(*scene.stage);
    band->setAlpha(0.6);
    column->setX(590);
    ASSERT_TRUE(frames.render(*scene.stage));
    Renderer::renderStage(*scene.stage, whole, &wholeCache);
    EXPECT_EQ(pixels::largestDifference(frames.surface(), whole), 0);
    double area = 0;
    for (const Rect& r : frames.damage()) area += r.width * r.height;
    const double joinedBox = 360.0 * 450.0;  // the band's top to the column's foot
    EXPECT_LT(area, joinedBox * 0.5);
    cairo_surface_destroy(whole);
}

// Under a picture of still layers that hides the damage, the clear colour is left out;
// where the picture has a gap, it must still be painted. Whatever was in the damaged
// pixels before (scribbled over here) is gone either way.
TEST(DamageRedraw, TheClearColourShowsWhereTheStillLayersLeaveAGap) {
    auto stage = std::make_shared<Stage>(720, 1280);
    stage->setDeviceSize(360, 640);
    stage->setClearColor(0x223344);
    // Opaque everywhere but a round gap, which the mover comes down into.
    auto meadow = std::make_shared<Shape>();
    meadow->graphics().beginFill(0x8BD48B).drawRect(0, 0, 720, 1280).drawCircle(360, 640, 200).endFill();
    stage->addChild(meadow);
    stage->addChild(box(40, 40, 200, 120, 0xFFE066));
    auto mover = box(300, 100, 120, 120, 0x9A7BFF, 0.6);
    stage->addChild(mover);
    FrameRenderer frames;
    cairo_surface_t* kept = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 360, 640);
    for (int frame = 0; frame < 8; ++frame) {
        if (frame > 0) {
            // Where the mover was, in device pixels: drawn again as it leaves.
            cairo_t* cr = cairo_create(kept);
            cairo_rectangle(cr, 150, 50 + 30 * (frame - 1), 60, 60);
            cairo_set_source_rgb(cr, 1, 0, 1);
            cairo_fill(cr);
            cairo_destroy(cr);
        }
        mover->setY(100 + 60 * frame);
        frames.renderInto(*stage, kept);
        Renderer::renderStage(*stage, whole);
        EXPECT_EQ(pixels::largestDifference(kept, whole), 0) << "frame " << frame;
    }
    cairo_surface_destroy(kept);
    cairo_surface_destroy(whole);
}
