#include <gtest/gtest.h>

#include "RenderTestPixels.h"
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
