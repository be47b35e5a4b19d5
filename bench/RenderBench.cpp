// Render speed measured against the 30 fps frame budget and against the cost of
// merely copying one frame buffer, the floor no renderer can beat. Each run shows
// its milliseconds per frame ("ms"), the share of the budget ("of_budget") and
// how many frame copies it costs ("of_floor").
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "Scene.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Capture.h"
#include "runtime/render/FrameRenderer.h"
#include "runtime/render/Png.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The quickest of several copies of one frame buffer of w x h pixels.
double copyFloorMs(int w, int h) {
    std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(best, msSince(start));
    }
    return best;
}

void report(benchmark::State& state, double totalMs, int w, int h) {
    double ms = totalMs / double(state.iterations());
    state.counters["ms"] = ms;
    state.counters["of_budget"] = ms / kBudgetMs;
    state.counters["of_floor"] = ms / copyFloorMs(w, h);
}

// One frame of the representative scene, everything drawn from scratch.
void frameUncached(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    auto scene = bench::makeScene(w, h);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    double total = 0;
    for (auto _ : state) {
        scene.step();
        auto start = Clock::now();
        rt::Renderer::renderStage(*scene.stage, target);
        total += msSince(start);
    }
    cairo_surface_destroy(target);
    report(state, total, w, h);
}

// The same frame as the game draws it, with the raster cache in its steady state.
void frameCached(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    auto scene = bench::makeScene(w, h);
    rt::FrameRenderer frames;
    // The cache fills over the first frames; measure the steady state after.
    for (int i = 0; i < 4; ++i) scene.step(), frames.render(*scene.stage);
    double total = 0;
    for (auto _ : state) {
        scene.step();
        auto start = Clock::now();
        frames.render(*scene.stage);
        total += msSince(start);
    }
    report(state, total, w, h);
}

// The floor itself, for reference.
void frameCopy(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    double total = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        total += msSince(start);
    }
    report(state, total, w, h);
}

double spriteFrameMs(int count) {
    auto field = bench::makeSprites(count, 720, 1280);
    rt::FrameRenderer frames;
    for (int i = 0; i < 3; ++i) field.step(), frames.render(*field.stage);
    const int n = 8;
    auto start = Clock::now();
    for (int i = 0; i < n; ++i) field.step(), frames.render(*field.stage);
    return msSince(start) / n;
}

// How many turning, half-transparent 64x64 sprites fit in one frame at 720x1280:
// doubling, then halving the step, until the count is known to within 2%.
void spritesInOneFrame(benchmark::State& state) {
    int fit = 0;
    double fitMs = 0;
    for (auto _ : state) {
        int lo = 0, hi = 64;
        while (spriteFrameMs(hi) <= kBudgetMs) lo = hi, hi *= 2;
        while (hi - lo > std::max(8, lo / 50)) {
            int mid = (lo + hi) / 2;
            (spriteFrameMs(mid) <= kBudgetMs ? lo : hi) = mid;
        }
        fit = lo;
        fitMs = fit > 0 ? spriteFrameMs(fit) : 0;
    }
    state.counters["sprites"] = fit;
    state.counters["us_each"] = fit > 0 ? fitMs * 1000 / fit : 0;
}

// A screenshot: the screen's content captured at stage size, sharing the raster
// cache the screen is drawn with, as the game's does.
void captureScreen(benchmark::State& state) {
    auto scene = bench::makeScene(720, 1280);
    rt::FrameRenderer frames;
    for (int i = 0; i < 4; ++i) scene.step(), frames.render(*scene.stage);
    double total = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto shot = rt::capture(*scene.stage, 720, 1280, 0xFFF6EC, 1, &frames.cache());
        benchmark::DoNotOptimize(shot.get());
        total += msSince(start);
    }
    report(state, total, 720, 1280);
}

// Then encoding that screenshot as a PNG file in memory.
void encodeScreen(benchmark::State& state) {
    auto scene = bench::makeScene(720, 1280);
    auto shot = rt::capture(*scene.stage, 720, 1280, 0xFFF6EC);
    std::size_t bytes = 0;
    double total = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        bytes = rt::encodePng(*shot).size();
        total += msSince(start);
    }
    report(state, total, 720, 1280);
    state.counters["png_kb"] = double(bytes) / 1024;
    // Cairo's own writer on the same picture in the same run, for comparison.
    std::vector<std::uint8_t> theirs;
    auto start = Clock::now();
    cairo_surface_write_to_png_stream(
        shot->surface(),
        [](void* out, const unsigned char* data, unsigned int n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(out);
            v->insert(v->end(), data, data + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &theirs);
    double cairoMs = msSince(start);
    state.counters["of_cairo"] = total / double(state.iterations()) / cairoMs;
    state.counters["cairo_kb"] = double(theirs.size()) / 1024;
}

}  // namespace

BENCHMARK(frameCopy)->Args({720, 1280})->Args({1080, 2340})->Unit(benchmark::kMillisecond);
BENCHMARK(frameUncached)->Args({720, 1280})->Args({1080, 2340})->Unit(benchmark::kMillisecond);
BENCHMARK(frameCached)->Args({720, 1280})->Args({1080, 2340})->Unit(benchmark::kMillisecond);
BENCHMARK(spritesInOneFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(captureScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeScreen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
