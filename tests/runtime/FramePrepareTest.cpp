#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>

#include "RenderTestPixels.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Services.h"
#include "runtime/render/FrameRenderer.h"

using namespace rt;

namespace {

std::shared_ptr<Shape> disc(double x, double y, std::uint32_t colour) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour).drawCircle(0, 0, 30).endFill();
    s->setPosition(x, y);
    return s;
}

// A screen as the game makes one: still scenery, and a playing clip above it.
struct NewScreen {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 300);
    std::shared_ptr<Container> screen = std::make_shared<Container>();
    std::shared_ptr<Clip> sparkle = std::make_shared<Clip>(4);
    NewScreen() {
        stage->setDeviceSize(300, 450);
        for (int i = 0; i < 6; ++i) screen->addChild(disc(30 + 25 * i, 60 + 30 * i, 0x3366CC + 0x110000 * i));
        sparkle->addChild(disc(100, 250, 0xFFCC00));
        sparkle->play();
        screen->addChild(sparkle);
        stage->addChild(screen);
    }
};

}  // namespace

TEST(FramePrepare, APreparedScreenIsPicturedAtItsFirstFrameAndLooksTheSame) {
    NewScreen plain, prepared;
    FrameRenderer usual, early;
    early.prepare(prepared.screen);
    ASSERT_TRUE(usual.render(*plain.stage));
    ASSERT_TRUE(early.render(*prepared.stage));
    EXPECT_EQ(usual.cache().pictures(), 0u) << "unprepared, the first frame is drawn from the vectors";
    EXPECT_GT(early.cache().pictures(), 0u) << "prepared, the still scenery is one picture at once";
    EXPECT_LE(pixels::largestDifference(usual.surface(), early.surface()), 2);

    // The playing clip is kept out of the pictures while it is new, so the scenery's
    // picture is not made again when the clip starts moving.
    std::size_t made = early.cache().pictures();
    for (int frame = 0; frame < 3; ++frame) {
        prepared.sparkle->setX(prepared.sparkle->x() + (frame > 0 ? 3 : 0));
        plain.sparkle->setX(plain.sparkle->x() + (frame > 0 ? 3 : 0));
        early.render(*prepared.stage);
        usual.render(*plain.stage);
        EXPECT_LE(early.cache().pictures(), made) << frame;
    }
    // At rest, what moved is drawn exactly again.
    early.render(*prepared.stage);
    usual.render(*plain.stage);
    EXPECT_LE(pixels::largestDifference(usual.surface(), early.surface()), 2);
}

TEST(FramePrepare, WhatIsKeptApartNeverTakesItsNeighboursPicturesWithIt) {
    // Still scenery between something that moves every frame (fireflies) and a bar
    // on top that changes now and then (a tap scales a button).
    NewScreen plain, apart;
    auto barOf = [](NewScreen& s) {
        s.screen->setChildIndex(s.sparkle.get(), 0);
        auto bar = std::make_shared<Container>();
        bar->addChild(disc(40, 40, 0x884488));
        s.screen->addChild(bar);
        return bar;
    };
    auto plainBar = barOf(plain), apartBar = barOf(apart);
    FrameRenderer usual, kept;
    kept.keepApart(apartBar);
    int frame = 0;
    auto settle = [&] {
        for (int i = 0; i < 3; ++i, ++frame) {
            plain.sparkle->setX(frame % 7), apart.sparkle->setX(frame % 7);
            usual.render(*plain.stage), kept.render(*apart.stage);
        }
    };
    settle();
    EXPECT_GT(kept.cache().pictures(), usual.cache().pictures()) << "the bar is not a part of the scenery's picture";
    auto keptPictures = kept.cache().pictures(), usualPictures = usual.cache().pictures();
    for (double scale : {0.9, 1.0, 0.9}) {
        plainBar->setScale(scale), apartBar->setScale(scale);
        settle();
    }
    EXPECT_EQ(kept.cache().pictures(), keptPictures) << "the scenery keeps its picture through every tap";
    EXPECT_EQ(usual.cache().pictures(), usualPictures);
    plain.sparkle->setX(0), apart.sparkle->setX(0);
    usual.render(*plain.stage), kept.render(*apart.stage);
    usual.render(*plain.stage), kept.render(*apart.stage);
    EXPECT_LE(pixels::largestDifference(usual.surface(), kept.surface()), 2);
}

