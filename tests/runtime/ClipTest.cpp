#include <gtest/gtest.h>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

using namespace rt;

class Clips : public ::testing::Test {
protected:
    test::TestRuntime t;
    std::shared_ptr<Clip> clip = std::make_shared<Clip>(10);
    void SetUp() override { t.stage().addChild(clip); }
};

TEST_F(Clips, PlaysByItselfAndWrapsFromTheLastFrame) {
    t.frames(1);  // a new clip shows frame 1 first
    EXPECT_EQ(clip->currentFrame(), 1);
    t.frames(9);
    EXPECT_EQ(clip->currentFrame(), 10);
    t.frames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(Clips, FrameActionsStopJumpAndDispatch) {
    int closed = 0;
    clip->addLabel("close", 3);
    clip->stopAt(6);
    clip->dispatchAt(6, "closed");
    Handle h = clip->on("closed", [&](Event&) { ++closed; });
    clip->gotoAndPlay("close");
    t.frames(10);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(clip->currentLabel(), "close");
    EXPECT_THROW(clip->gotoAndStop("nowhere"), std::invalid_argument);
}

TEST_F(Clips, AStopOnFrameOneHoldsANewClipAtRest) {
    clip->stopAt(1);
    t.frames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay(2);
    t.frames(8);
    EXPECT_EQ(clip->currentFrame(), 10);
    t.frames(1);  // wraps to 1, whose action stops it
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Clips, ContentExistsOnItsFramesOnlyAtItsAuthoredDepth) {
    auto back = std::make_shared<Shape>(), middle = std::make_shared<Shape>(), front = std::make_shared<Shape>();
    back->setName("back"), middle->setName("middle"), front->setName("front");
    clip->addFrameChild(back, 1, 10);
    clip->addFrameChild(middle, 2, 3);
    clip->addFrameChild(front, 1, 10);
    clip->stop();
    EXPECT_EQ(clip->childByName("middle"), nullptr);
    clip->gotoAndStop(2);
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->childAt(1)->name(), "middle");
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->childByName("middle"), nullptr);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
}

// Clips go on with their frames in the order the tree shows them. One that an earlier
// clip's action takes off the stage in a frame stays where it was, however deep it lay,
// and so does one inside a holder taken off; the others go on.
TEST_F(Clips, AClipTakenOffTheStageByAnotherClipsActionStopsThere) {
    auto holder = std::make_shared<Container>();
    auto deep = std::make_shared<Clip>(10), near = std::make_shared<Clip>(10), stays = std::make_shared<Clip>(10);
    holder->addChild(deep);
    t.stage().addChild(holder);
    t.stage().addChild(near);
    t.stage().addChild(stays);
    t.frames(3);
    ASSERT_EQ(near->currentFrame(), 3);
    clip->addFrameAction(5, [&](Clip&) {
        t.stage().removeChild(holder.get());
        t.stage().removeChild(near.get());
    });
    t.frames(2);  // the clip reaches frame 5 in the second
    EXPECT_EQ(deep->currentFrame(), 4);
    EXPECT_EQ(near->currentFrame(), 4);
    EXPECT_EQ(stays->currentFrame(), 5);
}
