#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PlatformJump/Game.h"
#include "com/data/Repository.h"
#include "com/screens/jumperScreen.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Text.h"
#include "support/GameSession.h"

using game::Repository;

namespace {

// The jumper opened from the hub's chooser, as a player opens it.
class Jumper : public ::testing::Test {
protected:
    void SetUp() override {
        session.tap("playBtn");
        session.frames(90);
        session.tap("miniGamesBtn");
        session.tap("jumperBtn");
        session.frames(90);
        ASSERT_EQ(state(), "jumperIntro");
        screen = std::dynamic_pointer_cast<game::jumperScreen>(session.find("jumperScreen"));
        ASSERT_TRUE(screen);
    }
    const std::string& state() { return Repository::GAME_STATE; }
    game::Game& g() { return *screen->game(); }
    void steer(double x) { session.stage().post(rt::input::PointerMove{x, 640}); }
    void play() {
        session.tap("btn_play");
        ASSERT_EQ(state(), "jumperInGame");
    }
    std::string hudScore() {
        auto text = std::dynamic_pointer_cast<rt::Text>(g().hud->findByName("txt_score"));
        return text ? text->text() : "";
    }
    // One frame of play with the fairy put at (x, y) rising at `velY`.
    void frameFrom(double x, double y, int velY) {
        g().fairy->setPosition(x, y);
        g().velY = velY;
        steer(x);
        session.frames();
    }
    // Moves every platform and heart out of the way, so a test sets up only what it needs.
    void clearTheSky() {
        for (auto& p : g().platforms) p->setPosition(-1000, -5000);
        for (auto& h : g().powerups) h->setPosition(-1000, -5000);
    }

