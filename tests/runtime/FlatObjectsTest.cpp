// An object scaled to 0 on either axis is flat: it covers nothing. It must neither be
// drawn (a flat matrix would break every later drawing of the frame) nor take the
// pointer (inverting it would send every point to its origin).
#include <gtest/gtest.h>

#include "RenderTestPixels.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

std::shared_ptr<Clip> square(const char* name, double x, double y, double size, std::uint32_t colour) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour).drawRect(0, 0, size, size).endFill();
    c->addChild(s);
    c->setPosition(x, y);
    return c;
}

struct Flattening {
    const char* name;
    double scaleX, scaleY;
};

class FlatObjects : public ::testing::TestWithParam<Flattening> {
protected:
    void flatten(DisplayObject& o) const {
        o.setScaleX(GetParam().scaleX);
        o.setScaleY(GetParam().scaleY);
    }
};

}  // namespace

TEST_P(FlatObjects, AreNotDrawnAndLeaveLaterSiblingsDrawn) {
    auto root = std::make_shared<Container>();
    auto flat = root->addChild(square("flat", 0, 0, 50, 0xFF0000));
    root->addChild(square("after", 50, 0, 50, 0x0000FF));
    flatten(*flat);
    BitmapData picture(100, 50, true, 0);
    picture.draw(*root);
    EXPECT_TRUE(pixels::near(picture.getPixel32(75, 25), 0xFF0000FF));
    EXPECT_TRUE(pixels::near(picture.getPixel32(0, 0), 0x00000000));

    // The same through the screen's renderer and its cache, over several frames.
    test::TestRuntime t;
    t.stage().addChild(root);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 720, 1280);
    RasterCache cache;
    for (int frame = 0; frame < 4; ++frame) {
        Renderer::renderStage(t.stage(), target, &cache);
        EXPECT_TRUE(pixels::near(pixels::at(target, 75, 25), 0xFF0000FF)) << "frame " << frame;
    }
    cairo_surface_destroy(target);
}

TEST_P(FlatObjects, DoNotTakeThePointer) {
    test::TestRuntime t;
    t.stage().addChild(square("below", 0, 0, 200, 0x00FF00));
    auto flat = square("flat", 0, 0, 200, 0xFF0000);
    t.stage().addChild(flat);
    flatten(*flat);
    EXPECT_EQ(t.stage().pointerTargetAt(100, 100)->name(), "below");
    EXPECT_EQ(t.stage().pointerTargetAt(0, 0)->name(), "below");
    EXPECT_FALSE(flat->hitTestPoint(0, 0));
    EXPECT_FALSE(flat->hitTestPoint(100, 100));
}

INSTANTIATE_TEST_SUITE_P(Flattenings, FlatObjects,
                         ::testing::Values(Flattening{"Width", 0, 1}, Flattening{"Height", 1, 0},
                                           Flattening{"Both", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
