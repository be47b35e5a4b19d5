// The game's own screens, drawn as the window draws them (with the raster cache),
// while their art animates: the intro with its hovering fairy and the hub.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>

#include "GameEntry.h"
#include "runtime/Runtime.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Steps the game `frames` times with a tap at the stage point first, drawing nothing.
void play(rt::Runtime& runtime, int frames, double tapX = -1, double tapY = -1) {
    if (tapX >= 0) {
        runtime.stage().post(rt::input::PointerDown{tapX, tapY});
        runtime.step();
        runtime.stage().post(rt::input::PointerUp{tapX, tapY});
    }
    for (int i = 0; i < frames; ++i) runtime.step();
}

void screen(benchmark::State& state, bool hub) {
    int w = int(state.range(0)), h = int(state.range(1));
    rt::RuntimeConfig config;
    config.deviceWidth = w, config.deviceHeight = h;
    rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
    game::launch();
    play(runtime, 3);
    if (hub) {
        auto play_btn = runtime.stage().findByName("playBtn");
        auto c = play_btn->bounds().centre();
        play(runtime, 90, c.x, c.y);
    }
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    rt::RasterCache cache;
    for (int i = 0; i < 4; ++i) runtime.step(), rt::Renderer::renderStage(runtime.stage(), target, &cache);
    double total = 0;
    for (auto _ : state) {
        runtime.step();
        auto start = Clock::now();
        rt::Renderer::renderStage(runtime.stage(), target, &cache);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    cairo_surface_destroy(target);
    double ms = total / double(state.iterations());
    state.counters["ms"] = ms;
    state.counters["of_budget"] = ms / (1000.0 / 30.0);
}

void introScreen(benchmark::State& state) { screen(state, false); }
void villageScreen(benchmark::State& state) { screen(state, true); }

}  // namespace

BENCHMARK(introScreen)->Args({720, 1280})->Args({1080, 2340})->Args({1536, 2048})->Unit(benchmark::kMillisecond);
BENCHMARK(villageScreen)->Args({720, 1280})->Args({1080, 2340})->Args({1536, 2048})->Unit(benchmark::kMillisecond);

namespace {

// From the tap on play to the hub at rest: the slowest frame, the one a player would
// feel as a stutter, and the average.
void introToHub(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        game::launch();
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        rt::RasterCache cache;
        for (int i = 0; i < 5; ++i) runtime.step(), rt::Renderer::renderStage(runtime.stage(), target, &cache);
        auto c = runtime.stage().findByName("playBtn")->bounds().centre();
        runtime.stage().post(rt::input::PointerDown{c.x, c.y});
        runtime.step();
        runtime.stage().post(rt::input::PointerUp{c.x, c.y});
        for (int i = 0; i < 90; ++i) {
            runtime.step();
            auto start = Clock::now();
            rt::Renderer::renderStage(runtime.stage(), target, &cache);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            worst = std::max(worst, ms), total += ms, ++frames;
        }
        cairo_surface_destroy(target);
    }
    state.counters["worst_ms"] = worst;
    state.counters["mean_ms"] = total / frames;
}

}  // namespace

BENCHMARK(introToHub)->Args({720, 1280})->Args({1080, 2340})->Iterations(3)->Unit(benchmark::kMillisecond);

namespace {

void tapNamed(rt::Runtime& runtime, const char* name, int framesAfter) {
    auto c = runtime.stage().findByName(name)->bounds().centre();
    play(runtime, framesAfter, c.x, c.y);
}

// The character select at its busiest: a fairy growing to the front while the other two
// fade, the name panel opening and three pairs of wings flapping.
void playerSelectBringForward(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        game::launch();
        play(runtime, 3);
        tapNamed(runtime, "playBtn", 90);
        tapNamed(runtime, "playerSelectBtn", 130);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        rt::RasterCache cache;
        for (int i = 0; i < 4; ++i) runtime.step(), rt::Renderer::renderStage(runtime.stage(), target, &cache);
        tapNamed(runtime, "pers2Btn", 0);
        for (int i = 0; i < 20; ++i) {
            runtime.step();
            auto start = Clock::now();
            rt::Renderer::renderStage(runtime.stage(), target, &cache);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            worst = std::max(worst, ms), total += ms, ++frames;
        }
        cairo_surface_destroy(target);
    }
    state.counters["worst_ms"] = worst;
    state.counters["mean_ms"] = total / frames;
    state.counters["of_budget"] = worst / (1000.0 / 30.0);
}

}  // namespace

BENCHMARK(playerSelectBringForward)
    ->Args({720, 1280})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

namespace {

// The nail designer at its busiest: a stroke of paint across the zoomed nail, one stamp
// on its canvas every frame, the chosen paint pulsing in its strip. Each frame is timed
// from its step (where the stamp is drawn) to the finished picture.
void nailPainting(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
        game::launch();
        play(runtime, 3);
        tapNamed(runtime, "playBtn", 90);
        tapNamed(runtime, "manicureBtn", 90);
        tapNamed(runtime, "manicureBtn", 90);
        tapNamed(runtime, "nail3", 3);
        tapNamed(runtime, "matPaintBtn", 40);
        tapNamed(runtime, "matPaint3", 3);
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        rt::RasterCache cache;
        for (int i = 0; i < 4; ++i) runtime.step(), rt::Renderer::renderStage(runtime.stage(), target, &cache);
        runtime.stage().post(rt::input::PointerDown{250, 300});
        for (int i = 0; i < 30; ++i) {
            double t = i / 29.0;
            runtime.stage().post(rt::input::PointerMove{250 + 210 * t, 300 + 360 * t + 40 * ((i % 2) ? 1 : -1)});
            auto start = Clock::now();
            runtime.step();
            rt::Renderer::renderStage(runtime.stage(), target, &cache);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            worst = std::max(worst, ms), total += ms, ++frames;
        }
        runtime.stage().post(rt::input::PointerUp{460, 660});
        runtime.step();
        cairo_surface_destroy(target);
    }
    state.counters["worst_ms"] = worst;
    state.counters["mean_ms"] = total / frames;
    state.counters["of_budget"] = worst / (1000.0 / 30.0);
}

}  // namespace

BENCHMARK(nailPainting)
    ->Args({720, 1280})
    ->Args({1080, 2340})
    ->Args({1536, 2048})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