    test::GameSession session;
    std::shared_ptr<game::jumperScreen> screen;
};

TEST_F(Jumper, TheStartPanelShowsOverADriftingWorldWithoutTheFairy) {
    EXPECT_TRUE(session.find("btn_play"));
    EXPECT_FALSE(g().fairy->visible());
    int before = g().currentY;
    session.frames(10);
    EXPECT_EQ(g().currentY, before + 30);
    EXPECT_EQ(g().platforms.size(), 6u);
    EXPECT_EQ(g().powerups.size(), 2u);
    EXPECT_EQ(g().clouds.size(), 12u);
}

TEST_F(Jumper, ARunStartsOnTheGroundAndBouncesWithinTwoFrames) {
    steer(360);
    play();
    EXPECT_EQ(g().fairy->x(), 360);
    EXPECT_EQ(g().fairy->y(), 1230);
    EXPECT_EQ(g().currentY, 0);
    int jumps = session.trace.count("sound", "jump");
    session.frames(2);
    EXPECT_EQ(session.trace.count("sound", "jump"), jumps + 1);
    EXPECT_GT(g().velY, 50);
}

TEST_F(Jumper, TheHudCountsStandingOnTheGroundAsHeightFifty) {
    steer(360);
    play();  // the release that starts the run is also its first frame
    EXPECT_EQ(hudScore(), "0m");
    session.frames();
    EXPECT_EQ(hudScore(), "1m");
}

TEST_F(Jumper, PlatformsCarryHerOnlyWhenSheIsNotRising) {
    play();
    clearTheSky();
    auto& platform = *g().platforms[0];
    // Rising through the platform's edge: no landing.
    platform.setPosition(300, 900);
    frameFrom(360, 930, 40);
    EXPECT_LT(g().fairy->y(), 900);
    EXPECT_EQ(g().velY, 36);
    // A speed that drops from 4 to 0 lands on an edge up to 4 units above her feet.
    platform.setPosition(300, 896);
    frameFrom(360, 900, 4);
    EXPECT_EQ(g().velY, 60);
    EXPECT_EQ(g().fairy->y(), 895);
    // Five units above is out of reach.
    platform.setPosition(300, 895);
    frameFrom(360, 900, 4);
    EXPECT_EQ(g().velY, 0);
    EXPECT_EQ(g().fairy->y(), 896);
}

TEST_F(Jumper, AHeartGivesTheStrongBounceButNotInALandingFrame) {
    play();
    clearTheSky();
    auto& heart = *g().powerups[0];
    auto& platform = *g().platforms[0];
    // Falling onto the platform's edge just where she enters the heart's circle.
    heart.setPosition(360, 1005);
    platform.setPosition(300, 905);
    frameFrom(360, 900, -10);
    EXPECT_EQ(g().velY, 60);
    EXPECT_TRUE(heart.visible());
    int hearts = session.trace.count("sound", "heart");
    platform.setPosition(-1000, -5000);
    heart.setPosition(360, 800);
    frameFrom(360, 950, 70);  // rising from outside the circle into it
    EXPECT_FALSE(heart.visible());
    EXPECT_EQ(g().velY, 100);
    EXPECT_EQ(session.trace.count("sound", "heart"), hearts + 1);
}

TEST_F(Jumper, SheNeverShowsAboveSixHundredAndTheClimbCountsAsScroll) {
    play();
    clearTheSky();
    frameFrom(360, 640, 100);
    EXPECT_EQ(g().fairy->y(), 600);
    EXPECT_EQ(g().currentY, 60);
    EXPECT_EQ(g().bestY, 1280 - 540);
    EXPECT_EQ(g().ground->y(), 1280 + 60);
    for (int i = 0; i < 20; ++i) {
        session.frames();
        EXPECT_GE(g().fairy->y(), 600);
    }
    EXPECT_GE(g().bestY, 1280 - 600 + g().currentY - 1000);
}

TEST_F(Jumper, RecycledPlatformsStackAboveTheHighestOne) {
    play();
    g().platforms[0]->setY(1500);
    int top = g().topPlatformY;
    frameFrom(360, 650, 100);  // 50 above the scroll line
    EXPECT_EQ(g().platforms[0]->y(), top + g().currentY - 300);
    EXPECT_EQ(g().topPlatformY, int(g().platforms[0]->y()));
}

TEST_F(Jumper, FallingBelowTheScreenEndsTheRunWithItsScore) {
    steer(-400);
    play();
    for (int i = 0; i < 400 && state() == "jumperInGame"; ++i) {
        steer(-400);
        session.frames();
    }
    ASSERT_EQ(state(), "jumperGameOver");
    EXPECT_FALSE(g().fairy->visible());
    EXPECT_TRUE(session.find("btn_again"));
    auto text = std::dynamic_pointer_cast<rt::Text>(g().gameOverScreen->findByName("txt_score"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), std::to_string(g().score));
    EXPECT_GT(g().fairy->y(), 1280);
}

TEST_F(Jumper, AStillPointerNeverLoses) {
    steer(360);
    play();
    session.frames(600);
    EXPECT_EQ(state(), "jumperInGame");
}

TEST_F(Jumper, AgainResetsTheCourseAndATakenHeartWaitsToBeRecycled) {
    play();
    g().powerups[0]->setVisible(false);
    g().fairy->setPosition(-500, 2000);
    session.frames();
    ASSERT_EQ(state(), "jumperGameOver");
    session.frames(30);
    session.tap("btn_again");
    EXPECT_EQ(state(), "jumperInGame");
    EXPECT_EQ(g().powerups[0]->y(), 1230 - 2000);
    EXPECT_EQ(g().powerups[1]->y(), 1230 - 4000);
    EXPECT_FALSE(g().powerups[0]->visible());
    for (std::size_t i = 0; i < g().platforms.size(); ++i) EXPECT_EQ(g().platforms[i]->y(), 1230 - 300 * int(i + 1));
    EXPECT_EQ(g().topPlatformY, 1230 - 1800);
}

TEST_F(Jumper, NoTrailIsAddedWhileSheFalls) {
    play();
    clearTheSky();
    session.frames(10);
    auto shown = g().trailArray;
    for (int i = 0; i < 5; ++i) frameFrom(360, 700 + i * 30, -20 - i * 4);
    for (auto& trail : g().trailArray) EXPECT_NE(std::find(shown.begin(), shown.end(), trail), shown.end());
    session.frames(5);
    auto newest = g().trailArray.empty() ? nullptr : g().trailArray.back();
    frameFrom(360, 900, 40);
    ASSERT_FALSE(g().trailArray.empty());
    EXPECT_NE(g().trailArray.back(), newest);
    EXPECT_EQ(g().trailArray.back()->y(), 860 + 36);
}

TEST_F(Jumper, ReachingScoreFiveHundredWinsInTheNextFrame) {
    play();
    clearTheSky();
    g().bestY = 500 * 50 - 1;
    frameFrom(360, 900, 0);
    EXPECT_EQ(state(), "jumperInGame");
    g().bestY = 500 * 50;
    frameFrom(360, 900, 0);
    EXPECT_EQ(state(), "jumperGameDone");
    ASSERT_TRUE(g().finalScreen);
    EXPECT_TRUE(session.find("playBtn"));
    int y = g().currentY;
    session.frames(5);
    EXPECT_EQ(g().currentY, y);  // the world stands still
}

TEST_F(Jumper, TheSkyFadesToSunsetAndNightOnceEachAndIsDayAgainOnANewRun) {
    play();
    clearTheSky();
    auto day = g().findByName("skyDay"), dusk = g().findByName("skyDusk"), night = g().findByName("skyNight");
    ASSERT_TRUE(day && dusk && night);
    // A fade that moves every frame until it is whole: a sky layer held between steps
    // would be drawn again from scratch at each of them.
    auto fadesIn = [&](const std::shared_ptr<rt::DisplayObject>& coming, int score) {
        g().bestY = score * 50;
        double last = coming->alpha();
        int frames = 0;
        for (; frames < 60 && coming->alpha() < 1; ++frames) {
            session.frames();
            EXPECT_TRUE(coming->visible());
            EXPECT_GT(coming->alpha(), last) << "frame " << frames;
            last = coming->alpha();
        }
        EXPECT_EQ(coming->alpha(), 1);
        return frames;
    };
    session.frames(3);
    EXPECT_TRUE(day->visible());
    EXPECT_FALSE(dusk->visible());
    EXPECT_FALSE(night->visible());

    int frames = fadesIn(dusk, g().duskScore);
    EXPECT_NEAR(frames, g().skyFadeSeconds * 30, 2);
    session.frames();
    EXPECT_FALSE(day->visible()) << "a layer wholly covered is still drawn";
    EXPECT_FALSE(night->visible());

    fadesIn(night, g().nightScore);
    session.frames();
    EXPECT_FALSE(day->visible());
    EXPECT_FALSE(dusk->visible());

    g().fairy->setPosition(-500, 2000);
    session.frames();
    ASSERT_EQ(state(), "jumperGameOver");
    session.frames(30);
    session.tap("btn_again");
    session.frames();
    EXPECT_TRUE(day->visible());
    EXPECT_FALSE(dusk->visible());
    EXPECT_FALSE(night->visible());
    EXPECT_EQ(night->alpha(), 0);
}

TEST_F(Jumper, TheFinalPanelsPlayButtonBuildsAFreshGameWithoutATransition) {
    play();
    g().bestY = 500 * 50;
    session.frames();
    ASSERT_EQ(state(), "jumperGameDone");
    auto old = screen->game();
    auto skyOf = [](const std::shared_ptr<game::Game>& g) {
        auto sky = std::dynamic_pointer_cast<rt::Bitmap>(g->child<rt::Clip>("bg1")->childByName("skyDay"));
        return sky ? sky->bitmapData() : nullptr;
    };
    auto oldSky = skyOf(old);
    session.tap("playBtn");
    EXPECT_NE(screen->game(), old);
    // Its sky is the same screen of pixels, not painted again at the fresh game's first frame.
    ASSERT_TRUE(oldSky);
    EXPECT_EQ(skyOf(screen->game()), oldSky);
    EXPECT_EQ(state(), "jumperIntro");
    EXPECT_TRUE(session.find("btn_play"));
    auto cover = screen->game()->child<rt::Clip>("tranzition_mc");
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->currentFrame(), 1);
}

