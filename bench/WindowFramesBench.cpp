// The screens a player leaves open, drawn as a desktop window draws them: the device
// screen at the size the window shows it (a 1536x2048 tablet screen in a window 972
// pixels tall, as on a 1080p desktop), step and drawing timed. Idle in a window, the
// game should cost a small share of one core: "core_share" is the processor time of
// a second of such frames at 30 per second.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "GameEntry.h"
#include "MomentFrames.h"
#include "runtime/Runtime.h"
#include "runtime/render/DamageTracker.h"

namespace {

void play(rt::Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) runtime.step();
}

void tapNamed(rt::Runtime& runtime, const char* name, int framesAfter) {
    auto c = runtime.stage().findByName(name)->bounds().centre();
    runtime.stage().post(rt::input::PointerDown{c.x, c.y});
    runtime.step();
    runtime.stage().post(rt::input::PointerUp{c.x, c.y});
    play(runtime, framesAfter);
}

double cpuNowMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Arguments: device width and height, the window's height (0: pixel for pixel), and
// 1 for the hub (0 for the intro).
void idleWindow(benchmark::State& state) {
    rt::RuntimeConfig config;
    config.deviceWidth = int(state.range(0)), config.deviceHeight = int(state.range(1));
    rt::Runtime runtime(config, rt::Services::headless("org.glimmerglade.bench"));
    game::launch();
    play(runtime, 3);
    if (state.range(3) == 1) tapNamed(runtime, "playBtn", 100);
    double scale = state.range(2) > 0 ? std::min(1.0, double(state.range(2)) / double(state.range(1))) : 1.0;
    rt::Rect area = rt::pictureArea(runtime.stage(), scale);
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(area.width), int(area.height));
    rt::FrameRenderer frames;
    // As the window does: what the game asks to prepare or keep apart reaches the drawing.
    auto draw = [&] {
        for (auto& subtree : runtime.takeDrawingsToPrepare()) frames.prepare(std::move(subtree));
        for (auto& object : runtime.takeDrawnApart()) frames.keepApart(std::move(object));
        return frames.renderInto(runtime.stage(), window, scale);
    };
    for (int i = 0; i < 24; ++i) runtime.step(), draw();
    std::vector<rt::FrameRecord> records;
    double cpu = 0;
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        auto start = Clock::now();
        double cpuStart = cpuNowMs();
        runtime.step();
        auto stepped = Clock::now();
        rt::FrameRecord r;
        r.skipped = !draw();
        cpu += cpuNowMs() - cpuStart;
        r.stepMs = ms(start, stepped), r.drawMs = ms(stepped, Clock::now());
        records.push_back(r);
    }
    cairo_surface_destroy(window);
    bench::FrameLog log;
    log.frames = records;
    log.cpuMs = cpu;
    log.report(state, {.framesAreIterations = true, .cpu = true});
    state.counters["core_share"] = cpu / double(records.size()) * 30 / 1000;
}

}  // namespace

BENCHMARK(idleWindow)
    ->ArgNames({"w", "h", "window", "hub"})
    ->Args({720, 1280, 0, 0})
    ->Args({1536, 2048, 0, 0})
    ->Args({1536, 2048, 972, 0})
    ->Args({720, 1280, 0, 1})
    ->Args({1536, 2048, 972, 1})
    ->Unit(benchmark::kMillisecond);
