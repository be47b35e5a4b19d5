#include <gtest/gtest.h>

#include <map>

#include "runtime/display/Shape.h"
#include "runtime/headless/Offers.h"
#include "runtime/headless/SessionDriver.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

// A named container with a square drawn in it: what takes the pointer is a container.
std::shared_ptr<Container> box(Container& parent, const std::string& name, double x, double y, double side = 100) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699).drawRect(0, 0, side, side).endFill();
    c->addChild(s);
    c->setPosition(x, y);
    parent.addChild(c);
    return c;
}

// A screen as a game builds one: a button, a tool that is picked up, a photo that takes
// pinches, a plain picture, a button under a cover, and folded-away children.
struct Scene {
    Handles handles;
    std::map<std::string, int> presses;  // by the name of what the press landed on
    std::map<std::string, int> releasesOver;
    int pinchesOnPhoto = 0, gestures = 0;
    std::shared_ptr<Container> button, tool, photo, picture, covered, cover;
    std::shared_ptr<Container> folded;

    void build(Stage& stage) {
        auto screen = std::make_shared<Container>();
        screen->setName("screen");
        stage.addChild(screen);
        button = box(*screen, "playBtn", 50, 100);
        tool = box(*screen, "brushTool", 300, 100);
        photo = box(*screen, "photo", 50, 600, 200);
        picture = box(*screen, "picture", 400, 600);
        covered = box(*screen, "hiddenBtn", 50, 1000);
        cover = box(*screen, "instance900", 0, 950, 300);  // unnamed, drawn over it
        folded = std::make_shared<Container>();
        folded->setName("folded");
        folded->setMouseChildren(false);
        screen->addChild(folded);
        box(*folded, "insideFoldedBtn", 500, 1000);

        handles += button->on(events::Click, [](Event&) {});
        handles += button->on(events::PointerDown, [](Event&) {});  // its pressed look
        handles += covered->on(events::Click, [](Event&) {});
        handles += tool->on(events::PointerDown, [](Event&) {});
        handles += photo->on<GestureEvent>(events::Pinch, [this](GestureEvent&) { ++pinchesOnPhoto; });
        handles += stage.on<PointerEvent>(events::PointerDown, [this, &stage](PointerEvent& e) {
            ++presses[stage.pointerTargetAt(e.stageX, e.stageY)->name()];
        });
        handles += stage.on<PointerEvent>(events::PointerUp, [this, &stage](PointerEvent& e) {
            ++releasesOver[stage.pointerTargetAt(e.stageX, e.stageY)->name()];
        });
        for (const char* type : {events::Pinch, events::Rotate})
            handles += stage.on<GestureEvent>(type, [this](GestureEvent&) { ++gestures; });
        handles += stage.on<KeyEvent>(events::KeyDown, [](KeyEvent& e) { e.preventDefault(); });
    }
};

TEST(HeadlessOffers, WhatTheScreenOffersIsWeighedByWhatListensToIt) {
    test::TestRuntime t;
    Scene scene;
    scene.build(t.stage());
    std::map<std::string, Offer> offers;
    for (auto& o : screenOffers(t.stage())) offers[o.object->name()] = o;

    // Unnamed objects and what a container keeps from the pointer are not offered.
    EXPECT_EQ(offers.count("instance900"), 0u);
    EXPECT_EQ(offers.count("insideFoldedBtn"), 0u);
    EXPECT_GT(offers.at("playBtn").weight, offers.at("picture").weight);
    EXPECT_FALSE(offers.at("playBtn").grabbed);
    EXPECT_TRUE(offers.at("brushTool").grabbed);
    EXPECT_TRUE(offers.at("photo").gestures);
    EXPECT_FALSE(offers.at("picture").gestures);
    EXPECT_EQ(offers.at("picture").weight, 1);

    EXPECT_TRUE(reachesAtCentre(t.stage(), *scene.button));
    EXPECT_FALSE(reachesAtCentre(t.stage(), *scene.covered));
}

TEST(HeadlessOffers, RandomPlayFavoursWhatTheScreenOffers) {
    test::TestRuntime t;
    Scene scene;
    SessionDriver driver(t.runtime(), {[&] { scene.build(t.stage()); }, {}}, 17);
    driver.run({Command{Op::Monkey, 1, {}, 20000, 0, {}}});

    auto& p = scene.presses;
    // Listened-to objects get many more presses than the plain picture; what lies under
    // a cover seldom gets one, and nothing reaches the folded children.
    EXPECT_GT(p["playBtn"], 3 * p["picture"]);
    EXPECT_GT(p["brushTool"], 3 * p["picture"]);
    EXPECT_GT(p["picture"], 0);
    EXPECT_GT(p["instance900"], 0);
    EXPECT_EQ(p["hiddenBtn"], 0);
    // The tool is carried and let go over other things the screen offers.
    int elsewhere = 0;
    for (const char* name : {"playBtn", "photo", "picture"}) elsewhere += scene.releasesOver[name];
    EXPECT_GT(elsewhere, p["brushTool"] / 4);
    // Pinches go mostly to the photo that takes them.
    EXPECT_GT(scene.pinchesOnPhoto, scene.gestures / 8);
}

}  // namespace