TEST_F(Jumper, TheBackKeyLeavesOnlyFromTheStartPanelAndOnce) {
    play();
    session.rearmBack();
    session.back();
    EXPECT_EQ(state(), "jumperInGame");
    g().fairy->setPosition(-500, 2000);
    session.frames();
    ASSERT_EQ(state(), "jumperGameOver");
    session.rearmBack();
    session.back();
    EXPECT_EQ(state(), "jumperGameOver");
    ASSERT_TRUE(session.find("btn_again"));
    session.frames(40);
    // Back on the start panel of a fresh game: it leaves, also when pressed twice.
    screen->game()->state = "start";
    screen->game()->updateState();
    session.rearmBack();
    session.back();
    EXPECT_EQ(state(), "jumperIntro");
    session.frames(20);
    screen->quitGameEvent();  // the back key again, while the cover closes
    EXPECT_EQ(state(), "jumperIntro");
    session.frames(80);
    EXPECT_EQ(state(), "villageScreen");
    EXPECT_EQ(session.trace.count("screenView", Repository::GAME_ID + "/village-screen"), 2);
    EXPECT_FALSE(session.find("jumperScreen"));
}

TEST_F(Jumper, TheVillageButtonClosesThroughTheTransitionIntoTheHub) {
    session.tap("villageBtn");
    EXPECT_EQ(state(), "jumperIntro");
    session.frames(60);
    EXPECT_EQ(state(), "villageScreen");
    EXPECT_FALSE(session.find("jumperScreen"));
}

TEST_F(Jumper, TheFairyShowsTheChosenFairysFrame) {
    EXPECT_EQ(g().fairy->currentFrame(), Repository::persSelected);
    EXPECT_TRUE(g().fairy->findByName("wings"));
}

// On every screen shape, what drifts and scrolls lands on whole device pixels, so its
// pictures are copied, never filtered between pixels, and clouds come in a few sizes
// that share their pictures.
// A run started from the hub's chooser, as a player starts one.
std::shared_ptr<game::jumperScreen> startRun(test::GameSession& session) {
    session.tap("playBtn");
    session.frames(90);
    session.tap("miniGamesBtn");
    session.tap("jumperBtn");
    session.frames(90);
    session.tap("btn_play");
    return std::dynamic_pointer_cast<game::jumperScreen>(session.find("jumperScreen"));
}

