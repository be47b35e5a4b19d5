// The sparkle burst, frame by frame: how many stars it makes and where, how it
// restarts, how it ends and that it never keeps a press from what lies beneath.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "art/SparkleArt.h"
#include "com/particleEffect/EffectClasses.h"
#include "com/particleEffect/SparkleBurst.h"
#include "com/particleEffect/StarOn.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/particles/ParticleObserver.h"
#include "support/TestRuntime.h"

namespace {

using game::StarOn;

// Where and when every particle of an emitter was born, and when it went.
struct BirthLog : rt::ParticleObserver {
    struct Birth {
        std::uint64_t frame;
        double x, y;
    };
    std::vector<Birth> births;
    std::vector<std::uint64_t> deaths;  // frames lived, one per removed particle
    // Keyed by particle id, so that a removal can be matched with its birth and turned into a
    // number of frames lived.
    std::map<std::uint64_t, std::uint64_t> birthFrame;

    void particleAdded(rt::Emitter&, const rt::Particle& p) override {
        // The position is copied at birth because the particle moves on afterwards; bornAt relies
        // on these being starting points.
        births.push_back({rt::Runtime::current().frameNumber(), p.x, p.y});
        birthFrame[p.id] = rt::Runtime::current().frameNumber();
    }
    void particleRemoved(rt::Emitter&, const rt::Particle& p) override {
        deaths.push_back(rt::Runtime::current().frameNumber() - birthFrame[p.id]);
    }
    void stepped(rt::Emitter&) override {}

    int bornIn(std::uint64_t frame) const {
        int n = 0;
        for (const auto& b : births) n += b.frame == frame;
        return n;
    }
    int bornAt(double x, double y) const {
        int n = 0;
        // Exact comparison of doubles works here because a burst cuts its point to whole numbers
        // before emitting.
        for (const auto& b : births) n += b.x == x && b.y == y;
        return n;
    }
};

class SparkleBurstTest : public ::testing::Test {
protected:
    // The artwork and the effect classes must be in the library before burst() can create a
    // "StarOn" by name. The runtime member t is declared first, so it exists before this body uses
    // it.
    SparkleBurstTest() {
        art::registerSparkleArt(rt::library());
        game::registerEffectClasses(rt::library());
        screen = std::make_shared<rt::Clip>();
        t.stage().addChild(screen);
    }

    // A burst on the screen, with its births logged from the first frame.
    std::shared_ptr<StarOn> burst() {
        auto b = rt::library().create<StarOn>("StarOn");
        screen->addChild(b);
        // The observer is attached before any frame runs, so no birth is missed. A further call
        // replaces the handle, and since the handle is declared after the log, it is destroyed
        // before the log is.
        watching = b->emitter->addObserver(log);
        return b;
    }
    // The frame that the next step will run.
    std::uint64_t nextFrame() const { return rt::Runtime::current().frameNumber() + 1; }

