// The scrolling column of the wardrobe, frame by frame: the throw after a quick drag,
// the return into its limits, and the limits taken afresh at every press.
#include <gtest/gtest.h>

#include <memory>

#include "SwipeStripTestSupport.h"
#include "com/data/Repository.h"
#include "com/utils/CustomSliderVertical.h"

namespace {

using game::CustomSliderVertical;
using namespace test;

// Half of the column's width of 720, so the finger goes down on its middle line.
constexpr double FingerX = 360;

class VerticalColumn : public ::testing::Test, protected StripStage<CustomSliderVertical> {
protected:
    // The limits are static members shared by all columns, so they are set before a column is
    // placed. The bottom limit follows as stage height - column height - topLimit.
    VerticalColumn() {
        game::Repository::STAGE_HEIGHT = 1280;
        CustomSliderVertical::topLimit = 366;
        CustomSliderVertical::centralDifference = 0;
    }

    std::shared_ptr<CustomSliderVertical> column(double height) { return place("elementsColumn", 720, height); }
    std::shared_ptr<CustomSliderVertical> restingColumn(double height) {
        return placeResting("elementsColumn", 720, height);
    }

    Finger finger{t, false, FingerX};
};

// A column 2000 high has its bottom limit at 1280 - 2000 - 366 = -1086. It starts there and has
// reached the top limit, 366, when the entry run ends.
TEST_F(VerticalColumn, EntersFromItsBottomLimitAndSlidesToTheTop) {
    auto c = column(2000);
    EXPECT_EQ(CustomSliderVertical::botLimit, 1280 - 2000 - 366);
    EXPECT_EQ(c->y(), -1086);
    t.frames(EntryFrames);
    EXPECT_EQ(c->y(), 366);
}

// One way of letting go; positions are the column's y, which is 366 when the finger goes down. The
// unnamed namespace keeps this type apart from the one of the same name in the horizontal test.
struct ReleaseCase {
    const char* what;
    double height;
    std::vector<FingerStep> gesture;  // after pressing at y 600
    double rest;
    int settledFrame;
    double furthest;
};

class VerticalRelease : public VerticalColumn, public ::testing::WithParamInterface<ReleaseCase> {};

// The throw goes one and a half times as far as the finger moved since the last tick: 60 up leaves
// the column at 306 and throws it 90 on to 216. After 1000 up it stands at -634, flies 1500 to
// -2134 and then returns to -1086. For the short column the bottom limit is 1280 - 300 - 366 =
// 614.
TEST_P(VerticalRelease, ThrowsAndReturnsIntoItsLimits) {
    const auto& c = GetParam();
    auto col = restingColumn(c.height);
    finger.play({pressAt(600)});
    finger.play(c.gesture);
    const double letGo = col->y();
    auto track = trackAfter(t, finger, *col, false, 40);
    EXPECT_EQ(track.back(), c.rest);
    EXPECT_EQ(settledFrom(track, c.rest, letGo), c.settledFrame);
    // Starting from the release point makes a column that never moves report that point as its
    // furthest.
    double furthest = letGo;
    for (double y : track)
        if (std::abs(y - letGo) > std::abs(furthest - letGo)) furthest = y;
    EXPECT_NEAR(furthest, c.furthest, 1e-6);
}

// A tall column (2000) rests between 366 and -1086; a short one (300) has its bottom
// limit, 614, below its top limit. The sampling timer ticks 130 ms after the press.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalRelease,
    ::testing::Values(
        ReleaseCase{"a quick drag throws half as far again", 2000, {moveBy(-60)}, 216, GlideFrames, 216},
        ReleaseCase{"a slow drag and a pause: no throw",
                    2000,
                    {moveBy(-20), moveBy(-20), moveBy(-20), waitFrames(6)},
                    306,
                    0,
                    306},
        ReleaseCase{"thrown past the bottom limit: returns after the throw",
                    2000,
                    {moveBy(-1000)},
                    -1086,
                    GlideFrames + ReturnFrames,
                    -2134},
        ReleaseCase{"pulled below the top: returns at once", 2000, {moveBy(120)}, 366, ReturnFrames, 366},
        ReleaseCase{"short, let go above the top: down to its bottom limit",
                    300,
                    {moveBy(-166), waitFrames(5)},
                    614,
                    ReturnFrames,
                    614},
        ReleaseCase{
            "short, let go below the top: up to the top", 300, {moveBy(134), waitFrames(5)}, 366, ReturnFrames, 366},
        ReleaseCase{"short, let go at the top: to its bottom limit", 300, {waitFrames(5)}, 614, ReturnFrames, 614}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The column is let go at -634 and thrown far past its limit, so its return shows which limit is
// in force: still -1086, although the content has grown. The next press measures 1280 - 3000 - 366
// = -2086.
TEST_F(VerticalColumn, ContentAddedAfterThePressCountsFromTheNextPress) {
    auto c = restingColumn(2000);
    finger.play({pressAt(600), moveBy(-1000)});
    c->addChild(itemsBox(720, 3000));
    EXPECT_EQ(CustomSliderVertical::botLimit, -1086);
    auto track = trackAfter(t, finger, *c, false, 40);
    EXPECT_EQ(track.back(), -1086) << "returned to the limit measured at the press";
    finger.play({pressAt(600)});
    EXPECT_EQ(CustomSliderVertical::botLimit, 1280 - 3000 - 366);
}

// Two frames after the release the column is strictly between its release point, 306, and the
// throw's goal, 216. Held there for 15 frames, it must not go on towards 216.
TEST_F(VerticalColumn, APressDuringTheThrowHoldsTheColumn) {
    auto c = restingColumn(2000);
    finger.play({pressAt(600), moveBy(-60), release(), waitFrames(2)});
    const double caught = c->y();
    ASSERT_GT(caught, 216);
    ASSERT_LT(caught, 306);
    finger.play({pressAt(600), waitFrames(15)});
    EXPECT_NEAR(c->y(), caught, 1e-9);
}

// Pressed at y 600, 609 is within 10 and 611 is not; the 50 sideways in the first check makes no
// difference. diffY is the column's y minus the finger's at the press, -234, and the move of 9
// leaves it unchanged.
TEST_F(VerticalColumn, TapsAreToldFromSwipesAlongTheColumn) {
    auto c = restingColumn(2000);
    finger.play({pressAt(600), moveBy(9)});
    EXPECT_TRUE(c->isTap(FingerX + 50, 609));
    EXPECT_FALSE(c->isTap(FingerX, 611));
    EXPECT_EQ(c->diffY(), 366 - 600);
}

}  // namespace
