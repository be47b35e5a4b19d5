/*
 * Checks which object the pointer reaches and which events follow. The tests build small scenes of
 * named squares and discs on a test stage, then either ask for the target at a point and compare
 * its name, or post input, run frames and read what the listeners recorded. Scenes change step by
 * step within a test, so later expectations depend on the settings left by earlier lines.
 */
#include <gtest/gtest.h>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {
// A clip holding one filled square of `size` at its origin.
std::shared_ptr<Clip> square(const char* name, double x, double y, double size = 100) {
    // The position is the square's top left corner, so it covers x to x + size and y to y + size.
    auto c = std::make_shared<Clip>();
    c->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000).drawRect(0, 0, size, size);
    c->addChild(s);
    c->setPosition(x, y);
    return c;
}
// Drawn around its own origin, so the position given is the circle's centre, unlike the corner
// used for a square.
std::shared_ptr<Clip> disc(const char* name, double cx, double cy, double r) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00FF00).drawCircle(0, 0, r);
    c->addChild(s);
    c->setPosition(cx, cy);
    return c;
}
}  // namespace

class Pointer : public ::testing::Test {
protected:
    test::TestRuntime t;
    // The result is used without a null check: where no object is hit, the tests expect the stage
    // itself, under the name "stage".
    std::string targetAt(double x, double y) { return t.stage().pointerTargetAt(x, y)->name(); }
};

TEST_F(Pointer, TopmostVisibleObjectByExactShape) {
    auto below = square("below", 0, 0, 200);
    auto round = disc("round", 100, 100, 50);
    t.stage().addChild(below);
    t.stage().addChild(round);
    EXPECT_EQ(targetAt(100, 100), "round");
    // The point is 45 off the centre both ways, about 64 away, against a radius of 50.
    EXPECT_EQ(targetAt(55, 55), "below");  // inside round's box, outside its circle
    EXPECT_EQ(targetAt(500, 500), "stage");
    round->setAlpha(0);  // a transparent object still takes the pointer
    EXPECT_EQ(targetAt(100, 100), "round");
    round->setVisible(false);  // an invisible one never does
    EXPECT_EQ(targetAt(100, 100), "below");
}

TEST_F(Pointer, RefusalsForItselfOrForItsChildren) {
    auto panel = square("panel", 0, 0, 300);
    auto button = square("button", 50, 50);
    panel->addChild(button);
    t.stage().addChild(panel);
    EXPECT_EQ(targetAt(60, 60), "button");
    panel->setMouseChildren(false);  // the container takes the pointer for its children
    EXPECT_EQ(targetAt(60, 60), "panel");
    panel->setMouseChildren(true);
    button->setMouseEnabled(false);  // the button refuses it for itself
    // The panel's own square also covers the point, so it is next in line once the button refuses.
    EXPECT_EQ(targetAt(60, 60), "panel");
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);  // refuses everything: what lies below gets it
    EXPECT_EQ(targetAt(60, 60), "stage");
}

TEST_F(Pointer, MasksAndClippingRectanglesClipTheHitArea) {
    auto big = square("big", 0, 0, 200);
    auto mask = std::make_shared<Shape>();
    // The mask is never added to the stage. With big at the origin, its 50 unit square covers the
    // same numbers in stage units.
    mask->graphics().beginFill(0).drawRect(0, 0, 50, 50);
    t.stage().addChild(big);
    big->setMask(mask);
    EXPECT_EQ(targetAt(25, 25), "big");
    EXPECT_EQ(targetAt(150, 150), "stage");
    // The mask has to go first, or it would go on cutting away the area that the rectangle is
    // meant to leave.
    big->setMask(nullptr);
    // Leaves only 100 to 200 both ways, which swaps the two answers given under the mask.
    big->setClipRect(Rect{100, 100, 100, 100});
    EXPECT_EQ(targetAt(25, 25), "stage");
    EXPECT_EQ(targetAt(150, 150), "big");
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheSameObjectAndOutFollowsTheMove) {
    auto a = square("a", 0, 0);
    auto b = square("b", 200, 0);
    t.stage().addChild(a);
    t.stage().addChild(b);
    std::vector<std::string> log;
    // Declared after the log that the listeners capture by reference, so it is destroyed before
    // the log is.
    Handles hs;
    for (auto* o : {a.get(), b.get()})
        for (const char* type : {events::PointerDown, events::PointerUp, events::Click, events::PointerOut})
            hs += o->on(type, [&log, o, type](Event&) { log.push_back(o->name() + "." + type); });
    t.tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"a.pointerDown", "a.pointerUp", "a.click"}));
    log.clear();
    // Pressed on a (0 to 100), moved into the gap's far side onto b (200 to 300) and released
    // there.
    t.stage().post(input::PointerDown{50, 50});
    t.stage().post(input::PointerMove{250, 50});
    t.stage().post(input::PointerUp{250, 50});
    t.frames();
    // Neither object saw both press and release, so there is no click, and the release goes to b
    // alone.
    EXPECT_EQ(log, (std::vector<std::string>{"a.pointerDown", "a.pointerOut", "b.pointerUp"}));
}

TEST_F(Pointer, BoxAndShapeHitTests) {
    auto round = disc("round", 100, 100, 50);
    auto corner = square("corner", 140, 140, 20);
    t.stage().addChild(round);
    t.stage().addChild(corner);
    // The disc's box reaches 150 and the square starts at 140, so they share 10 units each way.
    EXPECT_TRUE(round->hitTestObject(*corner));         // the boxes overlap …
    EXPECT_FALSE(round->hitTestPoint(145, 145, true));  // … the circle does not reach
    EXPECT_TRUE(round->hitTestPoint(145, 145, false));
    EXPECT_TRUE(round->hitTestPoint(100, 60, true));
    round->setScale(2);  // shapes are tested in their own space
    // The point lies 90 above the centre. Halved by the scale it is 45 in the disc's own space,
    // inside the radius of 50; unscaled it would miss.
    EXPECT_TRUE(round->hitTestPoint(100, 10, true));
}

TEST_F(Pointer, GesturesGoToTheObjectUnderThem) {
    auto a = square("a", 0, 0);
    t.stage().addChild(a);
    // Zero differs from both values posted, so a gesture that never arrives fails the checks
    // below.
    double scale = 0, degrees = 0;
    Handles hs;
    hs += a->on<GestureEvent>(events::Pinch, [&](GestureEvent& g) { scale = g.scale; });
    hs += a->on<GestureEvent>(events::Rotate, [&](GestureEvent& g) { degrees = g.rotation; });
    t.stage().post(input::Pinch{50, 50, 1.25});
    t.stage().post(input::Rotate{50, 50, 15});
    t.frames();
    EXPECT_DOUBLE_EQ(scale, 1.25);
    EXPECT_DOUBLE_EQ(degrees, 15);
}
