/*
 * Runs tweens and timers frame by frame on a test runtime, and compares seeded random generators
 * draw by draw. The Handle from a registration keeps its callback alive, so a test holds it while
 * calls should come and drops it to silence them. At 30 frames a second, a one-second tween takes
 * 30 frames.
 */
#include <gtest/gtest.h>

#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

using namespace rt;

TEST(TweensTest, ANewTweenOfAPropertyReplacesTheRunningOne) {
    test::TestRuntime t;
    auto s = std::make_shared<Shape>();
    bool firstDone = false, secondDone = false;
    Handle a = tweens().to(s, 1, {{"x", 100}, {"alpha", 0}}, [&] { firstDone = true; });
    t.frames(15);
    Handle b = tweens().to(s, 0.5, {{"x", -50}}, [&] { secondDone = true; });
    t.frames(30);
    EXPECT_DOUBLE_EQ(s->x(), -50);
    EXPECT_DOUBLE_EQ(s->alpha(), 0);  // the untouched property ran on to its end
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(secondDone);
}

TEST(TweensTest, StoppingAndVanishedTargetsEndQuietly) {
    test::TestRuntime t;
    auto s = std::make_shared<Shape>();
    auto gone = std::make_shared<Shape>();
    int done = 0;
    // The handles stay in scope, so a count of zero comes from the stopped or vanished targets,
    // not from dropped callbacks.
    Handle a = tweens().to(s, 1, {{"y", 10}}, [&] { ++done; });
    Handle b = tweens().to(gone, 1, {{"y", 10}}, [&] { ++done; });
    // The temporary is this shape's only owner here, so it dies before the first frame.
    Handle c = tweens().to(std::make_shared<Shape>(), 1, {{"ix", 3}}, [&] { ++done; });
    gone.reset();
    t.frames(3);
    tweens().stopTweensOf(s.get());
    t.frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_LT(s->y(), 10);
    EXPECT_EQ(tweens().size(), 0u);
}

TEST(TweensTest, DroppingTheHandleDropsOnlyTheCallbackAndAttachedNumbersAnimate) {
    test::TestRuntime t;
    auto s = std::make_shared<Shape>();
    bool done = false;
    {
        Handle h = tweens().to(s, 0.2, {{"glow", 1}}, [&] { done = true; });
    }
    t.frames(10);
    EXPECT_FALSE(done);
    EXPECT_DOUBLE_EQ(s->number("glow"), 1);
}

TEST(TimersTest, DueOrderThenRegistrationOrderAndRepeats) {
    test::TestRuntime t;
    std::vector<std::string> log;
    Handle late = timers().timeout(100, [&] { log.push_back("100"); });
    Handle tieA = timers().timeout(50, [&] { log.push_back("50a"); });
    Handle tieB = timers().timeout(50, [&] { log.push_back("50b"); });
    // Due at 40, 80 and 120 ms. The second frame, at 67 ms, finds 40 and both 50s due, and the
    // earlier time goes first although it was registered last.
    Handle repeat = timers().every(40, [&] { log.push_back("every"); });
    Handle cancelled = timers().timeout(10, [&] { log.push_back("never"); });
    cancelled.reset();
    t.frames(4);  // 133 ms at 30 frames a second
    EXPECT_EQ(log, (std::vector<std::string>{"every", "50a", "50b", "every", "100", "every"}));
}

TEST(RandomTest, RepeatableFromItsSeedAndWithinRange) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        double x = a.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        EXPECT_EQ(x, b.next());
        // After the first difference c is no longer drawn from; a and b must still match.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}
