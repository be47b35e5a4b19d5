// The sideways swipe strip, frame by frame: following the finger, the glide after a
// swipe, the spring back to its ends, the limits taken afresh at every press, and the
// tap test its owner applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SwipeStripTestSupport.h"
#include "com/data/Repository.h"
#include "com/utils/CustomSliderHorizontal.h"

namespace {

using game::CustomSliderHorizontal;
using namespace test;

// FingerY lies 60 below StripY, half the strip's height of 120, so the finger lands in the middle
// of the strip.
constexpr double StripY = 1000, FingerY = 1060;

class HorizontalStrip : public ::testing::Test, protected StripStage<CustomSliderHorizontal> {
protected:
    // The right limit is worked out from this static width, so it is set before a strip is placed:
    // a strip 1440 wide gets 720 - 1440 = -720.
    HorizontalStrip() { game::Repository::STAGE_WIDTH = 720; }

    std::shared_ptr<CustomSliderHorizontal> strip(double width) { return place("stickerStrip", width, 120, StripY); }
    // For tests that begin at rest at x 0; strip() hands the strip over while it still stands at
    // its entry position.
    std::shared_ptr<CustomSliderHorizontal> restingStrip(double width) {
        return placeResting("stickerStrip", width, 120, StripY);
    }

    Finger finger{t, true, FingerY};
};

TEST_F(HorizontalStrip, ALongStripEntersShowingItsEndAndRollsBackToItsStart) {
    auto s = strip(1440);
    EXPECT_EQ(s->rightLimit, 720 - 1440);
    EXPECT_EQ(s->x(), -720);
    t.frames(EntryFrames - 1);
    EXPECT_LT(s->x(), 0);
    t.frames();
    EXPECT_EQ(s->x(), 0);
}

// The press stores diffX = strip x - finger x = 0 - 400, and each move puts the strip at finger x
// + diffX. With the finger at -500 that gives -900, and at 500 it gives 100.
TEST_F(HorizontalStrip, FollowsTheFingerWithNoLimitsWhilePressed) {
    auto s = restingStrip(1440);
    finger.play({pressAt(400), moveBy(-900)});
    EXPECT_EQ(s->x(), -900) << "past the right limit while the finger holds it";
    EXPECT_EQ(s->diffX(), -400);
    finger.play({moveBy(1000)});
    EXPECT_EQ(s->x(), 100) << "and past the left one";
    EXPECT_TRUE(s->dragging());
}

struct ReleaseCase {
    const char* what;
    double width;
    std::vector<FingerStep> gesture;  // after pressing at 200
    double rest;
    int settledFrame;  // the frame from the release on which it rests for good; 0: never moved
    double furthest;   // the farthest it goes from where it was let go
};

class HorizontalRelease : public HorizontalStrip, public ::testing::WithParamInterface<ReleaseCase> {};

// Only movement since the sampling tick feeds the glide, at one and a half times its length: let
// go at -340 after 40 left, the strip glides 60 on to -400. Let go at -700, it overshoots to -760
// and then returns to -720. A strip 400 wide has its right limit at 720 - 400 = 320, to the right
// of 0, so it is sent to one of the two: from 100 to 320, from 350 to 0.
TEST_P(HorizontalRelease, GlidesAndSpringsBackAsAPlayerWouldFeel) {
    const auto& c = GetParam();
    auto s = restingStrip(c.width);
    finger.play({pressAt(200)});
    finger.play(c.gesture);
    // Read before trackAfter, which is where the finger lets go; the gestures themselves hold no
    // release.
    const double letGo = s->x();
    auto track = trackAfter(t, finger, *s, true, 40);
    EXPECT_EQ(track.back(), c.rest);
    EXPECT_EQ(settledFrom(track, c.rest, letGo), c.settledFrame);
    const auto [lo, hi] = std::minmax_element(track.begin(), track.end());
    // Of the track's two extremes, the one farther from the release point counts: let go at -700
    // with a low of -760, that is the overshoot and not the rest at -720.
    const double furthest = std::abs(*lo - letGo) > std::abs(*hi - letGo) ? *lo : *hi;
    EXPECT_NEAR(furthest, c.furthest, 1e-6);
    EXPECT_FALSE(s->dragging());
}

// A wide strip rests between 0 and -720. The sampling timer ticks 150 ms after the
// press, within the three frames' wait.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalRelease,
    ::testing::Values(
        ReleaseCase{"40 left since the tick: glides 60 further",
                    1440,
                    {moveBy(-300), waitFrames(3), moveBy(-40)},
                    -400,
                    GlideFrames,
                    -400},
        ReleaseCase{"a glide past the right limit springs back after it",
                    1440,
                    {moveBy(-660), waitFrames(3), moveBy(-40)},
                    -720,
                    GlideFrames + ReturnFrames,
                    -760},
        ReleaseCase{"let go beyond the right limit: springs back at once",
                    1440,
                    {moveBy(-700), waitFrames(3), moveBy(-40)},
                    -720,
                    ReturnFrames,
                    -720},
        ReleaseCase{"100 right of its start: back to 0 with no glide", 1440, {moveBy(100)}, 0, ReturnFrames, 0},
        ReleaseCase{"no movement since the tick: stays", 1440, {moveBy(-300), waitFrames(3)}, -300, 0, -300},
        ReleaseCase{"narrow, let go between 0 and its right limit: to the right limit",
                    400,
                    {moveBy(100)},
                    320,
                    ReturnFrames,
                    320},
        ReleaseCase{"narrow, let go right of its right limit: to 0", 400, {moveBy(350)}, 0, ReturnFrames, 0},
        ReleaseCase{
            "narrow, let go left of its start: to the right limit", 400, {moveBy(-50)}, 320, ReturnFrames, 320}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The box 2000 wide moves the right limit to 720 - 2000 = -1280 only when the finger goes down.
// The three frames' wait passes the tick, so nothing glides and -1000 holds; under the old limit
// of -720 the strip would have sprung back.
TEST_F(HorizontalStrip, TheWidthIsMeasuredAgainAtEveryPress) {
    auto s = restingStrip(1440);
    s->addChild(itemsBox(2000, 120));
    EXPECT_EQ(s->rightLimit, -720) << "items added later count from the next press";
    finger.play({pressAt(400)});
    EXPECT_EQ(s->rightLimit, -1280);
    finger.play({moveBy(-1000), waitFrames(3)});
    auto track = trackAfter(t, finger, *s, true, 30);
    EXPECT_EQ(track.back(), -1000) << "within the new limits it rests where it was let go";
}

// The strip is caught between its release point, -340, and the glide's goal, -400. The second
// press measures the finger's offset from where the strip is then, so it neither jumps nor drifts.
TEST_F(HorizontalStrip, APressDuringAGlideStopsTheGlide) {
    auto s = restingStrip(1440);
    finger.play({pressAt(400), moveBy(-300), waitFrames(3), moveBy(-40), release(), waitFrames(3)});
    const double caught = s->x();
    ASSERT_LT(caught, -340);
    ASSERT_GT(caught, -400);
    finger.play({pressAt(300), waitFrames(20)});
    EXPECT_NEAR(s->x(), caught, 1e-9) << "the held strip stays under the finger";
    finger.play({moveBy(-10)});
    EXPECT_NEAR(s->x(), caught - 10, 1e-9);
}

// The test's own pointer keeps the strip alive after its removal, so it can show that later finger
// input no longer moves it. The timer count must fall back to what it was before the press.
TEST_F(HorizontalStrip, LeavingTheDisplayLetsGoOfTheFingerAndTheTimer) {
    auto s = restingStrip(1440);
    const auto timersBefore = rt::timers().pending();
    finger.play({pressAt(400), moveBy(-100)});
    EXPECT_GT(rt::timers().pending(), timersBefore);
    screen->removeChild(s.get());
    EXPECT_EQ(rt::timers().pending(), timersBefore);
    finger.play({moveBy(-100), release(), waitFrames(20)});
    EXPECT_EQ(s->x(), -100);
    EXPECT_FALSE(s->dragging());
}

struct TapCase {
    double dx, dy;
    bool tap;
};

// Up to 10 along the strip is still a tap and 11 is not; movement across it does not count, so 3
// along and 40 across is a tap.
TEST_F(HorizontalStrip, TheOwnerTellsTapsFromSwipesAlongTheStrip) {
    auto s = restingStrip(1440);
    for (const TapCase& c : {TapCase{0, 0, true}, TapCase{10, 0, true}, TapCase{-10, 0, true}, TapCase{11, 0, false},
                             TapCase{-40, 0, false}, TapCase{3, 40, true}}) {
        int taps = 0, clicks = 0;
        // A click arrives even after a swipe of 40, so the listener has to ask isTap itself.
        auto clicked = s->on<rt::PointerEvent>(rt::events::Click, [&](rt::PointerEvent& e) {
            ++clicks;
            taps += s->isTap(e.stageX, e.stageY);
        });
        t.stage().post(rt::input::PointerDown{400, FingerY});
        t.frames();
        t.stage().post(rt::input::PointerMove{400 + c.dx, FingerY + c.dy});
        t.frames();
        t.stage().post(rt::input::PointerUp{400 + c.dx, FingerY + c.dy});
        t.frames(40);
        ASSERT_EQ(clicks, 1) << c.dx << "," << c.dy;
        EXPECT_EQ(taps, c.tap ? 1 : 0) << c.dx << "," << c.dy;
        // The press position stays as it was, whatever the moves after it.
        EXPECT_EQ(s->tapTest().pressedAt, 400);
    }
}

}  // namespace
