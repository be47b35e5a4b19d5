#include <gtest/gtest.h>

#include "RenderTestPixels.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

using namespace rt;

// The stage says what shows where nothing is drawn, the spare room beside a
// letterboxed stage included; changing it counts as a change that shows.
TEST(StageClearColour, FillsWhatNoArtCovers) {
    for (std::uint32_t colour : {0xFFFFFFu, 0xFFF6ECu, 0x203040u}) {
        Stage stage(100, 100);
        stage.setDeviceSize(300, 100);  // wider than the stage: room on both sides
        auto before = DisplayObject::revision();
        if (colour != 0xFFFFFF) {
            stage.setClearColor(colour);
            EXPECT_NE(DisplayObject::revision(), before);
        }
        EXPECT_EQ(stage.clearColor(), colour);
        auto box = std::make_shared<Shape>();
        box->graphics().beginFill(0xFF0000).drawRect(0, 0, 100, 100);
        stage.addChild(box);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 300, 100);
        Renderer::renderStage(stage, s);
        EXPECT_EQ(pixels::at(s, 5, 50), 0xFF000000u | colour) << std::hex << colour;    // spare room
        EXPECT_EQ(pixels::at(s, 150, 50), 0xFFFF0000u) << std::hex << colour;           // the art
        EXPECT_EQ(pixels::at(s, 295, 50), 0xFF000000u | colour) << std::hex << colour;  // spare room
        cairo_surface_destroy(s);
    }
}

// An opaque backdrop laid pixel for pixel over the whole screen hides the clear
// colour (which is then not painted at all); anything less and the colour shows.
TEST(StageClearColour, ShowsWhereABackdropLeavesTheScreenUncovered) {
    struct Case {
        const char* what;
        double x, alpha;
        bool transparent;
        std::uint32_t edge;  // the pixel at the screen's left edge
    };
    for (const Case& c : {Case{"covering", 0, 1, false, 0xFF3060C0u}, Case{"a pixel short", 1, 1, false, 0xFF203040u},
                          Case{"faded", 0, 0.5, false, 0xFF284880u}, Case{"see-through", 0, 1, true, 0xFF203040u}}) {
        Stage stage(100, 100);
        stage.setDeviceSize(100, 100);
        stage.setClearColor(0x203040);
        auto holder = std::make_shared<Container>();
        auto pixelsOf = std::make_shared<BitmapData>(100, 100, c.transparent, 0xFF3060C0);
        if (c.transparent) pixelsOf->fillRect({0, 0, 10, 100}, 0);
        auto backdrop = std::make_shared<Bitmap>(pixelsOf);
        backdrop->setX(c.x);
        backdrop->setAlpha(c.alpha);
        holder->addChild(backdrop);
        stage.addChild(holder);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100);
        cairo_t* last = cairo_create(s);  // whatever the last frame left there
        cairo_set_source_rgb(last, 0, 1, 0);
        cairo_paint(last);
        cairo_destroy(last);
        Renderer::renderStage(stage, s);
        EXPECT_TRUE(pixels::near(pixels::at(s, 0, 50), c.edge, 2)) << c.what << std::hex << " " << pixels::at(s, 0, 50);
        EXPECT_TRUE(pixels::near(pixels::at(s, 50, 50), c.alpha < 1 ? c.edge : 0xFF3060C0u, 2)) << c.what;
        cairo_surface_destroy(s);
    }
}
