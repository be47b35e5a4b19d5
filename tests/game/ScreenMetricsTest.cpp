/*
 * Checks how a device screen is turned into stage units and where buttons end up when its
 * proportions differ from the stage's. Both parameterised suites go through measure, which leaves
 * its results in static values of Repository and DocumentClass; the offsets and autoArrangeButtons
 * are then judged against those values. A case therefore has to measure its own screen before it
 * looks at anything else.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "DocumentClass.h"
#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "runtime/display/Clip.h"

using game::Repository;

namespace {
// What the entry class does with a device screen, without the rest of the start-up.
void measure(double w, double h) {
    // The values are static and outlive a test, so each measurement starts from the defaults, not
    // from the previous case.
    Repository::resetToDefaults();
    Repository::measureScreen(w, h);
    // The comparison is strict, so a screen with the stage's own proportions gives false. For
    // 480x640 it is 480/720 = 0.67 against 640/1280 = 0.5, hence true.
    game::DocumentClass::arrangeByWidth = w / Repository::STAGE_WIDTH > h / Repository::STAGE_HEIGHT;
}
}  // namespace

struct ScreenCase {
    double w, h;
    double ration, wr, hr;
    bool byWidth;
    double horizontalRoom, verticalRoom;
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& c) { return os << c.w << "x" << c.h; }

class ScreenMetrics : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenMetrics, FromTheDeviceScreen) {
    const auto& c = GetParam();
    measure(c.w, c.h);
    EXPECT_DOUBLE_EQ(Repository::ration, c.ration);
    EXPECT_DOUBLE_EQ(Repository::wr, c.wr);
    EXPECT_DOUBLE_EQ(Repository::hr, c.hr);
    EXPECT_EQ(game::DocumentClass::arrangeByWidth, c.byWidth);
    EXPECT_DOUBLE_EQ(Repository::horizontalOffset(), c.horizontalRoom);
    EXPECT_DOUBLE_EQ(Repository::verticalOffset(), c.verticalRoom);
}

// In the second row the smaller of 360/720 = 0.5 and 780/1280 = 0.61 becomes the ratio. The height
// is then 780 / 0.5 = 1560 units, which leaves (1560 - 1280) / 2 = 140 above and below.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenMetrics,
                         ::testing::Values(ScreenCase{360, 640, 0.5, 720, 1280, false, 0, 0},
                                           ScreenCase{360, 780, 0.5, 720, 1560, false, 0, 140},
                                           ScreenCase{480, 640, 0.5, 960, 1280, true, 120, 0}));

TEST(SoundState, AtLaunchTheEffectsVolumeIsHalfAndCountsAsOn) {
    Repository::resetToDefaults();
    EXPECT_DOUBLE_EQ(Repository::FX_VOLUME, 0.5);
    EXPECT_DOUBLE_EQ(Repository::MUSIC_VOLUME, 1);
    EXPECT_TRUE(Repository::soundOn());
}

struct ArrangeCase {
    double screenW, screenH;
    const char* name;
    double x, y;
    double endX, endY;
};

// GoogleTest prints a parameter through this operator, so a failing row shows its button and
// screen.
std::ostream& operator<<(std::ostream& os, const ArrangeCase& c) {
    return os << c.name << " at (" << c.x << ", " << c.y << ") on " << c.screenW << "x" << c.screenH;
}

class ButtonArrangement : public ::testing::TestWithParam<ArrangeCase> {};

TEST_P(ButtonArrangement, MovesTowardsTheEdgeThenRaisesTheUpperHalf) {
    const auto& c = GetParam();
    measure(c.screenW, c.screenH);
    auto button = std::make_shared<rt::Clip>();
    button->setName(c.name);
    button->setPosition(c.x, c.y);
    game::autoArrangeButtons(*button);
    EXPECT_DOUBLE_EQ(button->x(), c.endX) << c.name;
    EXPECT_DOUBLE_EQ(button->y(), c.endY) << c.name;
}

// In the first row y = 100 is above the middle, so it moves up by 140 to -40 and is then raised by
// 90 to -130. At y = 700 the button moves down to 840 and gets no raise.
INSTANTIATE_TEST_SUITE_P(
    Screens, ButtonArrangement,
    ::testing::Values(
        // vertical spare room 140
        ArrangeCase{360, 780, "menuBtn", 300, 100, 300, -130}, ArrangeCase{360, 780, "menuBtn", 300, 700, 300, 840},
        ArrangeCase{360, 780, "okBtn", 300, 100, 300, 100},
        ArrangeCase{360, 780, "menuBtn", 300, 640, 300, 780},  // exactly half way counts as the lower half
        // horizontal spare room 120
        ArrangeCase{480, 640, "menuBtn", 50, 100, -70, 10}, ArrangeCase{480, 640, "menuBtn", 700, 900, 820, 900},
        ArrangeCase{480, 640, "menuBtn", 360, 900, 480, 900},  // exactly half way counts as the right half
        // the stage's own proportions: only the raise
        ArrangeCase{720, 1280, "menuBtn", 50, 100, 50, 10}, ArrangeCase{720, 1280, "menuBtn", 50, 900, 50, 900},
        ArrangeCase{720, 1280, "playBtnIntro", 50, 100, 50, 100}));

TEST(ButtonArrangement, EveryExemptNameStaysPut) {
    for (const char* name : {"privacyBtn", "okBtn", "yesBtn", "princeBtn", "noBtn", "playBtn", "playBtnIntro",
                             "pers1Btn", "pers2Btn", "pers3Btn", "bgBtn", "nextGameBtn"})
        EXPECT_TRUE(game::isArrangementExempt(name)) << name;
    // Ending in "Btn" is not enough to be exempt.
    EXPECT_FALSE(game::isArrangementExempt("moreGamesBtn"));
}
