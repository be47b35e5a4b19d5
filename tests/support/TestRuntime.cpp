/*
 * Steps a headless runtime by hand and feeds it pointer input.
 */
#include "support/TestRuntime.h"

namespace test {

TestRuntime::TestRuntime(rt::RuntimeConfig config)
    : runtime_(std::make_unique<rt::Runtime>(config, rt::Services::headless())) {}

void TestRuntime::frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->step();
}

void TestRuntime::tap(double x, double y) {
    stage().post(rt::input::PointerDown{x, y});
    frames();
    stage().post(rt::input::PointerUp{x, y});
    frames();
}

void TestRuntime::tap(const rt::DisplayObject& target) {
    // Worked out once before the press, so the release uses the same point even if the target
    // moves.
    auto c = target.bounds().centre();
    tap(c.x, c.y);
}

}  // namespace test