TEST(FramePrepare, WhatIsAskedApartDuringUndrawnStepsStillReachesTheDrawing) {
    // A screen built in steps that are not drawn (behind a minimised window, or before
    // a timed run begins) keeps its pieces apart once drawing starts; a screen to
    // prepare is only for the frame right after its step.
    RuntimeConfig config;
    Runtime runtime(config, Services::headless("org.glimmerglade.tests"));
    auto bar = std::make_shared<Container>();
    auto screen = std::make_shared<Container>();
    runtime.drawApart(bar);
    runtime.prepareDrawing(screen);
    runtime.step();
    runtime.step();
    EXPECT_TRUE(runtime.takeDrawingsToPrepare().empty());
    auto apart = runtime.takeDrawnApart();
    ASSERT_EQ(apart.size(), 1u);
    EXPECT_EQ(apart[0].lock(), bar);
    EXPECT_TRUE(runtime.takeDrawnApart().empty()) << "taken once";
    // Gone before anything drew: nothing is kept of it.
    auto gone = std::make_shared<Container>();
    runtime.drawApart(gone);
    gone.reset();
    runtime.drawApart(bar);
    EXPECT_EQ(runtime.takeDrawnApart().size(), 1u);
}

TEST(FramePrepare, ABigPlayingPieceWaitsForASecondLook) {
    // A cover opening over the new screen: a playing clip whose screen-sized ring is
    // drawn anew every frame. Pictured from the recording, it would cost the first
    // frame a whole screen of pixels that the next frame throws away.
    NewScreen plain, prepared;
    auto coverOf = [](NewScreen& s) {
        auto cover = std::make_shared<Clip>(4);
        auto ring = std::make_shared<Shape>();
        ring->graphics().beginFill(0x8E6FE0, 0.6).drawRect(0, 0, 200, 300).drawCircle(100, 150, 40).endFill();
        cover->addChild(ring);
        cover->play();
        s.screen->addChild(cover);
    };
    coverOf(plain), coverOf(prepared);
    FrameRenderer usual, early;
    early.prepare(prepared.screen);
    usual.render(*plain.stage);
    early.render(*prepared.stage);
    EXPECT_GT(early.cache().pictures(), 0u) << "the still scenery is pictured at once";
    EXPECT_LT(early.cache().bytes(), std::size_t(300 * 450 * 4)) << "the ring is drawn, not pictured";
    EXPECT_LE(pixels::largestDifference(usual.surface(), early.surface()), 2);
}

TEST(FramePrepare, AHiddenPanelIsPicturedAheadAndShowsWithoutNewPictures) {
    // A panel that waits hidden over a scene that keeps moving (a game under way),
    // and comes up all at once; one renderer is told of it ahead, the other not.
    struct Scene : NewScreen {
        std::shared_ptr<Container> panel = std::make_shared<Container>();
        Scene() {
            for (int i = 0; i < 4; ++i) panel->addChild(disc(60 + 30 * i, 120 + 20 * i, 0xCC6699 + 0x001100 * i));
            panel->setVisible(false);
            stage->addChild(panel);
        }
    };
    Scene plain, waiting;
    FrameRenderer usual, ahead;
    ahead.prepare(waiting.panel);
    auto frame = [&](int i) {
        plain.sparkle->setX(2 * (i % 5)), waiting.sparkle->setX(2 * (i % 5));
        usual.render(*plain.stage), ahead.render(*waiting.stage);
    };
    for (int i = 0; i < 6; ++i) frame(i);
    EXPECT_GT(ahead.cache().pictures(), usual.cache().pictures()) << "the hidden panel has pictures already";
    // Kept while it waits, far longer than unused pictures are.
    for (int i = 6; i < 90; ++i) frame(i);
    plain.panel->setVisible(true), waiting.panel->setVisible(true);
    for (int i = 90; i < 92; ++i) {
        frame(i);
        EXPECT_EQ(ahead.cache().madePixels(), 0u) << "told, it is blitted from its pictures at once " << i;
        EXPECT_LE(pixels::largestDifference(usual.surface(), ahead.surface()), 2);
    }
    EXPECT_GT(usual.cache().madePixels(), 0u) << "untold, it is drawn from its vectors, then pictured";
}
