/*
 * Plays the puzzle mini-game through taps, posted pointer events and counted frames, and checks
 * what the player would meet at each point. Setup walks from the start through the hub to the
 * introduction, and most tests then close it with okBtn before touching a piece. A piece goes from
 * the tray to its own target, given by its "ix" and "iy" numbers, and the screen's count of open
 * pieces falls from 5 to 0. At 0 a delayed congratulation panel follows, which leads to the next
 * picture or, after the third, to the village. Frames must be run between steps, since delays and
 * transitions advance with them.
 */
#include <gtest/gtest.h>

#include <set>

#include "com/data/Repository.h"
#include "com/screens/puzzleScreen.h"
#include "support/GameSession.h"

using game::Repository;

namespace {

// The puzzle opened from the hub's chooser, as a player opens it.
class Puzzle : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use the screen
    // pointer without checking it again.
    void SetUp() override {
        session.tap("playBtn");
        session.frames(90);
        session.tap("miniGamesBtn");
        session.tap("puzzleBtn");
        session.frames(90);
        ASSERT_EQ(state(), "puzzleFirstScreen");
        screen = std::dynamic_pointer_cast<game::puzzleScreen>(session.find("puzzleScreen"));
        ASSERT_TRUE(screen);
    }
    // Returns a reference to the global itself, so a caller that keeps it sees later changes of
    // state, not the value at the time of the call.
    const std::string& state() { return Repository::GAME_STATE; }
    // Looks the piece up afresh in the game the screen holds at this moment, so the helpers go on
    // working after a level change. The result is null while there is no game or no child of that
    // name.
    std::shared_ptr<rt::DisplayObject> piece(int i) {
        return screen->myPuzzleGame ? screen->myPuzzleGame->childByName("piece" + std::to_string(i)) : nullptr;
    }
    void press(double x, double y) {
        session.stage().post(rt::input::PointerDown{x, y});
        session.frames();
    }
    void moveTo(double x, double y) {
        session.stage().post(rt::input::PointerMove{x, y});
        session.frames();
    }
    // Lifts the pointer where it already is, so that letting go adds no movement that could itself
    // bring a piece into snapping range.
    void release() {
        auto& stage = session.stage();
        stage.post(rt::input::PointerUp{stage.pointerX(), stage.pointerY()});
        session.frames();
    }
    // Picks piece i up where it lies and holds it off its place by (dx, dy).
    void holdOff(int i, double dx, double dy) {
        auto p = piece(i);
        // A failed assertion leaves this helper but not the test that called it, which goes on
        // with its next line.
        ASSERT_TRUE(p);
        // Gripping the piece exactly at its own position leaves no offset between pointer and
        // piece, so moving the pointer to ix + dx puts the piece at ix + dx.
        press(p->x(), p->y());
        moveTo(p->number("ix") + dx, p->number("iy") + dy);
    }
    void place(int i) {
        holdOff(i, 0, 0);
        release();
    }
    void solveLevel() {
        for (int i = 1; i <= 5; ++i) place(i);
    }
    void startPlaying() {
        session.tap("okBtn");
        ASSERT_EQ(state(), "puzzleScreen");
    }

    test::GameSession session;
    // Shared ownership lets a test read the screen's counters even after the game has taken it off
    // the stage. Declared after the session, it is released before the session is torn down.
    std::shared_ptr<game::puzzleScreen> screen;
};

TEST_F(Puzzle, AGameOpensWithItsIntroductionAndThePiecesInTheTray) {
    EXPECT_TRUE(session.find("firstImage"));
    for (int i = 1; i <= 5; ++i) {
        auto p = piece(i);
        ASSERT_TRUE(p) << i;
        // Tray slots lie 110 units apart on one row: piece 1 at 110, piece 5 at 550.
        EXPECT_EQ(p->x(), 110 * i);
        EXPECT_EQ(p->y(), 1100);
    }
    auto guide = screen->myPuzzleGame->childByName("elem");
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->alpha(), 0.5);
    startPlaying();
    EXPECT_FALSE(session.find("firstImage"));
}

