// The facial cleanup as the hub opens it: the chosen fairy's frames and hairs, the
// tools of its first step, and the way back.
#include <gtest/gtest.h>

#include "com/data/Repository.h"
#include "com/screens/cleanupScreen.h"
#include "runtime/display/Input.h"
#include "support/GameSession.h"

namespace {

using game::Repository;

struct CleanupScreen : ::testing::Test {
    void open(int fairy) {
        session.frames(2);
        session.tap("playBtn");
        session.frames(100);
        Repository::persSelected = fairy;
        session.tap("cleanupBtn");
        session.frames(90);
    }
    std::shared_ptr<game::cleanupScreen> screen() {
        return std::dynamic_pointer_cast<game::cleanupScreen>(session.find("cleanupScreen"));
    }
    void moveTo(double x, double y, int steps) {
        double x0 = session.stage().pointerX(), y0 = session.stage().pointerY();
        for (int i = 1; i <= steps; ++i) {
            session.stage().post(rt::input::PointerMove{x0 + (x - x0) * i / steps, y0 + (y - y0) * i / steps});
            session.frames();
        }
    }
    void nextStep() {
        session.stage().post(rt::input::PointerDown{600, 1195});
        session.frames();
        moveTo(250, 1195, 8);
        release();
        session.frames(12);
    }
    // Presses the tool and pulls it up out of the strip, so that it follows the finger.
    void pickUp(const std::string& tool) {
        auto at = session.find(tool + "Btn")->bounds().centre();
        session.stage().post(rt::input::PointerDown{at.x, at.y});
        session.frames();
        moveTo(at.x, at.y - 150, 5);
    }
    void release() {
        session.stage().post(rt::input::PointerUp{session.stage().pointerX(), session.stage().pointerY()});
        session.frames();
    }
    test::GameSession session;
};

TEST_F(CleanupScreen, ShowsOnlyTheChosenFairysOwnStrayHairs) {
    open(2);
    auto s = screen();
    ASSERT_TRUE(s);
    for (int n = 1; n <= 78; ++n) {
        auto hair = s->childByName("pensetaRemove" + std::to_string(n));
        ASSERT_TRUE(hair) << n;
        EXPECT_EQ(hair->alpha(), n >= 27 && n <= 52 ? 1 : 0) << n;
    }
    EXPECT_EQ(s->child<rt::Clip>("pers")->currentFrame(), 2);
    EXPECT_EQ(s->child<rt::Clip>("eyes")->currentFrame(), 2);
    EXPECT_EQ(s->child<rt::Clip>("mascaVerdeMask")->currentFrame(), 2);
}

TEST_F(CleanupScreen, OpensOnTheMasksWithEveryCheckHidden) {
    open(1);
    auto s = screen();
    ASSERT_TRUE(s);
    EXPECT_EQ(Repository::GAME_STATE, "cleanupScreen");
    EXPECT_EQ(s->totalChecks, 12);
    EXPECT_EQ(s->mySlider->stepNumber, 1);
    EXPECT_TRUE(session.find("mascaVerdeBtn"));
    EXPECT_TRUE(session.find("mascaMaroBtn"));
    EXPECT_FALSE(session.find("mascaVerdeBifa"));
}

TEST_F(CleanupScreen, BackClosesThroughTheTransitionToTheHubAndTheBackKeyWaitsMeanwhile) {
    open(1);
    session.back();
    EXPECT_EQ(Repository::GAME_STATE, "transition");
    session.rearmBack();
    session.back();  // does nothing while the cover closes
    session.frames(60);
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
    EXPECT_FALSE(session.find("cleanupScreen"));
    EXPECT_EQ(session.trace.count("screenView", Repository::GAME_ID + "/village-screen"), 2);
}

// The pimples and the marks they leave: a tool that clears them is done when they are
// all gone, however long it has been held over her face.
struct ClearingTool {
    const char* tool;
    int step;
};

class CleanupClearing : public CleanupScreen, public ::testing::WithParamInterface<ClearingTool> {};

TEST_P(CleanupClearing, TicksOnlyOnceEveryObjectShowsItsLastFrame) {
    const auto [tool, step] = GetParam();
    open(1);
    auto s = screen();
    ASSERT_TRUE(s);
    for (int i = 1; i < step; ++i) nextStep();
    ASSERT_EQ(s->mySlider->stepNumber, step);
    auto check = s->mySlider->group(step)->childByName(std::string(tool) + "Bifa");
    ASSERT_TRUE(check);
    auto object = [&](int n) { return s->child<rt::Clip>(tool + std::to_string(n)); };
    auto cleared = [&](int n) { return object(n)->currentFrame() == object(n)->totalFrames(); };
    auto left = [&] {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += cleared(k) ? 0 : 1;
        return n;
    };

    pickUp(tool);
    // Where the finger must be for the tool's working end to lie on object `n`.
    auto zone = s->mySlider->group(step)->child<rt::Clip>(std::string(tool) + "Btn")->childByName("hitZone");
    ASSERT_TRUE(zone);
    auto over = [&](int n) { return rt::Point{object(n)->x() - zone->x(), object(n)->y() - zone->y()}; };
    // Held on the first one for far longer than the 55 frames that finish other tools.
    moveTo(over(1).x, over(1).y, 6);
    for (int frame = 0; frame < 3 * s->counterLimit; ++frame) {
        session.frames();
        ASSERT_FALSE(check->visible()) << "ticked after " << frame << " frames with " << left() << " left";
    }
    ASSERT_TRUE(cleared(1));
    ASSERT_GT(left(), 0);
    // Then over the others one by one: the check waits for the last of them.
    for (int n = 2; n <= 10; ++n) {
        for (int steps = 6; steps > 0; --steps) {
            double x = session.stage().pointerX(), y = session.stage().pointerY();
            moveTo(x + (over(n).x - x) / steps, y + (over(n).y - y) / steps, 1);
            if (left() > 0) ASSERT_FALSE(check->visible()) << "ticked with " << left() << " left";
        }
    }
    session.frames(15);
    EXPECT_EQ(left(), 0);
    EXPECT_TRUE(check->visible());
    release();
}

INSTANTIATE_TEST_SUITE_P(CleanupScreen, CleanupClearing,
                         ::testing::Values(ClearingTool{"cos", 4}, ClearingTool{"shadowCos", 5}),
                         [](const auto& info) { return std::string(info.param.tool); });

}  // namespace
