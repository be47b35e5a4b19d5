// A big picture of wings squeezed along x only, blitted over a screen the way a beat of
// the wings is every frame: cairo's bilinear blit against the two-pixel stretch, on a
// clip of whole pixels (a frame's damage) and on one cut off between pixels.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>

#include "runtime/render/StretchBlit.h"

namespace {

// Translucent art with clear air around it, as a wing's step picture has.
cairo_surface_t* wingPicture(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w * (0.25 + 0.1 * i), h * (0.3 + 0.08 * i));
        cairo_scale(cr, w * 0.22, h * 0.3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.6 + 0.05 * i, 0.8, 1.0 - 0.1 * i, 0.55);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return s;
}

void stretchedWings(benchmark::State& state) {
    const bool ours = state.range(0) != 0, partPixels = state.range(1) != 0;
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1080, 2340);
    cairo_surface_t* wings = wingPicture(1301, 1375);
    int frame = 0;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(screen);
        cairo_rectangle(cr, 0, 499, 1080, 1112);
        cairo_clip(cr);
        if (partPixels) {
            cairo_rectangle(cr, 0, 480.4, 1080, 1129.3);
            cairo_clip(cr);
        }
        double sx = 0.75 + 0.2 * std::cos(++frame * 0.3), tx = -186.5 + 300 * (1 - sx);
        if (state.range(0) == 2) {
            cairo_set_source_surface(cr, wings, -186, 515);
            cairo_paint(cr);
        } else if (ours) {
            benchmark::DoNotOptimize(rt::blitStretchedAlongX(cr, wings, sx, tx, 515, 1));
        } else {
            cairo_matrix_t m{sx, 0, 0, 1, tx, 515};
            cairo_set_matrix(cr, &m);
            cairo_set_source_surface(cr, wings, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(screen);
    }
    cairo_surface_destroy(wings);
    cairo_surface_destroy(screen);
}

}  // namespace

BENCHMARK(stretchedWings)
    ->ArgNames({"ours", "partPixels"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);
