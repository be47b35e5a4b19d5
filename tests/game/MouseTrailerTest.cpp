/*
 * Posts pointer events to a test stage, steps frames, and reads the trail's particles back to
 * check how a burst is born, moves, fades and is removed. The fixture stacks a button under the
 * trail on one stage, so a single press can be checked against both. A press is only posted; the
 * tests step a frame before they look, and that frame already moves and fades the new sparkles
 * once, which the expected numbers include.
 */
#include <gtest/gtest.h>

#include "GameEntry.h"

#include <cmath>
#include <memory>

#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "com/utils/MouseTrailer.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

namespace {

using game::MouseTrailer;

// The circle is centred on the shape's own origin, so the position given to its holder is also the
// centre of the circle.
std::shared_ptr<rt::Shape> dot(double r, std::uint32_t rgb) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

class MouseTrailerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::resetRun();
        rt::library().defineArt("bat1", [](rt::Clip& c) { c.addFrameChild(dot(14, 0xFFE17A)); });

        // A button under the trail, and the trail over everything, as at start-up.
        button = std::make_shared<rt::Clip>();
        button->setName("playBtn");
        auto face = dot(60, 0xFF8FB8);
        button->addChild(face);
        // With radius 60 the button still lies under sparkles born at (370, 650), which the second
        // press in the first test relies on.
        button->setPosition(360, 640);
        t.stage().addChild(button);
        trail = std::make_shared<MouseTrailer>();
        t.stage().addChild(trail);
        trail->init();
    }
    // Down and up are posted with no frame between them, so several presses can be queued before
    // one frame step.
    void press(double x, double y) {
        t.stage().post(rt::input::PointerDown{x, y});
        t.stage().post(rt::input::PointerUp{x, y});
    }
    // The sparkles, each frozen in place with a known fade.
    void freeze(double fade) {
        // Reaches only the sparkles already in the array, so a frame must have run since the
        // press. Position and alpha are left as they are.
        for (auto& s : trail->particleArray) {
            s->setNumber("speedX", 0);
            s->setNumber("speedY", 0);
            s->setNumber("fadeSpeed", fade);
        }
    }

    // Declared first and so destroyed last: the two handles below are released before the runtime
    // goes.
    test::TestRuntime t;
    std::shared_ptr<rt::Clip> button;
    std::shared_ptr<MouseTrailer> trail;
};

TEST_F(MouseTrailerTest, APressBurstsFiveSparklesThatLeaveThePressToTheButton) {
    int buttonPresses = 0;
    auto listening = button->on(rt::events::PointerDown, [&](rt::Event&) { ++buttonPresses; });

    press(360, 640);
    t.frames();
    ASSERT_EQ(trail->particleArray.size(), 5u);
    EXPECT_EQ(trail->numChildren(), 5);
    EXPECT_EQ(t.stage().childAt(t.stage().numChildren() - 1), trail) << "the trail lies above everything";
    for (const auto& s : trail->particleArray) {
        EXPECT_EQ(s->parent(), trail.get());
        EXPECT_FALSE(s->mouseEnabled());
        EXPECT_FALSE(s->mouseChildren());
        // Each has moved one frame's worth from 10 right of and below the finger.
        EXPECT_NEAR(s->x(), 370, 2.25);
        EXPECT_NEAR(s->y(), 650, 2.25);
        // The square is 50 to each side of the birth point, not of the finger: 370 - 50 = 320 and
        // 370 + 50 = 420.
        EXPECT_DOUBLE_EQ(s->number("boundyLeft"), 320);
        EXPECT_DOUBLE_EQ(s->number("boundyRight"), 420);
        EXPECT_DOUBLE_EQ(s->number("boundyTop"), 600);
        EXPECT_DOUBLE_EQ(s->number("boundyBottom"), 700);
        // A speed is the difference of two draws below 1, scaled by 1.5 twice, so it stays within
        // 2.25.
        EXPECT_LE(std::abs(s->number("speedX")), 2.25);
        EXPECT_LE(std::abs(s->number("speedY")), 2.25);
        EXPECT_GE(s->number("fadeSpeed"), 0);
        EXPECT_LT(s->number("fadeSpeed"), 0.05);
        // Alpha starts between 0.5 and 1 and has lost one fade of less than 0.05.
        EXPECT_GT(s->alpha(), 0.45);
        EXPECT_LT(s->alpha(), 1);
    }

    auto under = trail->particleArray[0];
    press(under->x(), under->y());  // right on a sparkle now
    t.frames();
    EXPECT_EQ(buttonPresses, 2);
    EXPECT_EQ(t.stage().pointerTargetAt(under->x(), under->y()), button);
}

