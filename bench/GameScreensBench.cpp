// The screen table: every screen's busiest moments, played through the game's own
// scripted-session surface and drawn every frame exactly as the window draws them,
// on a tall phone. Each row reports its frames (step + draw) as shares of the frame
// budget and as multiples of the copy floor (one whole-frame copy on this machine),
// and marks the row when any frame is over the budget, screen changes and saves included;
// frames where nothing changed are counted and their worst reported on their own.
//
// A new screen adds its busiest moment as one row: a name, a lead that brings the
// game there (drawn, so caches are as warm as in a player's run, but not counted),
// and the moment whose every frame is counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "GameEntry.h"
#include "runtime/Runtime.h"
#include "runtime/headless/FrameTiming.h"
#include "runtime/headless/Script.h"
#include "runtime/headless/SessionDriver.h"

namespace {

constexpr int kWidth = 1080, kHeight = 2340;
constexpr double kBudgetMs = 1000.0 / 30.0;

struct ScreenMoment {
    const char* name;
    const char* lead;    // script lines played first, not counted
    const char* moment;  // script lines whose frames are counted
};

// Script lines as in tests/sessions; the hub is uncovered 80 frames after play.
const ScreenMoment kScreenTable[] = {
    {"intro_at_rest", "wait 30", "wait 90"},
    {"intro_to_hub", "wait 30", "tap @playBtn\nwait 90"},
    {"hub_at_rest", "wait 30\ntap @playBtn\nwait 100", "wait 90"},
    {"hub_menu_taps", "wait 30\ntap @playBtn\nwait 100",
     "tap @menuBtn\nwait 20\ntap @menuBtn\nwait 20\ntap @menuBtn\nwait 20\ntap @menuBtn\nwait 20"},
    {"hub_save_picture", "wait 30\ntap @playBtn\nwait 100\ntap @menuBtn\nwait 20", "tap @saveBtn\nwait 30"},
    {"chooser", "wait 30\ntap @playBtn\nwait 100", "tap @miniGamesBtn\nwait 60"},
    {"select_bring_forward", "wait 30\ntap @playBtn\nwait 100\ntap @playerSelectBtn\nwait 130",
     "tap @pers2Btn\nwait 30"},
    {"stand_in_to_hub", "wait 30\ntap @playBtn\nwait 100\ntap @hairBtn\nwait 100", "key back\nwait 100"},
};

rt::Script parse(const char* lines) {
    std::istringstream in(lines);
    auto parsed = rt::parseScript(in);
    if (auto* s = std::get_if<rt::Script>(&parsed)) return *s;
    return {};
}

// A picture folder and store of the bench's own, so saves really encode and write.
rt::Services benchServices(const std::filesystem::path& dir) {
    rt::DesktopOptions d;
    d.appId = "org.glimmerglade.bench";
    d.dataDir = (dir / "data").string();
    d.picturesDir = (dir / "pictures").string();
    return rt::Services::headlessRun(d);
}

void screenMoment(benchmark::State& state, const ScreenMoment& row) {
    auto dir = std::filesystem::temp_directory_path() / ("glimmerglade-bench-" + std::string(row.name));
    rt::Script lead = parse(row.lead), moment = parse(row.moment);
    std::vector<rt::FrameRecord> counted;
    std::map<std::string, std::vector<rt::FrameRecord>> byState;
    bool finished = true;
    for (auto _ : state) {
        rt::RuntimeConfig config;
        config.deviceWidth = kWidth, config.deviceHeight = kHeight;
        config.seed = 7;
        rt::Runtime runtime(config, benchServices(dir));
        rt::SessionDriver driver(runtime, {game::launch, game::traceState}, 7);
        rt::FrameTiming timing;
        driver.timeFrames(&timing);
        finished = driver.start() && driver.play(lead);
        std::size_t from = timing.records().size();
        finished = finished && driver.play(moment);
        if (runtime.services().pictures) runtime.services().pictures->drain();
        counted.assign(timing.records().begin() + std::ptrdiff_t(from), timing.records().end());
    }
    std::filesystem::remove_all(dir);
    if (!finished || counted.empty()) {
        state.SkipWithError("the row's script did not play to its end (a target missing?)");
        return;
    }
    double floor = rt::FrameTiming::copyFloorMs(kWidth, kHeight);
    auto all = rt::summarise(counted, kBudgetMs);
    state.counters["p95_budget"] = all.p95Ms / kBudgetMs;
    state.counters["worst_budget"] = all.worstMs / kBudgetMs;
    state.counters["p95_floor"] = all.p95Ms / floor;
    state.counters["frames"] = all.frames;
    state.counters["over_budget"] = all.overBudget;
    // Frames where nothing that shows changed: they draw nothing and must cost
    // next to nothing (the step alone).
    std::vector<rt::FrameRecord> still;
    for (const auto& r : counted)
        if (r.skipped) still.push_back(r);
    state.counters["still_frames"] = double(still.size());
    if (!still.empty()) state.counters["still_worst_budget"] = rt::summarise(still, kBudgetMs).worstMs / kBudgetMs;
    for (const auto& r : counted) byState[r.state].push_back(r);
    if (byState.size() > 1)
        for (const auto& [name, frames] : byState)
            state.counters["p95_budget:" + name] = rt::summarise(frames, kBudgetMs).p95Ms / kBudgetMs;
    // Marked on the row itself, so a change that brings a slow frame back is seen at once.
    if (all.overBudget > 0)
        state.SetLabel("OVER BUDGET: " + std::to_string(all.overBudget) + " frame(s), worst " +
                       std::to_string(int(all.worstMs)) + " ms");
}

const bool registered = [] {
    for (const ScreenMoment& row : kScreenTable)
        benchmark::RegisterBenchmark(("screen/" + std::string(row.name)).c_str(), screenMoment, row)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
