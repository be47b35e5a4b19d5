// The quick blend of an opaque image must look as cairo's own paint with alpha would,
// wherever it takes over, and leave everything else to cairo.
#include "runtime/render/OpaqueBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "RenderTestPixels.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/FrameRenderer.h"

namespace {

cairo_surface_t* noise(cairo_format_t format, int w, int h, std::uint32_t seed) {
    return pixels::noise(format, w, h, seed, false);
}

struct Case {
    const char* what;
    cairo_format_t target;
    double alpha;
    int x, y;                  // where the source lands
    bool damage;               // clipped to two rectangles, as a frame's damage is
    bool inGroup;              // drawn into a group pushed over part of the target
    bool overAnother = false;  // over an opaque image of its size in its place, both in one pass
};

class OpaqueBlendMatchesCairo : public ::testing::TestWithParam<Case> {};

TEST_P(OpaqueBlendMatchesCairo, WithinALevel) {
    const Case& c = GetParam();
    cairo_surface_t* source = noise(CAIRO_FORMAT_RGB24, 37, 29, 7);
    cairo_surface_t* under = noise(CAIRO_FORMAT_RGB24, 37, 29, 11);
    cairo_surface_t* quick = noise(c.target, 50, 40, 3);
    cairo_surface_t* slow = pixels::copyOf(quick);
    auto draw = [&](cairo_surface_t* target, bool fast) {
        cairo_t* cr = cairo_create(target);
        if (c.damage) {
            cairo_rectangle(cr, 2, 3, 20, 15);
            cairo_rectangle(cr, 30, 20, 15, 19);
            cairo_clip(cr);
        }
        if (c.inGroup) {
            cairo_rectangle(cr, 5, 4, 40, 30);
            cairo_clip(cr);
            cairo_push_group(cr);
            // What the group holds first: the target's own pixels, so the result is comparable.
            cairo_set_source_surface(cr, target, 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        if (fast && c.overAnother) {
            EXPECT_TRUE(rt::blendOpaqueImages(cr, under, source, c.x, c.y, c.alpha));
        } else if (fast) {
            EXPECT_TRUE(rt::blendOpaqueImage(cr, source, c.x, c.y, c.alpha));
        } else {
            if (c.overAnother) {
                cairo_set_source_surface(cr, under, c.x, c.y);
                cairo_paint(cr);
            }
            cairo_set_source_surface(cr, source, c.x, c.y);
            cairo_paint_with_alpha(cr, c.alpha);
        }
        if (c.inGroup) {
            cairo_pop_group_to_source(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
    };
    draw(quick, true);
    draw(slow, false);
    EXPECT_LE(pixels::largestDifference(quick, slow), 1) << c.what;
    cairo_surface_destroy(source);
    cairo_surface_destroy(under);
    cairo_surface_destroy(quick);
    cairo_surface_destroy(slow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpaqueBlendMatchesCairo,
    ::testing::Values(Case{"opaque target, half", CAIRO_FORMAT_RGB24, 0.5, 4, 5, false, false},
                      Case{"barely there", CAIRO_FORMAT_RGB24, 0.01, 4, 5, false, false},
                      Case{"almost whole", CAIRO_FORMAT_RGB24, 0.996, 4, 5, false, false},
                      Case{"translucent target", CAIRO_FORMAT_ARGB32, 0.37, 4, 5, false, false},
                      Case{"hanging off the top left", CAIRO_FORMAT_RGB24, 0.62, -9, -6, false, false},
                      Case{"hanging off the bottom right", CAIRO_FORMAT_ARGB32, 0.62, 30, 25, false, false},
                      Case{"through damage rectangles", CAIRO_FORMAT_RGB24, 0.81, 3, 2, true, false},
                      Case{"inside a group", CAIRO_FORMAT_ARGB32, 0.44, 6, 1, false, true},
                      Case{"inside a group under damage", CAIRO_FORMAT_RGB24, 0.23, -2, 8, true, true},
                      Case{"over another, half", CAIRO_FORMAT_RGB24, 0.5, 4, 5, false, false, true},
                      Case{"over another on a translucent target", CAIRO_FORMAT_ARGB32, 0.71, -3, 2, false, false,
                           true},
                      Case{"over another under damage", CAIRO_FORMAT_RGB24, 0.12, 6, -4, true, false, true},
                      Case{"over another inside a group", CAIRO_FORMAT_ARGB32, 0.9, 1, 1, true, true, true}),
    [](const auto& info) { return std::to_string(info.index); });

// Where the quick blend cannot say what cairo would do, it draws nothing and says so.
TEST(OpaqueBlend, LeavesToCairoWhatItCannotMatch) {
    cairo_surface_t* opaque = noise(CAIRO_FORMAT_RGB24, 20, 20, 5);
    cairo_surface_t* translucent = noise(CAIRO_FORMAT_ARGB32, 20, 20, 6);
    struct Refusal {
        const char* what;
        cairo_surface_t* source;
        void (*setUp)(cairo_t*);
        double alpha;
    };
    const Refusal refusals[] = {
        {"a source with an alpha channel", translucent, [](cairo_t*) {}, 0.5},
        {"a round clip", opaque, [](cairo_t* cr) { cairo_arc(cr, 10, 10, 6, 0, 6.3), cairo_clip(cr); }, 0.5},
        {"a clip at part-pixels", opaque, [](cairo_t* cr) { cairo_rectangle(cr, 1.5, 2, 10, 10), cairo_clip(cr); },
         0.5},
        {"another operator", opaque, [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }, 0.5},
        {"no alpha to blend with", opaque, [](cairo_t*) {}, 1},
        {"nothing to show", opaque, [](cairo_t*) {}, 0},
    };
    for (const auto& r : refusals) {
        cairo_surface_t* target = noise(CAIRO_FORMAT_RGB24, 20, 20, 9);
        cairo_surface_t* before = pixels::copyOf(target);
        cairo_t* cr = cairo_create(target);
        r.setUp(cr);
        EXPECT_FALSE(rt::blendOpaqueImage(cr, r.source, 0, 0, r.alpha)) << r.what;
        cairo_destroy(cr);
        EXPECT_EQ(pixels::largestDifference(target, before), 0) << r.what;
        cairo_surface_destroy(target);
        cairo_surface_destroy(before);
    }
    // Two images of different sizes do not lie pixel for pixel on each other.
    {
        cairo_surface_t* target = noise(CAIRO_FORMAT_RGB24, 20, 20, 9);
        cairo_surface_t* smaller = noise(CAIRO_FORMAT_RGB24, 19, 20, 4);
        cairo_t* cr = cairo_create(target);
        EXPECT_FALSE(rt::blendOpaqueImages(cr, smaller, opaque, 0, 0, 0.5));
        EXPECT_FALSE(rt::blendOpaqueImages(cr, translucent, opaque, 0, 0, 0.5));
        cairo_destroy(cr);
        cairo_surface_destroy(smaller);
        cairo_surface_destroy(target);
    }
    // Nor is a picture recorded for later a target it can write to.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    EXPECT_FALSE(rt::blendOpaqueImage(cr, opaque, 0, 0, 0.5));
    cairo_destroy(cr);
    cairo_surface_destroy(recording);
    cairo_surface_destroy(opaque);
    cairo_surface_destroy(translucent);
}

// A screen-sized backdrop fading into the next, as a game holds it: two opaque bitmaps
// in one holder, laid pixel for pixel on each other. Frame after frame of the fade,
// and with something more in the holder, the screen is what painting them would give.
TEST(OpaqueBlend, ABackdropFadingIntoTheNextLooksAsTheTwoPaintedInTurn) {
    auto stage = std::make_shared<rt::Stage>(720, 1280);
    stage->setDeviceSize(180, 320);
    auto pixelsOf = [](std::uint32_t seed) {
        auto data = std::make_shared<rt::BitmapData>(180, 320, false);
        cairo_surface_t* n = noise(CAIRO_FORMAT_RGB24, 180, 320, seed);
        cairo_t* cr = cairo_create(data->surface());
        cairo_set_source_surface(cr, n, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(n);
        data->markDirty();
        return data;
    };
    auto day = pixelsOf(1), dusk = pixelsOf(2);
    auto holder = std::make_shared<rt::Container>();
    for (const auto& data : {day, dusk}) {
        auto b = std::make_shared<rt::Bitmap>(data);
        b->setScale(4);  // one bitmap pixel to a device pixel
        holder->addChild(b);
    }
    stage->addChild(holder);
    auto coming = holder->childAt(1);
    auto star = std::make_shared<rt::Bitmap>(pixelsOf(3));
    star->setScale(4);
    star->setPosition(400, 600);
    star->setVisible(false);
    holder->addChild(star);

    rt::FrameRenderer frames;
    cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 180, 320);
    for (auto [alpha, withStar] : {std::pair{0.25, false}, {0.5, false}, {0.75, true}, {0.9, false}}) {
        coming->setAlpha(alpha);
        star->setVisible(withStar);
        ASSERT_TRUE(frames.render(*stage));
        cairo_t* cr = cairo_create(expected);
        cairo_set_source_surface(cr, day->surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, dusk->surface(), 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        if (withStar) {
            cairo_set_source_surface(cr, star->bitmapData()->surface(), 100, 150);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        EXPECT_LE(pixels::largestDifference(frames.surface(), expected), 1) << alpha;
    }
    cairo_surface_destroy(expected);
}

}  // namespace
