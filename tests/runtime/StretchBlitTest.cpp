// The quick blit of a picture stretched along x only must look as cairo's own bilinear
// blit through the same transform would, wherever it takes over, and leave everything
// else to cairo.
#include "runtime/render/StretchBlit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>

#include "RenderTestPixels.h"

namespace {

// Noise with a band of clear rows and a band of opaque ones, as art has around and
// inside it.
cairo_surface_t* noise(cairo_format_t format, int w, int h, std::uint32_t seed) {
    return pixels::noise(format, w, h, seed, true);
}

enum class Cut {
    None,
    Damage,      // two rectangles of whole pixels, as a frame's damage is
    PartPixels,  // and a frame between pixels, as art zoomed and cut off at its edge has
    Round,       // a curve
};

struct Case {
    const char* what;
    cairo_format_t target, source;
    double scaleX, offsetX;
    int offsetY;
    double alpha;
    Cut cut = Cut::None;
    bool inGroup = false;  // drawn into a group pushed over part of the target
};

class StretchBlitMatchesCairo : public ::testing::TestWithParam<Case> {};

TEST_P(StretchBlitMatchesCairo, WithinTwoLevels) {
    const Case& c = GetParam();
    cairo_surface_t* source = noise(c.source, 41, 23, 7);
    cairo_surface_t* quick = noise(c.target, 90, 40, 3);
    cairo_surface_t* slow = pixels::copyOf(quick);
    auto draw = [&](cairo_surface_t* target, bool fast) {
        cairo_t* cr = cairo_create(target);
        if (c.cut != Cut::None) {
            cairo_rectangle(cr, 2, 3, 40, 15);
            cairo_rectangle(cr, 50, 20, 25, 19);
            cairo_clip(cr);
        }
        if (c.cut == Cut::PartPixels) {
            cairo_rectangle(cr, 6.3, 4.6, 60.2, 28.7);
            cairo_clip(cr);
        }
        if (c.cut == Cut::Round) {
            cairo_arc(cr, 40, 20, 17.5, 0, 2 * M_PI);
            cairo_clip(cr);
        }
        if (c.inGroup) {
            cairo_rectangle(cr, 5, 4, 70, 30);
            cairo_clip(cr);
            cairo_push_group(cr);
            // What the group holds first: the target's own pixels, so the result is comparable.
            cairo_set_source_surface(cr, target, 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        if (fast) {
            EXPECT_TRUE(rt::blitStretchedAlongX(cr, source, c.scaleX, c.offsetX, c.offsetY, c.alpha));
        } else {
            cairo_save(cr);
            cairo_matrix_t m{c.scaleX, 0, 0, 1, c.offsetX, double(c.offsetY)};
            cairo_set_matrix(cr, &m);
            cairo_set_source_surface(cr, source, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(cr, c.alpha);
            cairo_restore(cr);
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
    EXPECT_LE(pixels::largestDifference(quick, slow), 2) << c.what;
    EXPECT_LE(pixels::meanDifference(quick, slow), 0.05) << c.what;
    cairo_surface_destroy(source);
    cairo_surface_destroy(quick);
    cairo_surface_destroy(slow);
}

constexpr auto kArgb = CAIRO_FORMAT_ARGB32;
constexpr auto kRgb = CAIRO_FORMAT_RGB24;

INSTANTIATE_TEST_SUITE_P(
    Cases, StretchBlitMatchesCairo,
    ::testing::Values(Case{"folded to half", kRgb, kArgb, 0.5, 10, 5, 1},
                      Case{"a little narrower, between pixels", kRgb, kArgb, 0.837, 12.3, 4, 1},
                      Case{"wider than made", kRgb, kArgb, 1.19, 3.71, 6, 1},
                      Case{"twice as wide", kArgb, kArgb, 2, 1.5, 2, 1},
                      Case{"its own width, half a pixel off", kRgb, kArgb, 1, 20.5, 3, 1},
                      Case{"fading", kRgb, kArgb, 0.64, 8.2, 5, 0.42},
                      Case{"barely there", kArgb, kArgb, 0.9, 8.9, 5, 0.02},
                      Case{"onto a translucent target", kArgb, kArgb, 0.71, 6.6, 1, 0.8},
                      Case{"an opaque picture", kRgb, kRgb, 0.77, 7.25, 8, 1},
                      Case{"hanging off the top left", kRgb, kArgb, 1.3, -11.4, -7, 1},
                      Case{"hanging off the bottom right", kArgb, kArgb, 1.1, 60.7, 25, 0.9},
                      Case{"through damage rectangles", kRgb, kArgb, 0.93, 14.1, 2, 1, Cut::Damage},
                      Case{"cut off between pixels", kRgb, kArgb, 0.81, 7.4, 1, 1, Cut::PartPixels},
                      Case{"cut off between pixels, fading", kArgb, kArgb, 1.2, 2.2, 3, 0.6, Cut::PartPixels},
                      Case{"through a round window", kRgb, kArgb, 0.66, 18.8, 0, 1, Cut::Round},
                      Case{"inside a group", kArgb, kArgb, 0.58, 9.9, 6, 1, Cut::None, true},
                      Case{"inside a group under damage", kRgb, kArgb, 1.6, -3.3, 9, 0.7, Cut::Damage, true},
                      Case{"inside a group, cut off", kArgb, kArgb, 0.9, 5.5, 4, 1, Cut::PartPixels, true}),
    [](const auto& info) { return std::to_string(info.index); });

// Written into a picture, the stretch replaces the pixels it reaches with what cairo's
// blit onto a blank picture would give, clear air included.
TEST(StretchBlit, WrittenIntoAPictureReplacesItsPixels) {
    cairo_surface_t* source = noise(kArgb, 41, 23, 7);
    for (auto [scaleX, offsetX, offsetY] : {std::tuple{0.8, 6.4, 3}, {0.64, -2.5, 0}, {1.25, 10.0, -4}}) {
        cairo_surface_t* quick = noise(kArgb, 90, 40, 3);
        cairo_surface_t* slow = cairo_image_surface_create(kArgb, 90, 40);
        EXPECT_TRUE(rt::stretchAlongXInto(quick, source, scaleX, offsetX, offsetY));
        cairo_t* cr = cairo_create(slow);
        cairo_matrix_t m{scaleX, 0, 0, 1, offsetX, double(offsetY)};
        cairo_set_matrix(cr, &m);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        int left = std::max(0, int(std::floor(offsetX)) - 1), right = int(std::ceil(offsetX + 41 * scaleX)) + 1;
        for (int y = std::max(0, offsetY); y < std::min(40, offsetY + 23); ++y)
            for (int x = left; x < std::min(90, right); ++x)
                ASSERT_TRUE(pixels::near(pixels::at(quick, x, y), pixels::at(slow, x, y), 2)) << x << ", " << y;
        cairo_surface_destroy(quick);
        cairo_surface_destroy(slow);
    }
    cairo_surface_destroy(source);
}

// Where the quick blit cannot say what cairo would do, it draws nothing and says so.
TEST(StretchBlit, LeavesToCairoWhatItCannotMatch) {
    cairo_surface_t* picture = noise(kArgb, 20, 20, 5);
    struct Refusal {
        const char* what;
        double scaleX;
        void (*setUp)(cairo_t*);
    };
    const Refusal refusals[] = {
        {"another operator", 0.8, [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
        {"a mirrored picture", -0.8, [](cairo_t*) {}},
        {"a picture squeezed to nothing", 0, [](cairo_t*) {}},
    };
    for (const auto& r : refusals) {
        cairo_surface_t* target = noise(kRgb, 30, 30, 9);
        cairo_surface_t* before = pixels::copyOf(target);
        cairo_t* cr = cairo_create(target);
        r.setUp(cr);
        EXPECT_FALSE(rt::blitStretchedAlongX(cr, picture, r.scaleX, 4, 4, 1)) << r.what;
        cairo_destroy(cr);
        EXPECT_EQ(pixels::largestDifference(target, before), 0) << r.what;
        cairo_surface_destroy(target);
        cairo_surface_destroy(before);
    }
    // Nor is a picture recorded for later a target it can write to.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    EXPECT_FALSE(rt::blitStretchedAlongX(cr, picture, 0.8, 0, 0, 1));
    cairo_destroy(cr);
    cairo_surface_destroy(recording);
    cairo_surface_destroy(picture);
}

}  // namespace

// Scaled along both axes (a picture growing to the front, shrinking back), the blit must
// still look as cairo's bilinear one: each target row is the two source rows either side
// of its sample, blended, then stretched across.
struct Scaled {
    const char* what;
    double scaleX, offsetX, scaleY, offsetY, alpha;
    bool damage = false;
};

class ScaledBlitMatchesCairo : public ::testing::TestWithParam<Scaled> {};

TEST_P(ScaledBlitMatchesCairo, WithinTwoLevels) {
    const Scaled& c = GetParam();
    cairo_surface_t* source = noise(kArgb, 41, 23, 7);
    cairo_surface_t* quick = noise(kRgb, 90, 50, 3);
    cairo_surface_t* slow = pixels::copyOf(quick);
    auto draw = [&](cairo_surface_t* target, bool fast) {
        cairo_t* cr = cairo_create(target);
        if (c.damage) {
            cairo_rectangle(cr, 2, 3, 40, 15);
            cairo_rectangle(cr, 50, 20, 25, 19);
            cairo_clip(cr);
        }
        if (fast) {
            EXPECT_TRUE(rt::blitScaled(cr, source, c.scaleX, c.offsetX, c.scaleY, c.offsetY, c.alpha));
        } else {
            cairo_matrix_t m{c.scaleX, 0, 0, c.scaleY, c.offsetX, c.offsetY};
            cairo_set_matrix(cr, &m);
            cairo_set_source_surface(cr, source, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint_with_alpha(cr, c.alpha);
        }
        cairo_destroy(cr);
    };
    draw(quick, true);
    draw(slow, false);
    EXPECT_LE(pixels::largestDifference(quick, slow), 2) << c.what;
    EXPECT_LE(pixels::meanDifference(quick, slow), 0.15) << c.what;
    cairo_surface_destroy(source);
    cairo_surface_destroy(quick);
    cairo_surface_destroy(slow);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledBlitMatchesCairo,
                         ::testing::Values(Scaled{"a little smaller, between pixels", 0.83, 12.3, 0.83, 4.6, 1},
                                           Scaled{"larger", 1.27, 3.7, 1.27, 2.2, 1},
                                           Scaled{"squeezed more across", 0.76, 8.1, 0.95, 6.9, 1},
                                           Scaled{"fading", 0.9, 5.5, 0.9, 5.5, 0.45},
                                           Scaled{"its own size, half a pixel off", 1, 20.5, 1, 3.5, 1},
                                           Scaled{"hanging off the top left", 1.2, -11.4, 1.1, -7.3, 1},
                                           Scaled{"hanging off the bottom right", 1.3, 60.7, 1.3, 30.2, 0.9},
                                           Scaled{"through damage rectangles", 0.88, 14.1, 0.88, 2.4, 1, true}),
                         [](const auto& info) { return std::to_string(info.index); });
