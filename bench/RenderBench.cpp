// Render speed measured against the 30 fps frame budget and against the cost of
// merely copying one frame buffer, the floor no renderer can beat.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Scene.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Capture.h"
#include "runtime/graphics/FrameRenderer.h"
#include "runtime/graphics/Png.h"
#include "runtime/graphics/Renderer.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;

struct Size {
    int w, h;
};
const Size kSizes[] = {{720, 1280}, {1080, 2340}};

std::string sizeName(int w, int h) {
    char s[32];
    std::snprintf(s, sizeof s, "%dx%d", w, h);
    return s;
}
std::string argsName(const char* name, int w, int h) {
    char s[64];
    std::snprintf(s, sizeof s, "%s/%d/%d", name, w, h);
    return s;
}

void frameUncached(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    auto scene = bench::makeScene(w, h);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    for (auto _ : state) {
        scene.step();
        rt::Renderer::renderStage(*scene.stage, target);
    }
    cairo_surface_destroy(target);
    state.SetLabel(sizeName(w, h));
}

void frameCached(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    auto scene = bench::makeScene(w, h);
    rt::FrameRenderer frames;
    // The cache fills over the first three frames; measure the steady state after.
    for (int i = 0; i < 4; ++i) scene.step(), frames.render(*scene.stage);
    for (auto _ : state) {
        scene.step();
        frames.render(*scene.stage);
    }
    state.SetLabel(sizeName(w, h));
}

void frameCopy(benchmark::State& state) {
    std::size_t bytes = std::size_t(state.range(0)) * std::size_t(state.range(1)) * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(sizeName(int(state.range(0)), int(state.range(1))));
}

void sprites(benchmark::State& state) {
    auto field = bench::makeSprites(int(state.range(0)), 720, 1280);
    rt::FrameRenderer frames;
    for (auto _ : state) {
        field.step();
        frames.render(*field.stage);
    }
    state.counters["sprites"] = double(state.range(0));
}

// A screenshot: the screen's content captured at stage size, then encoded. The
// capture shares the raster cache the screen is drawn with, as the game's does.
void captureScreen(benchmark::State& state) {
    auto scene = bench::makeScene(720, 1280);
    rt::FrameRenderer frames;
    for (int i = 0; i < 4; ++i) scene.step(), frames.render(*scene.stage);
    for (auto _ : state) {
        auto shot = rt::capture(*scene.stage, 720, 1280, 0xFFF6EC, 1, &frames.cache());
        benchmark::DoNotOptimize(shot.get());
    }
}

void encodeScreen(benchmark::State& state) {
    auto scene = bench::makeScene(720, 1280);
    auto shot = rt::capture(*scene.stage, 720, 1280, 0xFFF6EC);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = rt::encodePng(*shot).size();
    state.counters["png_kb"] = double(bytes) / 1024;
}

// Keeps every run's time per iteration to print the ratios at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;  // run name -> milliseconds per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration) ms[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e-6 / unitScale(r);
    }

private:
    static double unitScale(const Run& r) {
        switch (r.time_unit) {
            case benchmark::kNanosecond: return 1;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1e-6;
            default: return 1e-9;
        }
    }
};

double find(const std::map<std::string, double>& ms, const std::string& prefix) {
    for (const auto& [name, v] : ms)
        if (name.rfind(prefix, 0) == 0) return v;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    for (auto s : kSizes) {
        benchmark::RegisterBenchmark("frame_uncached", frameUncached)->Args({s.w, s.h})->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("frame_cached", frameCached)->Args({s.w, s.h})->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("frame_copy", frameCopy)->Args({s.w, s.h})->Unit(benchmark::kMillisecond);
    }
    const std::vector<int> spriteCounts = {250, 500, 1000, 2000, 4000};
    for (int n : spriteCounts) benchmark::RegisterBenchmark("sprites", sprites)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("capture_720x1280", captureScreen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("png_encode_720x1280", encodeScreen)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& ms = reporter.ms;
    std::printf("\nAgainst the %.1f ms frame budget and the frame-copy floor:\n", kBudgetMs);
    std::printf("%-34s %10s %10s %10s\n", "", "ms", "/budget", "/floor");
    auto line = [&](const std::string& label, double v, double floor) {
        if (v < 0) return;
        std::printf("%-34s %10.3f %10.3f", label.c_str(), v, v / kBudgetMs);
        if (floor > 0)
            std::printf(" %10.1f\n", v / floor);
        else
            std::printf(" %10s\n", "-");
    };
    for (auto s : kSizes) {
        double floor = find(ms, argsName("frame_copy", s.w, s.h));
        std::string size = sizeName(s.w, s.h);
        line("frame copy " + size, floor, floor);
        line("frame uncached " + size, find(ms, argsName("frame_uncached", s.w, s.h)), floor);
        line("frame cached " + size, find(ms, argsName("frame_cached", s.w, s.h)), floor);
    }
    double floor720 = find(ms, argsName("frame_copy", 720, 1280));
    // The cost grows about linearly with the count: fit a line through the two
    // largest runs and solve it for the budget.
    std::vector<std::pair<double, double>> points;
    for (int n : spriteCounts) {
        double v = find(ms, "sprites/" + std::to_string(n));
        line("sprites x" + std::to_string(n) + " 720x1280", v, floor720);
        if (v > 0) points.emplace_back(n, v);
    }
    if (points.size() >= 2) {
        auto [n1, t1] = points[points.size() - 2];
        auto [n2, t2] = points.back();
        double perSprite = (t2 - t1) / (n2 - n1), fixed = t1 - perSprite * n1;
        if (perSprite > 0)
            std::printf("%-34s %10.0f  (%.2f us each)\n", "sprites that fit in one frame",
                        (kBudgetMs - fixed) / perSprite, perSprite * 1000);
    }
    double capture = find(ms, "capture_720x1280"), encode = find(ms, "png_encode_720x1280");
    line("capture 720x1280", capture, floor720);
    line("PNG encoding 720x1280", encode, floor720);
    if (capture >= 0 && encode >= 0) line("capture + PNG 720x1280", capture + encode, floor720);
    return 0;
}
