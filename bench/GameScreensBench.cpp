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

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "GameEntry.h"
#include "runtime/Runtime.h"
#include "runtime/headless/FrameTiming.h"
#include "runtime/headless/Script.h"
#include "runtime/headless/SessionDriver.h"

namespace {

constexpr int kWidth = 1080, kHeight = 2340;
constexpr double kBudgetMs = 1000.0 / 30.0;

struct ScreenMoment {
    std::string name;
    std::string lead;    // script lines played first, not counted
    std::string moment;  // script lines whose frames are counted
};

// Script lines that move the held pointer through `points` (stage units), `frames`
// frames from each point to the next.
std::string path(std::initializer_list<std::pair<int, int>> points, int frames) {
    std::string lines;
    for (auto [x, y] : points)
        lines += "move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(frames) + "\n";
    return lines;
}

// The held pointer round an ellipse about (cx, cy), `laps` times, a point a frame.
std::string circle(int cx, int cy, int rx, int ry, int laps) {
    std::string lines;
    for (int i = 1; i <= laps * 48; ++i) {
        double a = i * 3.14159265358979 / 24;
        lines += "move " + std::to_string(int(cx + rx * std::cos(a))) + " " +
                 std::to_string(int(cy + ry * std::sin(a))) + "\n";
    }
    return lines;
}

// A zigzag over the cleanup fairy's face, `rows` rows down, each a back and forth:
// never purely sideways, so every dot the rules allow is painted.
std::string overTheFace(int rows) {
    std::string lines;
    for (int k = 0; k < rows; ++k) lines += path({{520, 430 + 70 * (k % 6)}, {200, 460 + 70 * (k % 6)}}, 120);
    return lines;
}

const std::string kToHub = "wait 30\ntap @playBtn\nwait 100\n";
const std::string kToMiniGames = kToHub + "tap @miniGamesBtn\nwait 5\n";

// Script lines as in tests/sessions; the hub is uncovered 80 frames after play.
const ScreenMoment kScreenTable[] = {
    {"intro_at_rest", "wait 30", "wait 90"},
    {"intro_to_hub", "wait 30", "tap @playBtn\nwait 90"},
    {"hub_at_rest", kToHub, "wait 90"},
    {"hub_menu_taps", kToHub,
     "tap @menuBtn\nwait 20\ntap @menuBtn\nwait 20\ntap @menuBtn\nwait 20\ntap @menuBtn\nwait 20"},
    {"hub_save_picture", kToHub + "tap @menuBtn\nwait 20", "tap @saveBtn\nwait 30"},
    {"chooser", kToHub, "tap @miniGamesBtn\nwait 60"},
    {"select_bring_forward", kToHub + "tap @playerSelectBtn\nwait 130", "tap @pers2Btn\nwait 30"},
    // A screen change from a care screen back to the hub.
    {"hair_care_to_hub", kToHub + "tap @hairBtn\nwait 100", "key back\nwait 100"},
    // The care screens' busiest tools: a mask painted over her face with hundreds of
    // dots down already, the shower over wet hair, her hands bathed again and again.
    {"cleanup_painting", kToHub + "tap @cleanupBtn\nwait 95\npress @mascaVerdeBtn\nmove 360 830 4\n" + overTheFace(4),
     overTheFace(1) + "release\nwait 3"},
    {"hair_shower",
     kToHub + "tap @hairBtn\nwait 95\npress @dus3Btn\nmove 360 700 4\n" + path({{540, 400}, {180, 500}}, 45),
     path({{540, 400}, {180, 500}, {540, 400}}, 45) + "release\nwait 3"},
    {"hand_bath",
     kToHub + "tap @manicureBtn\nwait 95\n" + "drag 600 1195 250 1195 8\nwait 12\n" +
         "drag 600 1195 250 1195 8\nwait 12",
     "tap @mainiInApaBtn\nwait 62\ntap @mainiInApaBtn\nwait 62"},
    // The wardrobe: its longest column (the wings, 33 of them) thrown up and sprung back,
    // and a lipstick stroke over the close-up's lips while her wing flaps.
    {"wardrobe_column", kToHub + "tap @dressupBtn\nwait 90\ntap @wings\nwait 35",
     "press 640 1000\nmove 640 400 20\nrelease\nwait 40"},
    {"wardrobe_stroke",
     kToHub + "tap @makeupBtn\nwait 90\ntap @lips\nwait 35\ntap @lipsA2\nwait 3\npress @drawElem\nmove 333 701 6",
     path({{389, 701}, {333, 709}}, 20) + "release\nwait 3"},
    // The nail designer: a stroke of paint across the zoomed nail, one stamp a frame.
    {"nail_painting",
     kToHub + "tap @manicureBtn\nwait 90\ntap @manicureBtn\nwait 80\ntap @nail3\nwait 5\ntap @matPaintBtn\n"
              "wait 40\ntap @matPaint3\nwait 3",
     "drag 250 330 460 650 30\nwait 3\ndrag 460 330 250 650 30\nwait 3"},
    // The photo studio: one of several stickers carried round the scene with the prince.
    {"photo_sticker_drag",
     kToHub + "tap @photoBtn\nwait 90\nkey back\nwait 3\ntap @stiker1\nwait 3\ntap @stiker2\nwait 3\n"
              "tap @stiker3\nwait 3\ntap @stiker4\nwait 20\npress @stiker_4\nmove 510 640 4",
     circle(330, 640, 180, 260, 2) + "release\nwait 3"},
    // The mini-games: a puzzle piece carried round the picture, and the jumper in play.
    {"puzzle_drag", kToMiniGames + "tap @puzzleBtn\nwait 90\ntap @okBtn\nwait 3\npress @piece3\nmove 560 700 4",
     circle(360, 700, 200, 80, 2) + "release\nwait 3"},
    // She is steered off the ground's end at last, so the game-over panel comes too.
    {"jumper_play", kToMiniGames + "tap @jumperBtn\nwait 90\ntap @btn_play\nwait 3\nmove 360 900",
     path({{610, 900}, {110, 900}, {610, 900}, {360, 900}, {-300, 900}}, 30) + "wait 40"},
};

rt::Script parse(const std::string& lines) {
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
    auto dir = std::filesystem::temp_directory_path() / ("glimmerglade-bench-" + row.name);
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
        benchmark::RegisterBenchmark(("screen/" + row.name).c_str(), screenMoment, row)
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
