#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/display/Input.h"
#include "runtime/headless/RandomPlay.h"
#include "runtime/headless/Script.h"

namespace rt {

class FrameTiming;
class Runtime;

// What a scripted run is made of: how to start the program on the stage and how
// to read its global state for the trace. The driver knows nothing else of it.
struct SessionHooks {
    std::function<void()> launch;
    std::function<std::string()> state;  // may be empty: no state records
};

struct SessionResult {
    enum Code { Finished = 0, Failed = 1, MissingTarget = 3 };
    Code code = Finished;
    std::string message;  // why it stopped early, for stderr
};

// Drives a runtime through a script like a player: pointer input at stage points
// or named objects, keys, going to the background, screenshots, tree dumps and
// random play. Each pointer command takes effect at the start of the next frame
// it advances.
class SessionDriver {
public:
    // `playSeed` seeds random play (kept apart from the game's own random source).
    SessionDriver(Runtime& runtime, SessionHooks hooks, std::uint64_t playSeed);

    // Launches the program (frame 0), then plays the script to its end, to `quit`,
    // or until the program asks to exit outside random play.
    SessionResult run(const Script& script);
    // The two halves of `run`, for callers that look at the run in between (a
    // benchmark timing only the frames of one part of a script): `start` launches,
    // `play` goes on with more commands; both return false once the run is over.
    bool start();
    bool play(const Script& script);
    const SessionResult& result() const { return result_; }
    // Every frame from now on is drawn as the window draws it and timed (null: none).
    void timeFrames(FrameTiming* timing) { timing_ = timing; }

private:
    // Each returns false when the run is over.
    bool execute(const Command& c);
    bool frame();
    bool frames(int n);
    std::optional<Point> resolve(const Place& place, const Command& c);
    void launch();
    void relaunch();
    void noteState(bool always);
    void post(const InputEvent& e);

    Runtime& runtime_;
    SessionHooks hooks_;
    RandomPlay play_;
    bool playing_ = false;  // inside random play
    SessionResult result_;
    Point pointer_;
    std::optional<std::string> lastState_;
    FrameTiming* timing_ = nullptr;
    bool over_ = false;
};

}  // namespace rt