// Every picture's five pieces side by side in the tray, never overlapping, so a
// child sees each whole and picks the one she means; lifted, a piece is full size
// again, and back in the tray it is as small as its neighbours.
TEST_F(Puzzle, TrayPiecesNeverOverlapAndALiftedPieceIsFullSize) {
    startPlaying();
    for (int level = 1; level <= 3; ++level) {
        for (int i = 1; i < 5; ++i) {
            auto left = piece(i)->bounds(), right = piece(i + 1)->bounds();
            EXPECT_LT(left.x + left.width, right.x) << "level " << level << ", pieces " << i << " and " << i + 1;
        }
        // The third picture stays unsolved, because the checks after the loop need a piece still
        // lying in the tray.
        if (level == 3) break;
        solveLevel();
        session.frames(62);
        session.tap("nextGameBtn");
        session.frames(3);
    }
    auto p = piece(4);
    const double trayWidth = p->bounds().width;
    // An offset of 40 on both axes is too far to snap, so the piece stays in hand and can be
    // measured while lifted.
    holdOff(4, 40, 40);
    EXPECT_GT(p->bounds().width, trayWidth * 1.3);
    release();
    EXPECT_DOUBLE_EQ(p->bounds().width, trayWidth);
    place(4);
    EXPECT_GT(p->bounds().width, trayWidth * 1.3);
}

TEST_F(Puzzle, TheBackKeyClosesTheIntroduction) {
    session.rearmBack();
    session.back();
    EXPECT_EQ(state(), "puzzleScreen");
    EXPECT_FALSE(session.find("firstImage"));
}

TEST_F(Puzzle, APieceSnapsWithinTwentyFourUnitsBeforeItIsReleased) {
    startPlaying();
    // The largest offset that still snaps, on both axes at once and with opposite signs, so the
    // sign of the distance must not matter.
    holdOff(1, 24, -24);
    auto p = piece(1);
    EXPECT_EQ(p->x(), p->number("ix"));
    EXPECT_EQ(p->y(), p->number("iy"));
    // The count has gone from 5 to 4 while the pointer is still down: the snap belongs to the
    // move, not to the release.
    EXPECT_EQ(screen->pieces, 4);
    EXPECT_TRUE(session.find("StarOn"));
    release();
    // Placed pieces stay where they are.
    press(p->x(), p->y());
    moveTo(300, 1000);
    release();
    EXPECT_EQ(p->x(), p->number("ix"));
    EXPECT_EQ(screen->pieces, 4);
}

TEST_F(Puzzle, TwentyFiveUnitsOffAlongEitherAxisDoesNotSnapAndTheTrayTakesItBack) {
    startPlaying();
    // One axis at 25 is enough to refuse the snap even when the other is at 0 or 10, so both
    // distances must be within 24.
    for (auto [dx, dy] : {std::pair{25.0, 0.0}, {0.0, 25.0}, {-25.0, 10.0}, {10.0, -25.0}}) {
        holdOff(2, dx, dy);
        auto p = piece(2);
        EXPECT_EQ(p->x(), p->number("ix") + dx);
        EXPECT_EQ(p->y(), p->number("iy") + dy);
        release();
        // Piece 2 returns to its own slot, 110 * 2 = 220, and the count of open pieces stays at 5.
        EXPECT_EQ(p->x(), 220);
        EXPECT_EQ(p->y(), 1100);
    }
    EXPECT_EQ(screen->pieces, 5);
}

TEST_F(Puzzle, APieceDraggedBelowTheScreenGoesBackToTheTray) {
    startPlaying();
    auto p = piece(3);
    press(p->x(), p->y());
    moveTo(330, 1200);
    EXPECT_EQ(p->y(), 1200);
    // At 1200 the piece still follows, but by 1300 it has been taken from the pointer and put back
    // in slot 110 * 3 = 330, although no release has come yet.
    moveTo(330, 1300);
    EXPECT_EQ(p->x(), 330);
    EXPECT_EQ(p->y(), 1100);
    moveTo(330, 900);  // no longer held
    EXPECT_EQ(p->y(), 1100);
    release();
}

