#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "runtime/core/Trace.h"
#include "runtime/display/Shape.h"
#include "runtime/headless/FrameTiming.h"
#include "runtime/headless/SessionDriver.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

// Keeps every trace record of a test, with the frame it happened on.
class TraceRecorder : public TraceSink {
public:
    // Installs itself as the trace sink for as long as it lives. The destructor sets the sink to
    // null instead of restoring an earlier one, so two recorders must not overlap.
    TraceRecorder() { setTraceSink(this); }
    ~TraceRecorder() override { setTraceSink(nullptr); }
    void record(const std::string& kind, nlohmann::json fields) override {
        fields["kind"] = kind;
        // Read when the record arrives, so a runtime must be current by then.
        fields["frame"] = Runtime::current().frameNumber();
        lines.push_back(fields);
    }
    // Returns matches in the order they were recorded. The lookup on a const json object needs the
    // key to exist, which holds because record sets "kind" on every line it stores.
    std::vector<nlohmann::json> of(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines)
            if (l["kind"] == kind) out.push_back(l);
        return out;
    }
    std::vector<nlohmann::json> lines;
};

// A stage-wide pad that writes down every input it receives as "frame type x,y".
class Pad {
public:
    std::vector<std::string> log;
    int launches = 0;
    int clicks = 0;
    // When set, the key handler calls preventDefault, which keeps the back key from ending the
    // run.
    bool backPrevented = false;

    // The first hook builds the game, the second gives the state text that ends up in the "state"
    // records. Both capture this, so the Pad must stay in place while a driver uses them.
    SessionHooks hooks() {
        return {[this] { launch(); }, [this] { return "clicks " + std::to_string(clicks); }};
    }

private:
    void launch() {
        ++launches;
        auto pad = std::make_shared<Shape>();
        pad->setName("pad");
        // The size puts the pad's centre at (360, 640), the point expected when a script aims at
        // @pad.
        pad->graphics().beginFill(0x00FF00).drawRect(0, 0, 720, 1280).endFill();
        auto holder = std::make_shared<Container>();
        holder->setName("holder");
        holder->addChild(pad);
        stage().addChild(holder);
        // The frame number is read as the event arrives, so the log shows the frame on which an
        // input was delivered, not the one on which it was scripted.
        auto note = [this](const std::string& what) {
            log.push_back(std::to_string(Runtime::current().frameNumber()) + " " + what);
        };
        for (const char* type : {events::PointerDown, events::PointerMove, events::PointerUp})
            handles_ += stage().on<PointerEvent>(type, [note, type](PointerEvent& e) {
                // A stream prints whole coordinates as "20", where std::to_string on a double
                // would give "20.000000" and break the expected log texts.
                std::ostringstream s;
                s << type << " " << e.stageX << "," << e.stageY;
                note(s.str());
            });
        // A click changes the text of the state hook, which is how the tests provoke new state
        // records.
        handles_ += stage().on(events::Click, [this](Event&) { ++clicks; });
        for (const char* type : {events::Pinch, events::Rotate})
            handles_ += stage().on<GestureEvent>(type, [note, type](GestureEvent& e) {
                std::ostringstream s;
                s << type << " " << e.scale << " " << e.rotation;
                note(s.str());
            });
        handles_ += stage().on<KeyEvent>(events::KeyDown, [this, note](KeyEvent& e) {
            note(e.key == Key::Back ? "back" : "key");
            if (backPrevented) e.preventDefault();
        });
        handles_ += stage().on(events::Deactivate, [note](Event&) { note("deactivate"); });
        handles_ += stage().on(events::Activate, [note](Event&) { note("activate"); });
    }
    Handles handles_;
};

// A parse error is reported as a non-fatal failure, since a fatal gtest assertion cannot be used
// in a function that returns a value. The caller then goes on with an empty script.
Script script(const std::string& text) {
    std::istringstream in(text);
    auto parsed = parseScript(in);
    if (auto* e = std::get_if<ScriptError>(&parsed)) ADD_FAILURE() << e->line << ": " << e->message;
    return std::get_if<Script>(&parsed) ? std::get<Script>(parsed) : Script{};
}

using Log = std::vector<std::string>;

}  // namespace