TEST_F(MouseTrailerTest, EachSparkleDrawsItsLooksFromTheRandomSource) {
    rt::random().seed(77);
    // A second generator with the same seed replays the draws, so the order below is part of what
    // is tested: seven per sparkle, and one draw more or less would shift all that follow.
    rt::Random same(77);
    press(100, 200);
    t.frames();
    ASSERT_EQ(trail->particleArray.size(), 5u);
    for (const auto& s : trail->particleArray) {
        double rotation = same.next() * 360;
        double alpha = 0.5 + same.next() * 0.5;
        // Declarators in one declaration run left to right, which fixes the order of these four
        // draws; inside a single expression the order would be open.
        double a = same.next(), b = same.next(), c = same.next(), d = same.next();
        double speedX = (a * 1.5 - b * 1.5) * 1.5, speedY = (c * 1.5 - d * 1.5) * 1.5;
        double fade = same.next() * 0.05;
        // Adding 360 before the remainder brings a negative angle into range: -90 becomes 270.
        EXPECT_NEAR(std::fmod(s->rotation() + 360, 360), rotation, 1e-9);
        EXPECT_NEAR(s->number("speedX"), speedX, 1e-12);
        EXPECT_NEAR(s->number("speedY"), speedY, 1e-12);
        EXPECT_NEAR(s->number("fadeSpeed"), fade, 1e-12);
        // One frame of flight has passed.
        EXPECT_NEAR(s->alpha(), alpha - fade, 1e-12);
        EXPECT_NEAR(s->x(), 110 + speedX, 1e-12);
        EXPECT_NEAR(s->y(), 210 + speedY, 1e-12);
    }
}

TEST_F(MouseTrailerTest, SparklesFadeAndAreTakenAway) {
    press(200, 300);
    t.frames();
    freeze(0.25);
    // Alpha goes 0.6, 0.35, 0.10, and falls below zero in the third frame, when the sparkle leaves
    // both the array and the display list.
    for (auto& s : trail->particleArray) s->setAlpha(0.6);
    t.frames();
    for (auto& s : trail->particleArray) EXPECT_NEAR(s->alpha(), 0.35, 1e-12);
    t.frames();
    EXPECT_EQ(trail->particleArray.size(), 5u);
    t.frames();  // 0.6 - 3 × 0.25 < 0
    EXPECT_TRUE(trail->particleArray.empty());
    EXPECT_EQ(trail->numChildren(), 0);
}

TEST_F(MouseTrailerTest, ASparkleOutsideItsSquareFadesFasterEveryFrame) {
    press(200, 300);
    t.frames();
    freeze(0.01);
    auto outside = trail->particleArray[0];
    auto inside = trail->particleArray[1];
    // One unit past the right edge; with zero speed it stays there, so each frame adds 0.05 to its
    // fade: 0.01, 0.06, 0.11.
    outside->setX(outside->number("boundyRight") + 1);
    outside->setAlpha(1);
    inside->setAlpha(1);

    t.frames();
    EXPECT_NEAR(outside->alpha(), 0.99, 1e-12) << "the fade of this frame comes first";
    EXPECT_NEAR(outside->number("fadeSpeed"), 0.06, 1e-12);
    t.frames();
    EXPECT_NEAR(outside->alpha(), 0.93, 1e-12);
    EXPECT_NEAR(outside->number("fadeSpeed"), 0.11, 1e-12);
    EXPECT_NEAR(inside->number("fadeSpeed"), 0.01, 1e-12);

    outside->setX(outside->number("boundyLeft"));  // on the edge is still inside
    t.frames();
    EXPECT_NEAR(outside->number("fadeSpeed"), 0.11, 1e-12);
}

TEST_F(MouseTrailerTest, RapidPressesAddFiveEachAndAFreshStartClearsThem) {
    press(100, 100);
    press(300, 900);
    press(600, 400);
    t.frames();
    EXPECT_EQ(trail->particleArray.size(), 15u);
    EXPECT_EQ(trail->numChildren(), 15);

    // A repeated init must not add a second stage listener, or the next press would give ten
    // sparkles.
    trail->init();
    EXPECT_TRUE(trail->particleArray.empty());
    EXPECT_EQ(trail->numChildren(), 0);
    press(100, 100);
    t.frames();
    EXPECT_EQ(trail->particleArray.size(), 5u) << "the stage's presses are heard once";
}

TEST_F(MouseTrailerTest, TheTrailItselfNeverTakesThePointer) {
    EXPECT_FALSE(trail->mouseEnabled());
    EXPECT_FALSE(trail->mouseChildren());
}

}  // namespace