    test::TestRuntime t;
    std::shared_ptr<rt::Clip> screen;
    BirthLog log;
    rt::Handle watching;
};

// StopEmit does not end the burst at once but starts a count of 30 frames. Two stars are born in
// each of them, 60 in all: the 20 of the first ten frames appear at the given point and the other
// 40 at OutOfSight. The done callback comes in frame 30, while the last stars are still living.
TEST_F(SparkleBurstTest, ABurstShowsTwentyStarsAtItsPointAndFortyOutOfSight) {
    auto b = burst();
    EXPECT_EQ(b->name(), "StarOn");
    b->StartEmit(200, 300);
    b->StopEmit();
    const auto first = nextFrame();
    int done = 0;
    b->whenDone([&] { ++done; });
    for (int frame = 1; frame <= 40; ++frame) {
        t.frames();
        EXPECT_EQ(log.bornIn(first + frame - 1), frame <= 30 ? 2 : 0) << "frame " << frame;
        // The count stays at 30 once the burst has ended.
        EXPECT_EQ(b->_emitting_time, std::min(frame, 30)) << "frame " << frame;
        // Every living particle is shown, and nothing else is in the clip.
        EXPECT_EQ(static_cast<std::size_t>(b->numChildren()), b->emitter->particles().size()) << "frame " << frame;
        EXPECT_EQ(done, frame >= 30 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(log.births.size(), 60u);
    EXPECT_EQ(log.bornAt(200, 300), 20);
    EXPECT_EQ(log.bornAt(StarOn::OutOfSight, StarOn::OutOfSight), 40);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_LT(log.births[i].frame, first + 10) << "visible ones come first";
    // Lives of 15 to 35 time units at 2 a frame: no star stays past its 18th frame.
    ASSERT_FALSE(log.deaths.empty());
    for (auto lived : log.deaths) EXPECT_LE(lived, 18u);
    EXPECT_FALSE(b->running());
    EXPECT_FALSE(b->counting());
}

TEST_F(SparkleBurstTest, EveryStarWearsItsParticlesLookEachFrame) {
    auto b = burst();
    // There is no StopEmit here, so no count runs and the point does not jump out of sight after
    // ten frames. The check further down that all births have x = 360 depends on this.
    b->StartEmit(360, 640);
    int bat1 = 0, bat2 = 0;
    for (int frame = 0; frame < 12; ++frame) {
        t.frames();
        for (const auto& p : b->emitter->particles()) {
            EXPECT_TRUE(p.symbol == "bat1" || p.symbol == "bat2") << p.symbol;
            const double age = p.age();
            // A star grows over its first 15 time units and shrinks with its last 30, and age is
            // tested first where both apply. At age 6 the scale is 6/15 = 0.4 and alpha 6/10 =
            // 0.6. At age 16 with 12 units left the scale is 12/30 = 0.4 while alpha is still 1.
            const double scale = age < 15 ? age / 15 : p.life < 30 ? p.life / 30 : 1;
            const double alpha = age < 10 ? age / 10 : p.life < 10 ? p.life / 10 : 1;
            EXPECT_DOUBLE_EQ(p.scale, scale);
            EXPECT_DOUBLE_EQ(p.alpha, alpha);
            // The extra 90 degrees turn the star's upright side into its direction of flight:
            // moving right gives 90, and moving straight down gives 180.
            EXPECT_NEAR(p.rotation, std::atan2(p.vy, p.vx) * 180 / M_PI + 90, 1e-9);
        }
    }
    for (const auto& p : b->emitter->particles()) (p.symbol == "bat1" ? bat1 : bat2)++;
    // 24 stars drawn 50:50 from a fixed seed; both kinds show.
    EXPECT_GT(bat1, 0);
    EXPECT_GT(bat2, 0);
    // Speeds of 5 to 15 per time unit, and gravity pulling down by 0.1 per unit.
    for (const auto& b0 : log.births) EXPECT_EQ(b0.x, 360);
    for (const auto& p : b->emitter->particles()) {
        // Gravity has added 0.1 per time unit, so taking it off again gives the launch speed. At
        // age 10 that is 1 unit of vy; vx is unaffected.
        const double startVy = p.vy - 0.1 * p.age();
        const double speed = std::hypot(p.vx, startVy);
        EXPECT_GE(speed, 5 - 1e-9);
        EXPECT_LT(speed, 15 + 1e-9);
    }
    for (int i = 0; i < b->numChildren(); ++i) EXPECT_LE(b->childAt(i)->alpha(), 1);
}

TEST_F(SparkleBurstTest, APointWithFractionsIsCutTowardZero) {
    struct Case {
        double x, y, cutX, cutY;
    };
    // Negative values tell cutting from rounding down: -50.9 must become -50, not -51, and -0.5
    // must become 0.
    for (const Case& c : {Case{100.7, 200.2, 100, 200}, Case{-50.9, -0.5, -50, 0}, Case{12.0, -7.99, 12, -7}}) {
        auto b = burst();
        b->StartEmit(c.x, c.y);
        EXPECT_EQ(b->myX, c.cutX);
        EXPECT_EQ(b->myY, c.cutY);
        EXPECT_EQ(b->emitter->point().x, c.cutX);
        EXPECT_EQ(b->emitter->point().y, c.cutY);
        // Births of the previous case are dropped, so the 2 expected below belong to this burst's
        // first frame alone.
        log.births.clear();
        t.frames();
        EXPECT_EQ(log.bornAt(c.cutX, c.cutY), 2) << c.x << "," << c.y;
        // The old burst is halted and taken off the screen before the next case adds its own.
        b->megaStopEmit();
        b->removeFromParent();
    }
}

TEST_F(SparkleBurstTest, StartingAgainMovesThePointAndRestartsTheCountWithOneRun) {
    auto b = burst();
    b->StartEmit(100, 100);
    b->StopEmit();
    t.frames(5);
    // StopEmit is not called again, yet the burst still ends: the count begun earlier goes back to
    // 0 and runs its full 30 frames from here. The five frames before gave 5 x 2 = 10 stars at the
    // old point; the new point gets its own 20 before the rest go out of sight.
    b->StartEmit(500, 900);
    EXPECT_EQ(b->_emitting_time, 0);
    int doneAt = 0;
    b->whenDone([&] { doneAt = static_cast<int>(rt::Runtime::current().frameNumber()); });
    const auto restart = nextFrame();
    t.frames(40);
    // Still two a frame, not four: the second start added no second run.
    for (std::uint64_t f = restart; f < restart + 30; ++f) EXPECT_EQ(log.bornIn(f), 2) << f;
    EXPECT_EQ(log.bornIn(restart + 30), 0);
    EXPECT_EQ(log.bornAt(100, 100), 10);
    EXPECT_EQ(log.bornAt(500, 900), 20);
    // The restart frame itself is the first of the thirty, so the last one is restart + 29.
    EXPECT_EQ(doneAt, static_cast<int>(restart) + 29);
}

TEST_F(SparkleBurstTest, StoppingWithoutStartingMakesNothingAndEndsAfterThirtyFrames) {
    auto b = burst();
    int done = 0;
    b->whenDone([&] { ++done; });
    b->StopEmit();
    // The count runs without any emitting. After 29 frames it is still going, and the thirtieth
    // ends it and calls back exactly once.
    t.frames(29);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(b->counting());
    t.frames();
    EXPECT_EQ(done, 1);
    t.frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.births.empty());
    EXPECT_EQ(b->numChildren(), 0);
}

TEST_F(SparkleBurstTest, AMegaStopFreezesTheStarsWhereTheyAre) {
    auto b = burst();
    b->StartEmit(360, 640);
    b->StopEmit();
    t.frames(4);
    b->megaStopEmit();
    ASSERT_EQ(b->numChildren(), 8);
    std::vector<std::pair<double, double>> before;
    for (int i = 0; i < b->numChildren(); ++i) before.push_back({b->childAt(i)->x(), b->childAt(i)->y()});
    // Forty frames is more than twice the longest life of a star, 18 frames, so a star that still
    // aged would be gone by now.
    t.frames(40);
    ASSERT_EQ(b->numChildren(), 8);
    for (int i = 0; i < b->numChildren(); ++i) {
        EXPECT_EQ(b->childAt(i)->x(), before[i].first);
        EXPECT_EQ(b->childAt(i)->y(), before[i].second);
    }
    EXPECT_EQ(log.births.size(), 8u);
}

TEST_F(SparkleBurstTest, TheHelperPutsABurstOnTopThatLetsPressesThroughAndClearsItselfAway) {
    auto button = std::make_shared<rt::Clip>();
    button->setName("pieceBtn");
    auto face = std::make_shared<rt::Shape>();
    face->graphics().beginFill(0xFF8FB8).drawCircle(360, 640, 80).endFill();
    button->addChild(face);
    screen->addChild(button);
    int presses = 0;
    auto pressed = button->on(rt::events::PointerDown, [&](rt::Event&) { ++presses; });

    auto first = game::addSparkleBurst(*screen, 360.6, 640.4);
    EXPECT_EQ(first->name(), "StarOn");
    EXPECT_EQ(screen->childAt(screen->numChildren() - 1), first) << "bursts lie above the screen";
    // The clip itself stays at the origin; the requested point goes to the emitter, cut from 360.6
    // to 360.
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(first->myX, 360);
    t.frames(3);
    ASSERT_GT(first->numChildren(), 0);
    t.tap(360, 640);
    EXPECT_EQ(presses, 1) << "the stars over the button never take its press";

    // Bursts one after another never pile up on the screen.
    std::weak_ptr<StarOn> gone = first;
    // The test gives up its own reference, so the weak pointer can only expire if the burst has
    // really been let go elsewhere too.
    first.reset();
    for (int i = 0; i < 5; ++i) {
        game::addSparkleBurst(*screen, 100 + 100 * i, 400);
        t.frames(7);
    }
    // The last burst is already 7 frames old, so 30 more take it past the end of its count.
    t.frames(30);
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(screen->childByName("StarOn"));
    // The one child left is the button.
    EXPECT_EQ(screen->numChildren(), 1);
}

}  // namespace