TEST(HeadlessDriver, PointerCommandsTakeEffectOnTheFramesTheyAdvance) {
    test::TestRuntime t;
    Pad pad;
    SessionDriver driver(t.runtime(), pad.hooks(), 1);
    auto r =
        driver.run(script("press 10 20\n"
                          "wait 2\n"
                          "move 30 40 2\n"
                          "release\n"
                          "wait 1\n"
                          "tap 5 5\n"
                          "drag 0 0 100 -8 4\n"));
    EXPECT_EQ(r.code, SessionResult::Finished);
    // A press takes no frame of its own: it lands on the first frame of the wait, so the two
    // together use frames 1 and 2. The move covers its distance in two equal steps on 3 and 4. A
    // tap takes two frames, and a drag over 4 takes six: down, four steps of (25, -2), then up.
    EXPECT_EQ(pad.log,
              (Log{"1 pointerDown 10,20", "3 pointerMove 20,30", "4 pointerMove 30,40", "5 pointerUp 30,40",
                   "6 pointerDown 5,5", "7 pointerUp 5,5", "8 pointerDown 0,0", "9 pointerMove 25,-2",
                   "10 pointerMove 50,-4", "11 pointerMove 75,-6", "12 pointerMove 100,-8", "13 pointerUp 100,-8"}));
    EXPECT_EQ(t.runtime().frameNumber(), 13u);
}

TEST(HeadlessDriver, TargetsGesturesKeysAndActivationWaitForTheNextFrame) {
    test::TestRuntime t;
    Pad pad;
    pad.backPrevented = true;
    SessionDriver driver(t.runtime(), pad.hooks(), 1);
    auto r =
        driver.run(script("move @pad\n"
                          "pinch @holder/pad 1.5\n"
                          "rotate @pad -10\n"
                          "key back\n"
                          "deactivate\n"
                          "activate\n"
                          "wait 1\n"));
    EXPECT_EQ(r.code, SessionResult::Finished);
    // Only the move advances a frame by itself. The five commands after it pile up and are
    // delivered in script order on the single frame of the wait. A pinch leaves rotation at 0 and
    // a rotate leaves scale at 1.
    EXPECT_EQ(pad.log, (Log{"1 pointerMove 360,640", "2 pinch 1.5 0", "2 rotate 1 -10", "2 back", "2 deactivate",
                            "2 activate"}));
}

TEST(HeadlessDriver, ExitRequestOutsideRandomPlayEndsTheRunAtOnce) {
    TraceRecorder trace;
    test::TestRuntime t;
    Pad pad;
    SessionDriver driver(t.runtime(), pad.hooks(), 1);
    auto r = driver.run(script("wait 2\nkey back\nwait 5\ntap 1 1\n"));
    EXPECT_EQ(r.code, SessionResult::Finished);
    // Frames 1 and 2 are the first wait, and the key arrives on the first frame of the second. The
    // other four frames and the tap never happen.
    EXPECT_EQ(t.runtime().frameNumber(), 3u);
    EXPECT_EQ(pad.log, Log{"3 back"});
    ASSERT_EQ(trace.of("exit").size(), 1u);
    EXPECT_EQ(trace.of("exit")[0]["frame"], 3);
}

TEST(HeadlessDriver, MissingTargetStopsWithItsLineAfterTheFramesBefore) {
    TraceRecorder trace;
    test::TestRuntime t;
    Pad pad;
    SessionDriver driver(t.runtime(), pad.hooks(), 1);
    auto r = driver.run(script("tap @pad\nwait 2\ntap @holder/ghost\nwait 3\n"));
    EXPECT_EQ(r.code, SessionResult::MissingTarget);
    EXPECT_NE(r.message.find("line 3"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("@holder/ghost"), std::string::npos) << r.message;
    // The tap and the wait use two frames each, and the missing target adds none. The two state
    // records are the one at the start and the one after the click.
    EXPECT_EQ(t.runtime().frameNumber(), 4u);
    EXPECT_EQ(trace.of("state").size(), 2u);
}

TEST(HeadlessDriver, StateIsRecordedAtStartAndAfterEachFrameThatChangedIt) {
    TraceRecorder trace;
    test::TestRuntime t;
    Pad pad;
    SessionDriver driver(t.runtime(), pad.hooks(), 1);
    driver.run(script("wait 3\ntap 1 1\nwait 3\ntap 2 2\ntap 3 3\n"));
    auto states = trace.of("state");
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0], (nlohmann::json{{"kind", "state"}, {"frame", 0}, {"value", "clicks 0"}}));
    // The click comes with the release, on a tap's second frame: 3 + 2 gives 5, 3 + 2 more gives
    // 10, and the last tap ends on 12. Frames without a click add no record.
    EXPECT_EQ(states[1]["frame"], 5);
    EXPECT_EQ(states[2]["frame"], 10);
    EXPECT_EQ(states[3]["frame"], 12);
    EXPECT_EQ(states[3]["value"], "clicks 3");
}

