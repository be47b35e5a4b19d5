// A picture blitted tile by tile, its empty tiles left out and its opaque ones
// copied, must land exactly as one plain paint of it would.
#include "runtime/render/PictureTiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "RenderTestPixels.h"

using rt::PictureTiles;

namespace {

std::uint32_t next(std::uint32_t& v) { return v = v * 1664525u + 1013904223u; }

void put(cairo_surface_t* s, int x, int y, std::uint32_t p) {
    std::memcpy(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + 4 * x, &p, 4);
}

// A picture laid out as a screen's layers are: an opaque field (the sky) on the left,
// a soft-edged blob straddling tiles, a lone speck far off, and nothing elsewhere.
cairo_surface_t* layeredPicture(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    std::uint32_t v = 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = 0;
            if (x < 64) {
                p = 0xFF000000u | (next(v) & 0x00FFFFFFu);
            } else if ((x - 100) * (x - 100) + (y - 40) * (y - 40) < 400) {
                std::uint32_t a = 40 + next(v) % 216, r = next(v) % (a + 1), g = next(v) % (a + 1);
                p = a << 24 | r << 16 | g << 8 | (next(v) % (a + 1));
            }
            put(s, x, y, p);
        }
    put(s, w - 1, h - 1, 0x80402010u);
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* noiseTarget(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    std::uint32_t v = 9;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(s, x, y, next(v) & 0x00FFFFFFu);
    cairo_surface_mark_dirty(s);
    return s;
}

long area(const std::vector<PictureTiles::Box>& boxes) {
    long sum = 0;
    for (const auto& b : boxes) sum += long(b.width) * b.height;
    return sum;
}

}  // namespace

TEST(PictureTiles, TellsEmptyOpaqueAndPartialTilesApart) {
    cairo_surface_t* picture = layeredPicture(150, 100);
    PictureTiles tiles(picture);
    // The opaque field is two tiles wide and the height of the picture: one box.
    ASSERT_EQ(tiles.opaque().size(), 1u);
    EXPECT_EQ(tiles.opaque()[0].x, 0);
    EXPECT_EQ(tiles.opaque()[0].width, 64);
    EXPECT_EQ(tiles.opaque()[0].height, 100);
    // The blob (x 80..120, y 20..60) touches tiles 2-3 across and 0-1 down; the speck,
    // the last, cut short, tile of the last band.
    EXPECT_EQ(area(tiles.partial()), 64L * 64 + 22L * 4);
    cairo_surface_destroy(picture);
}

TEST(PictureTiles, AnOpaqueImageIsOneOpaqueBox) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 70, 33);
    PictureTiles tiles(image);
    ASSERT_EQ(tiles.opaque().size(), 1u);
    EXPECT_EQ(area(tiles.opaque()), 70L * 33);
    EXPECT_TRUE(tiles.partial().empty());
    cairo_surface_destroy(image);
}

struct Blit {
    const char* what;
    int x, y;
    double alpha;
    bool damage;  // clipped to two rectangles, as a frame's damage is
};

class PictureTilesPaint : public ::testing::TestWithParam<Blit> {};

TEST_P(PictureTilesPaint, LandsAsOnePlainPaint) {
    const Blit& c = GetParam();
    cairo_surface_t* picture = layeredPicture(150, 100);
    PictureTiles tiles(picture);
    cairo_surface_t* tiled = noiseTarget(200, 160);
    cairo_surface_t* plain = noiseTarget(200, 160);
    auto draw = [&](cairo_surface_t* target, bool byTiles) {
        cairo_t* cr = cairo_create(target);
        if (c.damage) {
            cairo_rectangle(cr, 10, 5, 60, 50);
            cairo_rectangle(cr, 90, 30, 100, 120);
            cairo_clip(cr);
        }
        cairo_scale(cr, 2, 2);  // whatever transform the caller left on is not the blit's
        if (byTiles) {
            tiles.paint(cr, picture, c.x, c.y, c.alpha);
        } else {
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, picture, c.x, c.y);
            cairo_paint_with_alpha(cr, c.alpha);
        }
        cairo_destroy(cr);
    };
    draw(tiled, true);
    draw(plain, false);
    EXPECT_EQ(pixels::largestDifference(tiled, plain), 0);
    cairo_surface_destroy(tiled);
    cairo_surface_destroy(plain);
    cairo_surface_destroy(picture);
}

INSTANTIATE_TEST_SUITE_P(Blits, PictureTilesPaint,
                         ::testing::Values(Blit{"inside", 20, 30, 1, false}, Blit{"underDamage", 20, 30, 1, true},
                                           Blit{"faded", 20, 30, 0.6, false},
                                           Blit{"fadedUnderDamage", 7, 11, 0.35, true},
                                           Blit{"partlyOffTheTarget", -40, 90, 1, false},
                                           Blit{"offTheTargetUnderDamage", 120, -30, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// Scaled, turned or squeezed by any filter, a picture painted only where its tiles hold
// something must land exactly as one paint of it all: the filter's reach past a tile
// that holds something is painted too, and nothing else would have changed a pixel.
struct Through {
    const char* what;
    cairo_matrix_t m;
    cairo_filter_t filter;
    double alpha;
};

class PictureTilesThrough : public ::testing::TestWithParam<Through> {};

TEST_P(PictureTilesThrough, LandsAsOnePaintOfItAll) {
    const Through& c = GetParam();
    cairo_surface_t* picture = layeredPicture(150, 100);
    PictureTiles tiles(picture);
    cairo_surface_t* tiled = noiseTarget(260, 220);
    cairo_surface_t* plain = noiseTarget(260, 220);
    auto draw = [&](cairo_surface_t* target, bool byTiles) {
        cairo_t* cr = cairo_create(target);
        cairo_rectangle(cr, 4, 6, 240, 200);  // a frame's damage
        cairo_clip(cr);
        if (byTiles) {
            tiles.paintThrough(cr, picture, c.m, c.filter, c.alpha);
        } else {
            cairo_set_matrix(cr, &c.m);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), c.filter);
            cairo_paint_with_alpha(cr, c.alpha);
        }
        cairo_destroy(cr);
    };
    draw(tiled, true);
    draw(plain, false);
    EXPECT_EQ(pixels::largestDifference(tiled, plain), 0);
    cairo_surface_destroy(tiled);
    cairo_surface_destroy(plain);
    cairo_surface_destroy(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, PictureTilesThrough,
    ::testing::Values(Through{"shrunkALittle", {0.8, 0, 0, 0.8, 10.3, 20.6}, CAIRO_FILTER_GOOD, 1},
                      Through{"enlarged", {1.3, 0, 0, 1.3, 3.5, 1.25}, CAIRO_FILTER_GOOD, 1},
                      Through{"shrunkToAThird", {0.33, 0, 0, 0.3, 40.1, 50.7}, CAIRO_FILTER_GOOD, 1},
                      Through{"squeezedAcrossAndFaded", {0.6, 0, 0, 1, 30.4, 12}, CAIRO_FILTER_BILINEAR, 0.45},
                      Through{"turned", {0.94, 0.34, -0.34, 0.94, 60, 8}, CAIRO_FILTER_GOOD, 1},
                      Through{"flippedNearest", {-1.1, 0, 0, 0.9, 200, 30}, CAIRO_FILTER_NEAREST, 0.7},
                      Through{"partlyOffTheTarget", {1.2, 0, 0, 1.2, -60, 150}, CAIRO_FILTER_GOOD, 1}),
    [](const auto& info) { return std::string(info.param.what); });
