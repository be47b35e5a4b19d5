/*
 * Plays a parsed script against the runtime. run() launches the program through start() and then
 * play() hands the commands one by one to execute(), which posts input to the stage. Commands that
 * take time go through frame(), which steps the runtime, traces a changed state and watches for an
 * exit request. A false return travels back up and ends the run, and result_ tells whether that
 * was a failure. pointer_ carries the pointer's place from one command to the next.
 */
#include "runtime/headless/SessionDriver.h"

#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/headless/FrameTiming.h"
#include "runtime/headless/Quote.h"
#include "runtime/headless/Screenshot.h"
#include "runtime/headless/Targets.h"
#include "runtime/headless/TreeDump.h"

namespace rt {

SessionDriver::SessionDriver(Runtime& runtime, SessionHooks hooks, std::uint64_t playSeed)
    : runtime_(runtime), hooks_(std::move(hooks)), play_(playSeed) {}

SessionResult SessionDriver::run(const Script& script) {
    if (start()) play(script);
    return result_;
}

bool SessionDriver::start() {
    launch();
    noteState(true);
    // The program may ask to exit while it launches; then no command is played.
    over_ = runtime_.services().app && runtime_.services().app->exitRequested();
    return !over_;
}

bool SessionDriver::play(const Script& script) {
    for (const Command& c : script)
        if (over_ || !execute(c)) over_ = true;
    return !over_;
}

void SessionDriver::launch() {
    if (hooks_.launch) hooks_.launch();
    // Read after the launch, so that a script beginning with a move or release starts from the
    // stage's own pointer.
    pointer_ = {runtime_.stage().pointerX(), runtime_.stage().pointerY()};
}

// A player reopening the game: what the last run left in the local store stays,
// everything else starts afresh.
void SessionDriver::relaunch() {
    Services& s = runtime_.services();
    if (s.pictures) s.pictures->drain();
    if (s.sound) s.sound->stopAll();
    runtime_.resetForRelaunch();
    // Left set, the request would make the next frame() relaunch again. It is cleared before
    // launch() so that a request raised during the launch still counts.
    if (s.app) s.app->clearExitRequest();
    play_.forget();
    launch();
}

void SessionDriver::noteState(bool always) {
    if (!hooks_.state) return;
    std::string now = hooks_.state();
    // Before the first record lastState_ holds no value and differs from any string, even an empty
    // one.
    if (always || now != lastState_) trace("state", {{"value", now}});
    lastState_ = now;
}

void SessionDriver::post(const InputEvent& e) { runtime_.stage().post(e); }

bool SessionDriver::frame() {
    if (timing_)
        timing_->step(runtime_, hooks_.state);
    else
        runtime_.step();
    // Noted before the exit check, so that the state the program exits in is still traced.
    noteState(false);
    auto* app = runtime_.services().app.get();
    if (app && app->exitRequested()) {
        // An exit ends a scripted run, but random play starts the game again and goes on with its
        // remaining frames.
        if (!playing_) return false;
        relaunch();
        noteState(false);
    }
    return true;
}

bool SessionDriver::frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!frame()) return false;
    return true;
}

std::optional<Point> SessionDriver::resolve(const Place& place, const Command& c) {
    if (auto* p = std::get_if<Point>(&place)) return *p;
    const Target& t = std::get<Target>(place);
    auto found = findTarget(runtime_.stage(), t);
    if (!found) {
        result_ = {SessionResult::MissingTarget, "script line " + std::to_string(c.line) + ": target " +
                                                     shortQuote(t.text()) + " matches no visible object"};
        return std::nullopt;
    }
    return targetPoint(*found);
}

bool SessionDriver::execute(const Command& c) {
    auto fail = [&](const std::string& what) {
        result_ = {SessionResult::Failed, "script line " + std::to_string(c.line) + ": " + what};
        return false;
    };
    // Both ends of a drag are resolved before the press, so its end stays where the target was
    // then, even if the drag moves that object.
    std::optional<Point> at, to;
    if (!c.places.empty() && !(at = resolve(c.places[0], c))) return false;
    if (c.places.size() > 1 && !(to = resolve(c.places[1], c))) return false;

    switch (c.op) {
        case Op::Wait: return frames(c.count);
        case Op::Tap:
            pointer_ = *at;
            post(input::PointerDown{at->x, at->y});
            if (!frame()) return false;
            // The release waits for a frame of its own, so that the game runs one frame with the
            // pointer down; a tap takes two frames.
            post(input::PointerUp{at->x, at->y});
            return frame();
        case Op::Press:
            pointer_ = *at;
            post(input::PointerDown{at->x, at->y});
            return true;
        case Op::Release: post(input::PointerUp{pointer_.x, pointer_.y}); return true;
        case Op::Move:
        case Op::Drag: {
            Point from = pointer_;
            // A drag is a move with a press and a release around it, each with its own frame: the
            // default of 20 moves takes 22 frames.
            if (c.op == Op::Drag) {
                from = *at;
                at = to;
                post(input::PointerDown{from.x, from.y});
                if (!frame()) return false;
            }
            for (int i = 1; i <= c.count; ++i) {
                // Each step is worked out from the start, so rounding does not add up: from x 0 to
                // 100 in 4 frames gives 25, 50, 75 and 100.
                double f = double(i) / c.count;
                pointer_ = {from.x + (at->x - from.x) * f, from.y + (at->y - from.y) * f};
                post(input::PointerMove{pointer_.x, pointer_.y});
                if (!frame()) return false;
            }
            pointer_ = *at;
            if (c.op == Op::Move) return true;
            post(input::PointerUp{at->x, at->y});
            return frame();
        }
        case Op::Pinch: post(input::Pinch{at->x, at->y, c.amount}); return true;
        case Op::Rotate: post(input::Rotate{at->x, at->y, c.amount}); return true;
        case Op::KeyBack: post(input::KeyPress{Key::Back, 0}); return true;
        case Op::Deactivate: post(input::Deactivate{}); return true;
        case Op::Activate: post(input::Activate{}); return true;
        case Op::Screenshot:
            if (!writeScreenshot(runtime_.stage(), c.file))
                return fail("cannot write the screenshot " + shortQuote(c.file));
            return true;
        case Op::Tree:
            if (!writeTree(runtime_.stage(), c.file)) return fail("cannot write the tree " + shortQuote(c.file));
            return true;
        case Op::Monkey: {
            playing_ = true;
            bool on = true;
            for (int i = 0; i < c.count && on; ++i) {
                play_.playFrame(runtime_.stage());
                on = frame();
            }
            playing_ = false;
            // Random play posts its input without touching pointer_, so the place is read back
            // from the stage for the next command.
            pointer_ = {runtime_.stage().pointerX(), runtime_.stage().pointerY()};
            return on;
        }
        // result_ is left alone, so a run ended by quit still counts as Finished.
        case Op::Quit: return false;
    }
    return true;
}

}  // namespace rt