TEST(JumperOnDevicePixels, CloudsPlatformsAndHeartsStayOnWholePixelsWhileSheClimbs) {
    for (auto [w, h] : {std::pair{1080, 2340}, {1536, 2048}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rt::RuntimeConfig config;
        config.deviceWidth = w, config.deviceHeight = h;
        test::GameSession session(config);
        auto screen = startRun(session);
        ASSERT_TRUE(screen);
        auto& g = *screen->game();
        const auto& stage = session.stage();
        // Platforms and hearts keep the part-pixel across they were put at: they only
        // scroll, so only their height need be whole.
        auto onWholePixels = [&](const rt::DisplayObject& o, bool across = true) {
            rt::Point at = o.parent()->localToGlobal({o.x(), o.y()});
            double x = stage.deviceOffsetX() + at.x * stage.deviceScale();
            double y = stage.deviceOffsetY() + at.y * stage.deviceScale();
            return (!across || std::abs(x - std::round(x)) < 1e-6) && std::abs(y - std::round(y)) < 1e-6;
        };
        for (int frame = 0; frame < 40; ++frame) {
            // Climbing by odd and even steps alike, so the world scrolls by part-pixels.
            if (g.velY < 30) g.velY = g.boostStrength + frame % 3;
            session.stage().post(rt::input::PointerMove{360 + 200 * std::sin(frame * 0.1), 900});
            session.frames();
            for (auto& cloud : g.clouds) {
                EXPECT_TRUE(onWholePixels(*cloud)) << "cloud at " << cloud->x() << ", " << cloud->y();
                double percent = cloud->scaleX() * 100;
                EXPECT_NEAR(percent, 10 * std::round(percent / 10), 1e-9);
            }
            // The platforms' own places (the game's physics) stay whole units.
            for (auto& platform : g.platforms) {
                EXPECT_EQ(platform->y(), std::round(platform->y()));
                EXPECT_TRUE(onWholePixels(*platform, false)) << "platform at " << platform->y();
            }
            for (auto& heart : g.powerups) EXPECT_TRUE(onWholePixels(*heart, false)) << "heart at " << heart->y();
        }
        EXPECT_GT(g.currentY, 500);
    }
}

// What a run did, in the game's own terms: where she went, how high the course
// scrolled, where the platforms came to lie, and how the run ended.
struct RunSummary {
    std::vector<double> path;
    std::vector<double> platformsX;
    std::vector<int> platformLooks;
    std::string endState;
};

RunSummary playSteeredRun(int deviceWidth, int deviceHeight) {
    rt::RuntimeConfig config;
    config.deviceWidth = deviceWidth, config.deviceHeight = deviceHeight;
    config.seed = 7;
    test::GameSession session(config);
    auto screen = startRun(session);
    RunSummary run;
    if (!screen) return run;
    auto& g = *screen->game();
    for (auto& platform : g.platforms) run.platformLooks.push_back(platform->currentFrame());
    for (int frame = 0; frame < 400 && Repository::GAME_STATE == "jumperInGame"; ++frame) {
        session.stage().post(rt::input::PointerMove{360 + 300 * std::sin(frame * 0.05), 900});
        session.frames();
        run.path.push_back(g.fairy->x());
        run.path.push_back(g.fairy->y());
        run.path.push_back(g.currentY);
    }
    for (auto& platform : g.platforms) run.platformsX.push_back(platform->x());
    run.endState = Repository::GAME_STATE;
    return run;
}

TEST(JumperCourse, PlaysTheSameOnEveryScreenAndInEveryGame) {
    // Clouds sit on whole device pixels, which differ from screen to screen; where the
    // game keeps them, and so when each comes round and draws the next random numbers,
    // must not. A second game in the same launch lays out the same looks again.
    RunSummary first = playSteeredRun(720, 1280);
    ASSERT_GT(first.path.size(), 300u);
    EXPECT_EQ(first.platformLooks, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    for (auto [w, h] : {std::pair{1080, 2340}, {1536, 2048}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        RunSummary run = playSteeredRun(w, h);
        auto apart = std::mismatch(run.path.begin(), run.path.end(), first.path.begin(), first.path.end());
        EXPECT_TRUE(run.path == first.path) << "she went another way at frame " << (apart.first - run.path.begin()) / 3;
        EXPECT_EQ(run.platformsX, first.platformsX);
        EXPECT_EQ(run.platformLooks, first.platformLooks);
        EXPECT_EQ(run.endState, first.endState);
    }
}

}  // namespace