TEST(HeadlessDriver, TimedFramesAreDrawnSkippedWhenNothingChangedAndWrittenAsJsonLines) {
    test::TestRuntime t;
    Pad pad;
    SessionDriver driver(t.runtime(), pad.hooks(), 1);
    FrameTiming timing;
    // Timing is attached before start so that the very first frame is measured. Using start and
    // play in place of run lets the count be taken between two scripts.
    driver.timeFrames(&timing);
    ASSERT_TRUE(driver.start());
    ASSERT_TRUE(driver.play(script("wait 3\n")));
    std::size_t lead = timing.records().size();
    driver.play(script("tap 1 1\nwait 2\n"));
    const auto& r = timing.records();
    ASSERT_EQ(lead, 3u);
    // Three frames of waiting, then two for the tap and two more of waiting.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_FALSE(r[0].skipped) << "the first frame is drawn whole";
    EXPECT_TRUE(r[2].skipped) << "nothing changed on the pad";
    EXPECT_EQ(r[0].frame, 1u);
    EXPECT_EQ(r.back().state, "clicks 1");
    for (const auto& f : r) {
        EXPECT_GE(f.stepMs, 0);
        EXPECT_GE(f.drawMs, 0);
    }

    std::ostringstream out;
    timing.write(out, 0.25);
    std::istringstream in(out.str());
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    // One line for each frame, plus a closing line that holds only the floor passed to write and
    // the frame count.
    ASSERT_EQ(lines.size(), r.size() + 1);
    for (const char* key : {"frame", "state", "step_ms", "draw_ms", "skipped"})
        EXPECT_TRUE(lines[0].contains(key)) << key;
    EXPECT_EQ(lines.back(), (nlohmann::json{{"copy_floor_ms", 0.25}, {"frames", r.size()}}));
}

TEST(HeadlessDriver, FrameSummaryCountsFramesOverTheBudget) {
    std::vector<FrameRecord> frames;
    // Step and draw time add up to 0.5 + i / 2, so the totals run from 1 to 50.5 ms in half steps
    // that doubles hold exactly. Frame 95 gives the 95th percentile, 48 ms. Frame 79 takes exactly
    // 40 ms and is not over the budget, which leaves frames 80 to 100.
    for (int i = 1; i <= 100; ++i) frames.push_back({std::uint64_t(i), "s", 0.5, double(i) / 2, false});
    auto s = summarise(frames, 40);
    EXPECT_EQ(s.frames, 100);
    EXPECT_DOUBLE_EQ(s.p95Ms, 0.5 + 47.5);
    EXPECT_DOUBLE_EQ(s.worstMs, 50.5);
    EXPECT_EQ(s.overBudget, 21);  // 40.5 ms and up
    EXPECT_EQ(summarise({}, 40).frames, 0);
}

TEST(HeadlessDriver, RandomPlayRelaunchesAGameThatAsksToExit) {
    TraceRecorder trace;
    test::TestRuntime t;
    Pad pad;
    SessionDriver driver(t.runtime(), pad.hooks(), 3);
    // The back key of random play asks to exit (about once in 200 frames).
    auto r = driver.run(script("monkey 3000\nwait 1\nkey back\nwait 10\n"));
    EXPECT_EQ(r.code, SessionResult::Finished);
    // Random play uses its full 3000 frames despite the relaunches, the wait adds one, and the
    // scripted back key ends the run on the next.
    EXPECT_EQ(t.runtime().frameNumber(), 3002u);
    auto exits = trace.of("exit");
    ASSERT_GT(exits.size(), 3u);
    // The first launch has no exit before it and the last exit has no launch after it, so the two
    // counts agree.
    EXPECT_EQ(pad.launches, static_cast<int>(exits.size()));
    EXPECT_EQ(exits.back()["frame"], 3002);
    // Each fresh start-up begins with a cleared stage: one pad only.
    EXPECT_EQ(t.stage().numChildren(), 1);
}

TEST(HeadlessDriver, UnwritableOutputFailsTheRun) {
    test::TestRuntime t;
    Pad pad;
    // The file would go into a folder that is expected not to exist, so it cannot be created. The
    // test depends on that folder staying absent.
    auto missing = (std::filesystem::temp_directory_path() / "no-such-folder-for-glimmerglade" / "x").string();
    for (const std::string& command : {"screenshot ", "tree "}) {
        SessionDriver driver(t.runtime(), pad.hooks(), 1);
        auto r = driver.run(script(command + missing + "\nwait 2\n"));
        EXPECT_EQ(r.code, SessionResult::Failed) << command;
        EXPECT_NE(r.message.find("line 1"), std::string::npos) << r.message;
    }
}
