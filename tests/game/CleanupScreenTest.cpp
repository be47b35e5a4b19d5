// The facial cleanup as the hub opens it: the chosen fairy's frames and hairs, the
// tools of its first step, and the way back.
#include <gtest/gtest.h>

#include "com/data/Repository.h"
#include "com/screens/cleanupScreen.h"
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

}  // namespace
