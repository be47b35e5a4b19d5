/*
 * Exercises event dispatch on a small tree, stage over outer over inner, which the fixture builds
 * before each test. Listeners append to a shared log, so one comparison shows both who ran and in
 * what order. Later tests also drive key input through the runtime's frames and watch objects join
 * and leave the display.
 */
#include <gtest/gtest.h>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {
std::shared_ptr<Container> named(const char* name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}
}  // namespace

class Events : public ::testing::Test {
protected:
    test::TestRuntime t;
    std::shared_ptr<Container> outer = named("outer");
    std::shared_ptr<Container> inner = named("inner");
    std::vector<std::string> log;
    // Holds the registrations for the length of a test, since a listener ends with its handle.
    // Declared last, it is destroyed first, before the log its callbacks write to.
    Handles handles;

    void SetUp() override {
        t.stage().addChild(outer);
        outer->addChild(inner);
    }
    // Logs tag:target/currentTarget, so "b:inner/outer" means listener b on outer heard an event
    // dispatched at inner.
    void listen(DisplayObject& o, const std::string& tag) {
        handles += o.on("ping", [this, tag](Event& e) {
            log.push_back(tag + ":" + e.target()->name() + "/" + e.currentTarget()->name());
        });
    }
};

TEST_F(Events, BubbleFromTargetToStageWithTargetAndCurrentTarget) {
    listen(*inner, "a");
    listen(*outer, "b");
    listen(t.stage(), "c");
    Event e("ping", true);
    inner->dispatch(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a:inner/inner", "b:inner/outer", "c:inner/stage"}));
}

TEST_F(Events, StopPropagationEndsTheClimbButNotTheSameObject) {
    handles += inner->on("ping", [](Event& e) { e.stopPropagation(); });
    listen(*inner, "a");
    listen(*outer, "b");
    Event e("ping", true);
    inner->dispatch(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a:inner/inner"}));
}

// The first pass logs only "first": the removed listener is skipped and the added one waits for
// the next dispatch. The active() check keeps the second pass from registering "late" again.
TEST_F(Events, ListenersAddedOrRemovedDuringADispatchAreSafe) {
    Handle second;
    Handle late;
    handles += inner->on("ping", [&](Event&) {
        log.push_back("first");
        second.reset();  // removes a listener that has not run yet
        if (!late.active()) late = inner->on("ping", [&](Event&) { log.push_back("late"); });
    });
    second = inner->on("ping", [&](Event&) { log.push_back("second"); });
    inner->dispatch("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    inner->dispatch("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

// The listener on outer still reads the target's name after the target has left the tree, so the
// dispatch must keep it alive to the end.
TEST_F(Events, AListenerMayRemoveItsOwnObjectFromTheTree) {
    handles += inner->on("ping", [&](Event&) { outer->removeChildren(); });
    listen(*outer, "b");
    Event e("ping", true);
    inner.reset();  // only the tree owns it now
    outer->childAt(0)->dispatch(e);
    EXPECT_EQ(outer->numChildren(), 0);
    EXPECT_EQ(log.size(), 1u);  // the path was fixed when the dispatch began
}

TEST_F(Events, DroppingTheHandleOrTheDispatcherEndsTheRegistration) {
    Handle h = inner->on("ping", [&](Event&) { log.push_back("x"); });
    h.reset();
    inner->dispatch("ping");
    EXPECT_TRUE(log.empty());
    Handle orphan = inner->on("ping", [&](Event&) {});
    inner->removeFromParent();
    inner.reset();
    orphan.reset();  // the dispatcher is gone: harmless
}

TEST_F(Events, DefaultActionOnlyPreventableWhenCancelable) {
    Event plain("x", false, false);
    plain.preventDefault();
    EXPECT_FALSE(plain.defaultPrevented());
    KeyEvent key(Key::Back, 0);
    key.preventDefault();
    EXPECT_TRUE(key.defaultPrevented());
}

TEST_F(Events, BackKeyLeavesTheAppUnlessPrevented) {
    t.stage().post(input::KeyPress{Key::Back, 0});
    t.frames();
    EXPECT_TRUE(t.runtime().services().app->exitRequested());
    // The request stays set until cleared; left alone, it would fail the last check even though
    // the second key press is prevented.
    t.runtime().services().app->clearExitRequest();
    handles += t.stage().on(events::KeyDown, [](Event& e) { e.preventDefault(); });
    t.stage().post(input::KeyPress{Key::Back, 0});
    t.frames();
    EXPECT_FALSE(t.runtime().services().app->exitRequested());
}

TEST_F(Events, JoinAndLeaveTheDisplayReachEveryDescendant) {
    auto branch = named("branch");
    auto leaf = std::make_shared<Shape>();
    // Joined while branch is off the stage, so leaf's counters start only when the whole branch is
    // added to outer.
    branch->addChild(leaf);
    int joined = 0, left = 0;
    handles += leaf->on(events::AddedToStage, [&](Event&) { ++joined; });
    handles += leaf->on(events::RemovedFromStage, [&](Event&) { ++left; });
    outer->addChild(branch);
    outer->removeChild(branch.get());
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(left, 1);
}
