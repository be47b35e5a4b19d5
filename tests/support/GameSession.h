#pragma once
#include <memory>
#include <string>

#include "support/TestRuntime.h"
#include "support/TraceRecorder.h"

namespace test {

// The whole game started on a headless runtime, driven by taps on named objects.
class GameSession {
public:
    explicit GameSession(rt::RuntimeConfig config = {});
    ~GameSession();

    rt::Stage& stage() { return runtime.stage(); }
    void frames(int n = 1) { runtime.frames(n); }
    // The visible object of that name drawn last, as a player sees it.
    std::shared_ptr<rt::DisplayObject> find(const std::string& name);
    // Taps the named object at the centre of its box; fails the test when absent.
    void tap(const std::string& name);
    void back();
    // Waits out the back key's one-second re-arm.
    void rearmBack() { frames(31); }

    TraceRecorder trace;  // before the runtime, so it hears the start-up
    TestRuntime runtime;
};

}  // namespace test