TEST_F(Puzzle, ThePanelComesTwoSecondsAfterTheFifthPieceWithTheLevelsFrame) {
    startPlaying();
    solveLevel();
    EXPECT_EQ(screen->pieces, 0);
    // The fifth piece snapped just before this. After 55 more frames the panel must still be
    // absent, and 5 further frames must bring it: about 60 frames for two seconds.
    session.frames(55);
    EXPECT_EQ(state(), "puzzleScreen");
    EXPECT_FALSE(session.find("nextGameBtn"));
    session.frames(5);
    EXPECT_EQ(state(), "memoryCongratz");
    ASSERT_TRUE(screen->myCongratzScreen);
    EXPECT_EQ(screen->myCongratzScreen->currentFrame(), 1);
    auto next = std::dynamic_pointer_cast<rt::Clip>(session.find("nextGameBtn"));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->currentFrame(), 1);
    // The level number has already moved on to 2 while the panel still shows frame 1 for the level
    // just finished.
    EXPECT_EQ(screen->currentLevelPuzzle, 2);
}

TEST_F(Puzzle, ThreeLevelsShowThreeDifferentPicturesAndTheLastPanelLeadsHome) {
    startPlaying();
    // A set drops repeats, so three entries at the end prove that no picture was shown twice.
    std::set<int> frames;
    for (int level = 1; level <= 3; ++level) {
        frames.insert(screen->myPuzzleGame->currentFrame());
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(piece(i)->x(), 110 * i) << "level " << level;
            EXPECT_EQ(piece(i)->y(), 1100) << "level " << level;
        }
        solveLevel();
        session.frames(61);
        ASSERT_EQ(state(), "memoryCongratz");
        EXPECT_EQ(screen->myCongratzScreen->currentFrame(), level);
        auto next = std::dynamic_pointer_cast<rt::Clip>(session.find("nextGameBtn"));
        ASSERT_TRUE(next);
        // The button stands on frame 1 while another level follows and on frame 2 after the third,
        // where it leads out of the game.
        EXPECT_EQ(next->currentFrame(), level == 3 ? 2 : 1);
        session.tap("nextGameBtn");
        if (level < 3) {
            EXPECT_EQ(state(), "puzzleScreen");
            EXPECT_FALSE(session.find("firstImage"));
        }
    }
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(screen->currentLevelPuzzle, 0);
    EXPECT_EQ(state(), "transition");
    session.frames(45);
    EXPECT_EQ(state(), "villageScreen");
    EXPECT_FALSE(session.find("puzzleScreen"));
}

TEST_F(Puzzle, NoOnTheQuitPanelPlaysOnAndYesOpensTheVillage) {
    startPlaying();
    place(1);
    session.tap("backBtn");
    EXPECT_EQ(state(), "quitScreen");
    session.tap("noBtn");
    EXPECT_EQ(state(), "puzzleScreen");
    EXPECT_FALSE(session.find("noBtn"));
    // Cancelling must keep the game in progress: the piece placed before the panel opened still
    // counts, and the next one brings the number to 3.
    EXPECT_EQ(screen->pieces, 4);
    place(2);
    EXPECT_EQ(screen->pieces, 3);
    session.rearmBack();
    session.back();
    EXPECT_EQ(state(), "quitScreen");
    session.tap("yesBtn");
    EXPECT_EQ(state(), "transition");
    session.frames(45);
    EXPECT_EQ(state(), "villageScreen");
}

TEST_F(Puzzle, LeavingWhileTheLevelEndIsPendingShowsNoPanel) {
    startPlaying();
    solveLevel();
    session.tap("backBtn");
    session.tap("yesBtn");
    session.frames(45);
    ASSERT_EQ(state(), "villageScreen");
    // Together with the 45 frames above this passes the two seconds after which the panel would
    // have come, so a delay left running would show itself here.
    session.frames(60);
    EXPECT_EQ(state(), "villageScreen");
    EXPECT_FALSE(session.find("nextGameBtn"));
}

TEST_F(Puzzle, TheBackKeyDoesNothingOnTheCongratulationPanel) {
    startPlaying();
    solveLevel();
    session.frames(61);
    ASSERT_EQ(state(), "memoryCongratz");
    session.rearmBack();
    session.back();
    EXPECT_EQ(state(), "memoryCongratz");
    EXPECT_FALSE(session.find("yesBtn"));
}

}  // namespace
