/*
 * Checks that a recorded picture of a scene fills in the same pixels as drawing that scene
 * directly. One scene mixes the kinds of content that could go wrong, and every comparison is
 * exact. The first test compares both routes at two scales; the second changes the scene after
 * recording and fills the picture on another thread, so it must not depend on the live tree or
 * bitmap.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <thread>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Capture.h"

using namespace rt;

namespace {

// A little of everything a saved screen holds: fills and outlines, a faded group, a
// masked picture, a turned bitmap and text.
std::shared_ptr<Container> busyScene(const std::shared_ptr<BitmapData>& photo) {
    auto root = std::make_shared<Container>();
    auto back = std::make_shared<Shape>();
    back->graphics().beginFill(0x88CCEE).drawRect(0, 0, 160, 120).endFill();
    back->graphics().lineStyle(3, 0x663399).drawCircle(80, 60, 40);
    root->addChild(back);
    auto faded = std::make_shared<Container>();
    auto a = std::make_shared<Shape>(), b = std::make_shared<Shape>();
    a->graphics().beginFill(0xFF3366).drawCircle(50, 50, 25).endFill();
    b->graphics().beginFill(0x33FF66).drawCircle(70, 50, 25).endFill();
    faded->addChild(a);
    faded->addChild(b);
    // The discs overlap, their centres 20 apart with radius 25. Fading them as one group differs
    // from fading each, which would let the lower one show through.
    faded->setAlpha(0.6);
    root->addChild(faded);
    auto shown = std::make_shared<Bitmap>(photo);
    shown->setPosition(100, 20);
    // An angle off the axes makes the bitmap be resampled, so both routes must filter it alike.
    shown->setRotation(17);
    root->addChild(shown);
    auto mask = std::make_shared<Shape>();
    // The circle lies wholly inside the yellow square, so the mask alone decides the visible edge.
    mask->graphics().beginFill(0).drawCircle(130, 90, 20).endFill();
    auto masked = std::make_shared<Shape>();
    masked->graphics().beginFill(0xFFCC00).drawRect(100, 60, 60, 60).endFill();
    masked->setMask(mask);
    root->addChild(mask);
    root->addChild(masked);
    auto label = std::make_shared<Text>("Fairy", TextFormat{});
    label->setPosition(10, 100);
    root->addChild(label);
    return root;
}

std::shared_ptr<BitmapData> stripes() {
    // Opaque blue with a yellow band over rows 8 to 15.
    auto b = std::make_shared<BitmapData>(24, 24, true, 0xFF2255AA);
    b->fillRect({0, 8, 24, 8}, 0xFFFFEE00);
    return b;
}

bool samePixels(const BitmapData& x, const BitmapData& y) {
    // Sizes are compared first, so the loops below read only pixels that both bitmaps have.
    if (x.width() != y.width() || x.height() != y.height()) return false;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.getPixel32(i, j) != y.getPixel32(i, j)) return false;
    return true;
}

}  // namespace

TEST(RecordedPicture, FillsTheSamePixelsAsDrawingAtOnce) {
    auto scene = busyScene(stripes());
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        // At 1.5 this gives 240 by 180, whole numbers, so nothing is cut off by the conversion.
        int w = int(160 * scale), h = int(120 * scale);
        BitmapData direct(w, h, true, 0xFFFFFFFF);
        direct.draw(*scene, Matrix::scaling(scale, scale));
        RecordedPicture recorded(*scene, w, h, 0xFFFFFFFF, scale);
        EXPECT_TRUE(samePixels(direct, *recorded.toBitmap()));
    }
}

TEST(RecordedPicture, ShowsTheMomentItWasTakenOnAnotherThread) {
    auto photo = stripes();
    auto scene = busyScene(photo);
    BitmapData before(160, 120, true, 0xFFFFFFFF);
    // The reference must be drawn before the photo and the tree are changed below.
    before.draw(*scene);
    auto recorded = std::make_shared<RecordedPicture>(*scene, 160, 120, 0xFFFFFFFF);

    // The game goes on: the photo is painted over and the tree changes.
    photo->fillRect({0, 0, 24, 24}, 0xFF000000);
    // Together with the repainted photo, this makes any late look at the scene show up as wrong
    // pixels.
    scene->removeChildren();

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 120);
    // Joined at once, so the image is complete before this thread reads it.
    std::thread([&] { recorded->drawInto(image); }).join();
    BitmapData filled(160, 120, true, 0);
    cairo_t* cr = cairo_create(filled.surface());
    cairo_set_source_surface(cr, image, 0, 0);
    // Replaces the pixels, alpha included, instead of blending, so a spot left transparent by the
    // recording would count as a difference.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The pixels were written through the raw surface, not through the bitmap's own methods, so it
    // has to be told.
    filled.markDirty();
    cairo_surface_destroy(image);
    EXPECT_TRUE(samePixels(before, filled));
}
