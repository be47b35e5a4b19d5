#include <gtest/gtest.h>

#include "codeIgniter.h"
#include "com/data/Repository.h"
#include "support/GameSession.h"

using game::Repository;

class Controller : public ::testing::Test {
protected:
    test::GameSession game;
    const std::string& state() { return Repository::GAME_STATE; }
    // A closing run and the next screen's opening run.
    void settle() { game.frames(85); }
    void playToHub() {
        game.tap("playBtn");
        settle();
        ASSERT_EQ(state(), "villageScreen");
    }
};

TEST_F(Controller, StartsOnTheIntroWithItsViewMusicAndFirstLaunchMarker) {
    EXPECT_EQ(Repository::GAME_ID, "air.org.example.test");
    EXPECT_EQ(state(), "introScreen");
    EXPECT_EQ(game.trace.count("screenView", "air.org.example.test/intro-screen"), 1);
    EXPECT_EQ(game.trace.count("sound", "gameSoundMp3"), 1);
    auto store = rt::services().storage->open(Repository::GAME_ID);
    EXPECT_EQ(store->get("firstVersion"), nlohmann::json(true));
}

TEST_F(Controller, BackOnTheIntroAsksAndNoStaysYesLeaves) {
    game.back();
    EXPECT_EQ(state(), "quitScreen");
    ASSERT_TRUE(game.find("yesBtn"));
    game.tap("noBtn");
    EXPECT_EQ(state(), "introScreen");
    EXPECT_FALSE(game.find("noBtn"));
    game.rearmBack();
    game.back();
    EXPECT_EQ(state(), "quitScreen");
    game.tap("yesBtn");
    EXPECT_TRUE(rt::services().app->exitRequested());
}

TEST_F(Controller, OneBackPressPerTickOfTheRearmTimer) {
    game.back();
    game.tap("noBtn");
    game.back();  // within the same second: ignored
    EXPECT_EQ(state(), "introScreen");
    game.rearmBack();
    game.back();
    EXPECT_EQ(state(), "quitScreen");
}

TEST_F(Controller, PlayClosesThroughTheTransitionIntoTheHub) {
    game.tap("playBtn");
    EXPECT_EQ(state(), "transition");
    game.tap("playBtn");  // a second tap while closing does nothing
    game.tap("soundBtn");
    EXPECT_EQ(Repository::FX_VOLUME, 0.5);
    settle();
    EXPECT_EQ(state(), "villageScreen");
    EXPECT_EQ(game.trace.count("screenView", "air.org.example.test/village-screen"), 1);
    EXPECT_FALSE(game.find("playBtn"));
}

TEST_F(Controller, BackDuringTheTransitionDoesNothingAndUsesUpTheRearm) {
    auto controller = std::dynamic_pointer_cast<game::codeIgniter>(game.find("myCodeIgniter"));
    ASSERT_TRUE(controller);
    game.tap("playBtn");
    game.back();
    EXPECT_EQ(state(), "transition");
    EXPECT_FALSE(game.find("yesBtn"));
    EXPECT_FALSE(controller->canBack);
}

TEST_F(Controller, LeavingTheHubReturnsToTheIntroAtOnceWithTheMusicGoingOn) {
    playToHub();
    game.rearmBack();
    game.back();
    EXPECT_EQ(state(), "quitScreen");
    game.tap("noBtn");
    EXPECT_EQ(state(), "villageScreen");
    game.rearmBack();
    game.back();
    game.tap("yesBtn");
    EXPECT_EQ(state(), "introScreen");
    EXPECT_TRUE(game.find("playBtn"));
    EXPECT_FALSE(game.find("cleanupBtn"));
    EXPECT_EQ(game.trace.count("sound", "gameSoundMp3"), 1);
    playToHub();
}

// The panel's picture and words say what its yes does: close the game on the intro,
// return to the start screen from the hub.
TEST_F(Controller, TheQuitPanelAsksWhatItsYesDoes) {
    auto panelLabel = [this] {
        auto yes = game.find("yesBtn");
        auto panel = yes ? dynamic_cast<rt::Clip*>(yes->parent()) : nullptr;
        return panel ? panel->currentLabel() : std::string("no panel");
    };
    game.back();
    EXPECT_EQ(panelLabel(), "leaveGame");
    game.tap("noBtn");
    playToHub();
    game.rearmBack();
    game.back();
    EXPECT_EQ(panelLabel(), "backToStart");
}

TEST_F(Controller, TheBackgroundSilencesAndTheReturnRestoresTheSoundState) {
    struct Case {
        bool soundOnBefore;
        double fx, music;
    };
    for (Case c : {Case{true, 1, 0.3}, Case{false, 0, 0}}) {
        Repository::setSoundOn(c.soundOnBefore);
        game.stage().post(rt::input::Deactivate{});
        game.frames();
        EXPECT_EQ(Repository::FX_VOLUME, 0);
        game.stage().post(rt::input::Activate{});
        game.frames();
        EXPECT_EQ(Repository::FX_VOLUME, c.fx);
        EXPECT_EQ(Repository::MUSIC_VOLUME, c.music);
    }
}

TEST_F(Controller, TheBackgroundRightAfterLaunchKeepsTheSoundOn) {
    ASSERT_EQ(Repository::FX_VOLUME, 0.5);
    game.stage().post(rt::input::Deactivate{});
    game.stage().post(rt::input::Activate{});
    game.frames();
    EXPECT_EQ(Repository::FX_VOLUME, 1);
    EXPECT_EQ(Repository::MUSIC_VOLUME, 0.3);
}

