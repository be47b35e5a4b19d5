#include <gtest/gtest.h>

#include "RenderTestPixels.h"
#include "runtime/display/Text.h"
#include "runtime/render/Renderer.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {
// Whether any pixel of the box differs from the cream the renderer clears to.
bool inked(cairo_surface_t* s, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((pixels::at(s, x, y) & 0xFFFFFF) != 0xFFF6EC) return true;
    return false;
}
}  // namespace

// A half-seen text lands where a solid one does, at every device scale.
TEST(RenderText, TranslucentTextIsScaledLikeTheRest) {
    for (double alpha : {1.0, 0.5}) {
        RuntimeConfig config;
        config.deviceWidth = 1440, config.deviceHeight = 2560;  // two pixels a unit
        test::TestRuntime t(config);
        t.stage().setClearColor(0xFFF6EC);
        auto text = std::make_shared<Text>("Hello", TextFormat{40, 0x6B3B7A, TextAlign::Left});
        text->setPosition(300, 600);
        text->setAlpha(alpha);
        t.stage().addChild(text);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1440, 2560);
        Renderer::renderStage(t.stage(), s);
        EXPECT_TRUE(inked(s, 600, 1200, 800, 1300)) << alpha;
        EXPECT_FALSE(inked(s, 280, 580, 500, 680)) << alpha;  // the stage point taken as a pixel
        cairo_surface_destroy(s);
    }
}
