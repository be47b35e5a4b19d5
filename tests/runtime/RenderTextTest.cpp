#include <gtest/gtest.h>

#include <functional>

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

// A text's bounds are laid out once and kept, yet follow every change of its words,
// its format and its box, as a new text's would.
TEST(RenderText, BoundsFollowTheWordsTheFormatAndTheBox) {
    test::TestRuntime t;
    const TextFormat small{30, 0x6B3B7A, TextAlign::Centre};
    TextFormat big = small;
    big.size = 60;
    struct Case {
        const char* what;
        std::function<void(Text&)> change;
    };
    const Case cases[] = {
        {"new words", [](Text& x) { x.setText("Hello, fairies"); }},
        {"a bigger size", [&](Text& x) { x.setFormat(big); }},
        {"a box to centre in", [](Text& x) { x.setBoxWidth(500); }},
    };
    auto same = [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    Text text("Hello", small);
    for (const Case& c : cases) {
        Rect before = text.contentBounds();
        c.change(text);
        Text fresh(text.text(), text.format());
        fresh.setBoxWidth(text.boxWidth());
        EXPECT_FALSE(same(text.contentBounds(), before)) << c.what;
        EXPECT_TRUE(same(text.contentBounds(), fresh.contentBounds())) << c.what;
    }
}
