// The timed-frame loop of the screens' moments that a script cannot say: frames drawn
// as the window draws them, through one frame renderer kept for the whole moment (only
// where something changed, with its raster cache), each
// timed and reported as shares of the frame budget the way the screen table reports
// its rows (p95 and worst), beside each moment's own figures.
#pragma once
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/headless/FrameTiming.h"
#include "runtime/render/FrameRenderer.h"

namespace bench {

constexpr double kBudgetMs = 1000.0 / 30.0;

// What a timed frame holds: the drawing alone, or the game's step too (where a stroke
// is stamped or a column moves, say).
enum class Timed { Draw, StepAndDraw };

// How a moment reports itself. `framesAreIterations`: the benchmark's iterations are
// its frames, reported as "ms" with "of_budget" the mean; otherwise each iteration plays
// the moment from the start, reported as "mean_ms" with "of_budget" the worst frame.
struct Report {
    bool framesAreIterations = true;
    bool cpu = false;   // "cpu_ms": the drawing thread's own time
    bool step = false;  // "worst_step_ms": the slowest step alone
};

// The counted frames of a moment, over one run or several.
struct FrameLog {
    std::vector<rt::FrameRecord> frames;
    double cpuMs = 0, worstStepMs = 0;

    void add(const FrameLog& run) {
        frames.insert(frames.end(), run.frames.begin(), run.frames.end());
        cpuMs += run.cpuMs;
        worstStepMs = std::max(worstStepMs, run.worstStepMs);
    }

    void report(benchmark::State& state, const Report& how) const {
        if (frames.empty()) return;
        double total = 0;
        for (const auto& f : frames) total += f.totalMs();
        double mean = total / double(frames.size());
        auto all = rt::summarise(frames, kBudgetMs);
        state.counters[how.framesAreIterations ? "ms" : "mean_ms"] = mean;
        if (how.cpu) state.counters["cpu_ms"] = cpuMs / double(frames.size());
        state.counters["worst_ms"] = all.worstMs;
        if (how.step) state.counters["worst_step_ms"] = worstStepMs;
        state.counters["of_budget"] = (how.framesAreIterations ? mean : all.worstMs) / kBudgetMs;
        state.counters["p95_budget"] = all.p95Ms / kBudgetMs;
        state.counters["worst_budget"] = all.worstMs / kBudgetMs;
    }
};

// A target of the device's size and a raster cache, kept for one run of a moment.
class MomentFrames {
public:
    MomentFrames(int width, int height, Timed timed)
        : timed_(timed), target_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {}
    explicit MomentFrames(benchmark::State& state, Timed timed = Timed::Draw)
        : MomentFrames(int(state.range(0)), int(state.range(1)), timed) {}
    ~MomentFrames() { cairo_surface_destroy(target_); }
    MomentFrames(const MomentFrames&) = delete;
    MomentFrames& operator=(const MomentFrames&) = delete;

    // Frames drawn but not counted, so that the cache is as warm as in a player's run:
    // the first frames draw the whole screen and make its pictures over several frames.
    template <class Before>
    void warm(rt::Runtime& runtime, Before before, int frames = 24) {
        for (int i = 0; i < frames; ++i) before(), runtime.step(), draw(runtime);
    }
    void warm(rt::Runtime& runtime, int frames = 24) {
        warm(
            runtime, [] {}, frames);
    }

    // One counted frame: `before` (the finger's move, say), the step, the drawing.
    template <class Before>
    void frame(rt::Runtime& runtime, Before before) {
        before();
        if (timed_ == Timed::Draw) runtime.step();
        auto start = Clock::now();
        double cpuStart = cpuNow();
        if (timed_ == Timed::StepAndDraw) runtime.step();
        auto stepped = Clock::now();
        draw(runtime);
        log_.cpuMs += cpuNow() - cpuStart;
        rt::FrameRecord r;
        r.drawMs = ms(start, Clock::now());
        if (timed_ == Timed::StepAndDraw) log_.worstStepMs = std::max(log_.worstStepMs, ms(start, stepped));
        log_.frames.push_back(r);
    }
    void frame(rt::Runtime& runtime) {
        frame(runtime, [] {});
    }

    const FrameLog& log() const { return log_; }

private:
    // As the window draws: what the game asked of the drawing during the step (screens
    // to prepare, objects kept apart) first, then the frame.
    void draw(rt::Runtime& runtime) {
        for (auto& subtree : runtime.takeDrawingsToPrepare()) renderer_.prepare(std::move(subtree));
        for (auto& object : runtime.takeDrawnApart()) renderer_.keepApart(std::move(object));
        renderer_.renderInto(runtime.stage(), target_);
    }

    using Clock = std::chrono::steady_clock;
    static double ms(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }
    // The drawing thread's own processor time too: on a busy machine it tells what a
    // frame costs when the wall clock tells mostly what the neighbours cost.
    static double cpuNow() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

    Timed timed_;
    cairo_surface_t* target_;
    rt::FrameRenderer renderer_;
    FrameLog log_;
};

}  // namespace bench
