#pragma once
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Pixel checks shared by the renderer's tests.
namespace pixels {

// A new image with the same pixels, format and size as `s`; the caller destroys it.
inline cairo_surface_t* copyOf(cairo_surface_t* s) {
    cairo_surface_t* c = cairo_image_surface_create(cairo_image_surface_get_format(s), cairo_image_surface_get_width(s),
                                                    cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(c);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return c;
}

inline int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// Every channel of two 0xAARRGGBB values within `tolerance`.
inline ::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
    for (int shift : {24, 16, 8, 0})
        if (std::abs(channel(actual, shift) - channel(expected, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    return ::testing::AssertionSuccess();
}

// A pixel of an RGB24 or ARGB32 image surface as 0xAARRGGBB (premultiplied as stored).
inline std::uint32_t at(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    std::uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24) p |= 0xFF000000u;
    return p;
}

// The largest difference of any channel between two surfaces of the same size.
inline int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = at(a, x, y), q = at(b, x, y);
            for (int shift : {24, 16, 8, 0}) worst = std::max(worst, std::abs(channel(p, shift) - channel(q, shift)));
        }
    return worst;
}

// The mean difference of all channels between two surfaces of the same size: how far
// a resampled drawing strays overall, when its edges may differ a little.
inline double meanDifference(cairo_surface_t* a, cairo_surface_t* b) {
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = at(a, x, y), q = at(b, x, y);
            for (int shift : {24, 16, 8, 0}) sum += std::abs(channel(p, shift) - channel(q, shift));
        }
    return sum / (4.0 * w * h);
}

// Pixels that differ in every channel from one to the next, so that rounding, channel
// order and a filter's weights all show; premultiplied where the format has alpha.
// With `bands`, every seventh row from the fourth is clear and from the sixth opaque,
// as art has around and inside it.
inline cairo_surface_t* noise(cairo_format_t format, int w, int h, std::uint32_t seed, bool bands) {
    cairo_surface_t* s = cairo_image_surface_create(format, w, h);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    std::uint32_t v = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            v = v * 1664525u + 1013904223u;
            std::uint32_t p = v;
            if (format == CAIRO_FORMAT_ARGB32) {
                std::uint32_t a = p >> 24;
                if (bands && y % 7 == 3) a = 0;
                if (bands && y % 7 == 5) a = 255;
                p = a << 24 | std::min(a, (p >> 16) & 0xFF) << 16 | std::min(a, (p >> 8) & 0xFF) << 8 |
                    std::min(a, p & 0xFF);
            } else {
                p &= 0x00FFFFFF;  // the unused byte of an opaque image may hold anything: left clear
            }
            std::memcpy(data + y * cairo_image_surface_get_stride(s) + 4 * x, &p, 4);
        }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace pixels
