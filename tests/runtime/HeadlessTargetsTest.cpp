/*
 * Checks how a script's target, a list of names, is matched to an object on the stage, and which
 * point of that object is then used. The tests build small trees from box and group, change
 * visibility, order or masks, and compare what findTarget returns with the expected object or
 * null.
 */
#include <gtest/gtest.h>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/headless/Targets.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

// The square is drawn from the shape's own origin, so its centre lies at x + size / 2, y + size /
// 2 in the parent's coordinates.
std::shared_ptr<Shape> box(const std::string& name, double x, double y, double size = 10) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(0xFF0000).drawRect(0, 0, size, size).endFill();
    s->setPosition(x, y);
    return s;
}

std::shared_ptr<Container> group(const std::string& name, double x = 0, double y = 0) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->setPosition(x, y);
    return c;
}

// Names run from the outermost object to the one wanted; a single name matches at any depth.
Target at(std::vector<std::string> path) { return Target{std::move(path)}; }

}  // namespace

TEST(HeadlessTargets, TheLastDrawnShownObjectOfTheName) {
    test::TestRuntime t;
    auto back = group("back");
    auto front = group("front");
    auto low = box("item", 0, 0);
    auto high = box("item", 100, 100);
    back->addChild(low);
    front->addChild(high);
    t.stage().addChild(back);
    t.stage().addChild(front);

    EXPECT_EQ(findTarget(t.stage(), at({"item"})), high);
    // Hidden by an ancestor: the one behind is what the player sees.
    front->setVisible(false);
    // The item in front is still marked visible itself; its hidden parent is what rules it out.
    EXPECT_EQ(findTarget(t.stage(), at({"item"})), low);
    front->setVisible(true);
    high->setVisible(false);
    EXPECT_EQ(findTarget(t.stage(), at({"item"})), low);
    // Stacking order, not insertion order, decides.
    high->setVisible(true);
    t.stage().bringToTop(back.get());
    EXPECT_EQ(findTarget(t.stage(), at({"item"})), low);
    // A child is drawn after its parent of the same name.
    auto outer = group("item");
    auto inner = box("item", 0, 0);
    outer->addChild(inner);
    // Index 0 puts the new pair behind everything else, so they are found only once both other
    // groups are hidden.
    t.stage().addChildAt(outer, 0);
    back->setVisible(false);
    EXPECT_EQ(findTarget(t.stage(), at({"item"})), high);
    front->setVisible(false);
    EXPECT_EQ(findTarget(t.stage(), at({"item"})), inner);
}

TEST(HeadlessTargets, OffTheDisplayListMasksAndMissingNamesMatchNothing) {
    test::TestRuntime t;
    auto loose = group("holder");
    loose->addChild(box("lonely", 0, 0));
    // The group was never added to the stage, so its child cannot be found even though both exist.
    EXPECT_EQ(findTarget(t.stage(), at({"lonely"})), nullptr);

    auto photo = box("photo", 0, 0, 100);
    auto frame = box("frame", 0, 0, 50);
    t.stage().addChild(photo);
    t.stage().addChild(frame);
    photo->setMask(frame);
    // Being used as a mask takes the frame out of the search although it is on the stage and lies
    // above the photo.
    EXPECT_EQ(findTarget(t.stage(), at({"frame"})), nullptr);
    EXPECT_EQ(findTarget(t.stage(), at({"photo"})), photo);
    EXPECT_EQ(findTarget(t.stage(), at({"nobody"})), nullptr);
}

TEST(HeadlessTargets, PathNamesAnObjectInsideAnother) {
    test::TestRuntime t;
    auto menu = group("menu", 100, 0);
    auto panel = group("panel");
    auto close = box("close", 10, 10);
    panel->addChild(close);
    menu->addChild(panel);
    auto dialog = group("dialog", 300, 300);
    auto otherClose = box("close", 0, 0);
    dialog->addChild(otherClose);
    t.stage().addChild(menu);
    t.stage().addChild(dialog);

    // Both buttons match the bare name, and the dialog was added last, so its button is drawn on
    // top.
    EXPECT_EQ(findTarget(t.stage(), at({"close"})), otherClose);
    // Inside at any depth, not only as a direct child.
    EXPECT_EQ(findTarget(t.stage(), at({"menu", "close"})), close);
    EXPECT_EQ(findTarget(t.stage(), at({"menu", "panel", "close"})), close);
    EXPECT_EQ(findTarget(t.stage(), at({"dialog", "close"})), otherClose);
    // The parts must nest in the order given.
    EXPECT_EQ(findTarget(t.stage(), at({"panel", "menu", "close"})), nullptr);
    EXPECT_EQ(findTarget(t.stage(), at({"dialog", "panel"})), nullptr);
    menu->setVisible(false);
    // The visible button in the dialog is no substitute: a path whose outer object is hidden gives
    // null.
    EXPECT_EQ(findTarget(t.stage(), at({"menu", "close"})), nullptr);
}

TEST(HeadlessTargets, PointIsTheCentreOfTheBoxOnTheStage) {
    test::TestRuntime t;
    auto holder = group("holder", 100, 200);
    holder->setScale(2);
    auto b = box("b", 10, 20, 30);
    holder->addChild(b);
    t.stage().addChild(holder);
    Point p = targetPoint(*findTarget(t.stage(), at({"b"})));
    // The box's offset and half its side of 30 are both in the holder's coordinates, so the scale
    // of 2 applies to their sum before the holder's position is added: 100 + 2 * 25 = 150 across
    // and 200 + 2 * 35 = 270 down.
    EXPECT_DOUBLE_EQ(p.x, 100 + 2 * (10 + 15));
    EXPECT_DOUBLE_EQ(p.y, 200 + 2 * (20 + 15));
}
