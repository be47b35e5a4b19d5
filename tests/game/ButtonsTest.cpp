/*
 * Drives the real game through a session and checks its buttons by their effects: the scale while
 * pressed, the sound and url entries in the trace, and the state left in Repository. Pointer
 * events are posted to the stage and a frame is run before a result is read. The fixture's press
 * leaves the pointer down, so each test decides how the touch ends, while taps go through the
 * session itself. The layout test at the end builds its own session for each device size, because
 * the size goes in with the configuration.
 */
#include <gtest/gtest.h>

#include "com/data/Repository.h"
#include "support/GameSession.h"

using game::Repository;

class Buttons : public ::testing::Test {
protected:
    test::GameSession game;
    void press(const rt::DisplayObject& o) {
        auto c = o.bounds().centre();
        game.stage().post(rt::input::PointerDown{c.x, c.y});
        game.frames();
    }
};

TEST_F(Buttons, PressGivesAndSlidingOffRestoresWithOneSound) {
    auto play = game.find("playBtn");
    ASSERT_TRUE(play);
    // The trace also holds sounds from before the press, so the test compares against this count
    // and does not expect an absolute one.
    int before = game.trace.count("sound", "buttonSound");
    press(*play);
    EXPECT_DOUBLE_EQ(play->scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(play->scaleY(), 0.9);
    // The pointer leaves the button before it is released, so the scale must come back without a
    // click.
    game.stage().post(rt::input::PointerMove{5, 5});
    game.stage().post(rt::input::PointerUp{5, 5});
    game.frames();
    EXPECT_DOUBLE_EQ(play->scaleX(), 1);
    EXPECT_EQ(game.trace.count("sound", "buttonSound"), before + 1);
    EXPECT_EQ(Repository::GAME_STATE, "introScreen");  // no click: nothing started
}

TEST_F(Buttons, MoreGamesAndPrivacyOpenTheirAddresses) {
    game.tap("moreGamesBtn");
    EXPECT_EQ(game.trace.last("url").value("address", ""), Repository::MORE_GAMES_LINK);
    game.tap("privacyBtn");
    EXPECT_EQ(game.trace.last("url").value("address", ""), Repository::PRIVACY_POLICY_LINK);
    EXPECT_EQ(Repository::GAME_STATE, "introScreen");
}

TEST_F(Buttons, TheBackKeyWaitsWhileTheMenuIsOpen) {
    game.tap("playBtn");
    game.frames(85);
    game.tap("menuBtn");
    EXPECT_TRUE(Repository::menuOpened);
    game.rearmBack();
    game.back();
    EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
    EXPECT_FALSE(game.find("yesBtn"));
    game.tap("menuBtn");
    EXPECT_FALSE(Repository::menuOpened);
    game.rearmBack();
    game.back();
    EXPECT_EQ(Repository::GAME_STATE, "quitScreen");
}

TEST_F(Buttons, TheSoundSettingCarriesFromTheIntroToTheMenuBarAndBack) {
    game.tap("soundBtn");  // off on the intro
    game.tap("playBtn");
    game.frames(85);
    auto barSound = std::dynamic_pointer_cast<rt::Clip>(game.find("soundBtn"));  // the hub's is the bar's
    ASSERT_TRUE(barSound);
    // Frame 2 is the button with the sound off and frame 1 with it on, as the last check of this
    // test expects.
    EXPECT_EQ(barSound->currentFrame(), 2);
    game.tap("menuBtn");
    game.frames(20);
    game.tap("soundBtn");  // on again in the bar
    EXPECT_EQ(Repository::FX_VOLUME, 1);
    game.tap("menuBtn");
    game.frames(20);
    game.rearmBack();
    game.back();
    game.tap("yesBtn");  // back to the intro, which shows the sound on
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Clip>(game.find("soundBtn"))->currentFrame(), 1);
}

TEST_F(Buttons, AButtonMovedBetweenParentsStillAnswersAndIsArrangedOnce) {
    auto sound = game.find("soundBtn");
    ASSERT_TRUE(sound);
    // The place before the first move is the reference for both passes; a second raise would show
    // up as a different y.
    double x = sound->x(), y = sound->y();
    auto shelf = std::make_shared<rt::Clip>();
    game.stage().addChild(shelf);
    for (int move = 0; move < 2; ++move) {
        shelf->addChild(sound);  // straight from the intro (then from the shelf itself)
        if (move == 1) {
            shelf->removeChild(sound.get());
            shelf->addChild(sound);
        }
        game.frames();
        EXPECT_DOUBLE_EQ(sound->x(), x);
        EXPECT_DOUBLE_EQ(sound->y(), y);  // the upper half's raise happened once
        int before = game.trace.count("sound", "buttonSound");
        press(*sound);
        EXPECT_DOUBLE_EQ(sound->scaleX(), 0.9) << move;
        EXPECT_EQ(game.trace.count("sound", "buttonSound"), before + 1) << move;
        auto c = sound->bounds().centre();
        game.stage().post(rt::input::PointerUp{c.x, c.y});
        game.frames();
        EXPECT_DOUBLE_EQ(sound->scaleX(), 1) << move;
    }
    // Off the display it hears nothing.
    shelf->removeChild(sound.get());
    // The event is dispatched straight to the button, without a hit test on the stage, so only a
    // listener still attached could change the scale.
    rt::Event down(rt::events::PointerDown);
    sound->dispatch(down);
    EXPECT_DOUBLE_EQ(sound->scaleX(), 1);
}

TEST_F(Buttons, TheMoreGamesButtonAnswersAfterAMove) {
    auto more = game.find("moreGamesBtn");
    ASSERT_TRUE(more);
    auto shelf = std::make_shared<rt::Clip>();
    game.stage().addChild(shelf);
    shelf->addChild(more);
    game.frames();
    // Exactly one more address must open: none would mean that the move lost the listener, two
    // that it was added twice.
    auto opened = game.trace.all("url").size();
    game.tap("moreGamesBtn");
    ASSERT_EQ(game.trace.all("url").size(), opened + 1);
    EXPECT_EQ(game.trace.last("url").value("address", ""), Repository::MORE_GAMES_LINK);
}

// The title's privacy button keeps to the bottom-left corner on every shape: the
// meadow below it on a tall phone, and the room beside it on a wide screen, stay empty.
TEST(IntroLayout, ThePrivacyButtonSitsInTheBottomLeftCorner) {
    struct Case {
        int w, h;
        double x, y;  // on the stage
    };
    // At 1080 x 2340 the width sets the scale, 1.5, giving 1560 units of height: 280 to spare, 140
    // on each side, so y grows by 140. At 1536 x 2048 the height sets it, 1.6, giving 960 units of
    // width: 240 to spare, 120 on each side, so x becomes -50.
    for (const Case c : {Case{720, 1280, 70, 1210}, {1080, 2340, 70, 1210 + 140}, {1536, 2048, 70 - 120, 1210}}) {
        rt::RuntimeConfig config;
        config.deviceWidth = c.w;
        config.deviceHeight = c.h;
        test::GameSession game(config);
        game.frames(2);
        auto privacy = game.find("privacyBtn");
        ASSERT_TRUE(privacy) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(privacy->x(), c.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(privacy->y(), c.y) << c.w << "x" << c.h;
    }
}