TEST_F(Controller, TheFirstActivationTurnsTheSoundOn) {
    game.stage().post(rt::input::Activate{});
    game.frames();
    EXPECT_EQ(Repository::FX_VOLUME, 1);
    EXPECT_EQ(Repository::MUSIC_VOLUME, 0.3);
}

TEST_F(Controller, TheIntroSoundToggleAndItsFrames) {
    game.tap("soundBtn");  // from the launch default 0.5 (on) to off
    EXPECT_EQ(Repository::FX_VOLUME, 0);
    EXPECT_EQ(std::static_pointer_cast<rt::Clip>(game.find("soundBtn"))->currentFrame(), 2);
    EXPECT_EQ(game.trace.last("volume").value("player", ""), "music");
    game.tap("soundBtn");
    EXPECT_EQ(Repository::FX_VOLUME, 1);
    EXPECT_EQ(Repository::MUSIC_VOLUME, 0.3);
}

TEST_F(Controller, EveryActivityOfTheHubOpensAndComesBack) {
    struct Case {
        const char* button;
        const char* state;
        const char* view;
    };
    for (Case c :
         {Case{"playerSelectBtn", "playerSelectScreen", "/character-select-screen"},
          Case{"cleanupBtn", "cleanupScreen", "/facial-screen"}, Case{"hairBtn", "hairScreen", "/hair-screen"},
          Case{"dressupBtn", "dressupScreen", "/dressup-screen"}, Case{"makeupBtn", "makeupScreen", "/dressup-screen"},
          Case{"photoBtn", "tutorialPhoto", "/photo-screen"},
          Case{"manicureBtn", "manicureAnimScreen", "/manicure-anim-screen"}}) {
        if (state() != "villageScreen") playToHub();
        int casuta = game.trace.count("sound", "casutaMp3");
        game.tap(c.button);
        EXPECT_EQ(state(), "transition") << c.button;
        EXPECT_EQ(game.trace.count("sound", "casutaMp3"), casuta + 1);
        settle();
        EXPECT_EQ(state(), c.state) << c.button;
        EXPECT_GE(game.trace.count("screenView", Repository::GAME_ID + c.view), 1) << c.button;
        game.rearmBack();
        game.back();
        if (state() == "photoScreen") {
            // The studio's tutorial went with that back; the next asks before leaving.
            game.rearmBack();
            game.back();
            EXPECT_EQ(state(), "quitScreen");
            game.tap("yesBtn");
        }
        settle();
        EXPECT_EQ(state(), "villageScreen") << c.button;
    }
}

TEST_F(Controller, TheMiniGameChooserHoldsTheHubAndOpensTheGames) {
    playToHub();
    game.tap("miniGamesBtn");
    EXPECT_EQ(state(), "miniGamePanel");
    game.tap("closeBtn");
    EXPECT_EQ(state(), "villageScreen");
    EXPECT_FALSE(game.find("closeBtn"));
    game.tap("miniGamesBtn");
    game.rearmBack();
    game.back();  // the chooser holds the back key too
    EXPECT_EQ(state(), "miniGamePanel");
    game.tap("puzzleBtn");
    EXPECT_EQ(state(), "transition");
    settle();
    EXPECT_EQ(state(), "puzzleFirstScreen");
    game.rearmBack();
    game.back();  // closes the puzzle's introduction
    EXPECT_EQ(state(), "puzzleScreen");
    game.rearmBack();
    game.back();
    game.tap("yesBtn");
    settle();
    game.tap("miniGamesBtn");
    game.tap("jumperBtn");
    settle();
    EXPECT_EQ(state(), "jumperIntro");
}

// While a screen's cover runs, nothing of the screen may show or take a tap above it:
// the menu bar folds (and raises itself) as it joins, inside the cover's opening run.
TEST_F(Controller, TheCoverStaysAboveTheMenuBarWhileItRuns) {
    game.tap("playBtn");
    game.frames(38);  // the hub has just been made, fully covered
    ASSERT_EQ(state(), "villageScreen");
    auto hub = std::dynamic_pointer_cast<rt::Container>(game.find("villageScreen"));
    ASSERT_TRUE(hub);
    auto cover = hub->child<rt::Clip>("tranzition_mc");
    auto bar = hub->childByName("menuButtons");
    ASSERT_TRUE(cover && bar);
    EXPECT_GT(cover->currentFrame(), 41);  // opening
    EXPECT_EQ(hub->childIndex(cover.get()), hub->numChildren() - 1);
    EXPECT_LT(hub->childIndex(bar.get()), hub->childIndex(cover.get()));
    // A tap on the menu button lands on the cover, not on the bar.
    game.tap("menuBtn");
    EXPECT_FALSE(Repository::menuOpened);

    game.frames(45);  // uncovered: the bar answers, and unfolds above the whole screen
    EXPECT_EQ(cover->currentFrame(), 1);
    game.tap("menuBtn");
    EXPECT_TRUE(Repository::menuOpened);
    EXPECT_EQ(hub->childIndex(bar.get()), hub->numChildren() - 1);

    // Leaving from the open menu: the bar folds on its way, under the closing cover.
    game.frames(20);
    game.tap("cleanupBtn");  // under the dark layer: folds the menu only
    EXPECT_FALSE(Repository::menuOpened);
    game.frames(20);
    game.tap("cleanupBtn");
    EXPECT_EQ(state(), "transition");
    game.frames(20);
    EXPECT_EQ(hub->childIndex(cover.get()), hub->numChildren() - 1);
}
