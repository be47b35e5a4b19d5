/*
 * Times a run frame by frame and reports the results. step advances the runtime, draws into a
 * cairo image kept between calls and appends one record; write prints those records as JSON lines,
 * and summarise reduces a list of them to a few figures. copyFloorMs needs no run: it times plain
 * memory copies as a yardstick for the other numbers.
 */
#include "runtime/headless/FrameTiming.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <ostream>

#include "runtime/Runtime.h"

namespace rt {

namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
// Copies enough times that a scheduler hiccup cannot stand for the floor.
constexpr int kFloorCopies = 9;
}  // namespace

FrameTiming::~FrameTiming() {
    if (target_) cairo_surface_destroy(target_);
}

void FrameTiming::step(Runtime& runtime, const std::function<std::string()>& state) {
    FrameRecord r;
    auto start = Clock::now();
    runtime.step();
    r.stepMs = msSince(start);
    r.frame = runtime.frameNumber();
    const Stage& stage = runtime.stage();
    start = Clock::now();
    // The image is kept while the device size stays the same and replaced when it changes; that
    // cost counts as drawing time.
    if (!target_ || cairo_image_surface_get_width(target_) != stage.deviceWidth() ||
        cairo_image_surface_get_height(target_) != stage.deviceHeight()) {
        if (target_) cairo_surface_destroy(target_);
        target_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage.deviceWidth(), stage.deviceHeight());
    }
    for (auto& subtree : runtime.takeDrawingsToPrepare()) renderer_.prepare(std::move(subtree));
    for (auto& object : runtime.takeDrawnApart()) renderer_.keepApart(std::move(object));
    r.skipped = !renderer_.renderInto(stage, target_);
    r.drawMs = msSince(start);
    // Called after drawMs is taken, so naming the state adds nothing to either time.
    if (state) r.state = state();
    records_.push_back(std::move(r));
}

double FrameTiming::copyFloorMs(int width, int height) {
    // Widened before multiplying, so large sides do not overflow int; 720 by 1280 gives 3,686,400
    // bytes.
    std::size_t bytes = std::size_t(std::max(width, 1)) * std::size_t(std::max(height, 1)) * 4;
    std::vector<unsigned char> from(bytes, 0x5a), to(bytes);
    double best = 1e9;
    for (int i = 0; i < kFloorCopies; ++i) {
        // Changes one source byte a round, so each copy differs from the one before.
        from[std::size_t(i) % bytes] = static_cast<unsigned char>(i);
        auto start = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        best = std::min(best, msSince(start));
        // Reading the copy keeps it from being optimised away.
        if (to[bytes / 2] != from[bytes / 2]) best = 1e9;
    }
    return best;
}

void FrameTiming::write(std::ostream& out, double copyFloorMs) const {
    for (const FrameRecord& r : records_)
        out << nlohmann::ordered_json{{"frame", r.frame},
                                      {"state", r.state},
                                      {"step_ms", r.stepMs},
                                      {"draw_ms", r.drawMs},
                                      {"skipped", r.skipped}}
                   .dump()
            << '\n';
    out << nlohmann::ordered_json{{"copy_floor_ms", copyFloorMs}, {"frames", records_.size()}}.dump() << '\n';
}

FrameSummary summarise(const std::vector<FrameRecord>& records, double budgetMs) {
    FrameSummary s;
    std::vector<double> totals;
    totals.reserve(records.size());
    for (const FrameRecord& r : records) {
        totals.push_back(r.totalMs());
        if (r.totalMs() > budgetMs) ++s.overBudget;
    }
    s.frames = int(totals.size());
    // An empty run keeps the zeros of FrameSummary; the lookups below need at least one total.
    if (totals.empty()) return s;
    std::sort(totals.begin(), totals.end());
    // Nearest rank: the frame that 95 of a hundred are no slower than.
    std::size_t rank = (totals.size() * 95 + 99) / 100;
    // With 20 frames the rank is (1900 + 99) / 100 = 19, so index 18, the second slowest; with 3
    // frames it is 3, the slowest.
    s.p95Ms = totals[std::max<std::size_t>(rank, 1) - 1];
    s.worstMs = totals.back();
    return s;
}

}  // namespace rt
