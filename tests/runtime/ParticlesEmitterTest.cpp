/*
 * Follows particles through an emitter from birth to removal. A step turns the rate and elapsed
 * time into births, puts the newborns through the actions along with the older particles, removes
 * the dead and then tells the observers it is done. A recording observer captures that order as
 * text. Further tests cover repeatable randomness, observer handles that are released early or
 * late, and storage that stays in place once reserved.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ParticlesTestSupport.h"
#include "runtime/particles/Emitter.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

// Records what an emitter reports, to check the order of births, deaths and steps.
struct Recorder : ParticleObserver {
    std::vector<std::string> log;
    // Taken down at the moment of removal, because the particle has left the emitter's list by the
    // time a test can look.
    std::vector<double> livesAtRemoval;
    void particleAdded(Emitter&, const Particle& p) override { log.push_back("add " + std::to_string(p.id)); }
    void particleRemoved(Emitter&, const Particle& p) override {
        log.push_back("remove " + std::to_string(p.id));
        livesAtRemoval.push_back(p.life);
    }
    void stepped(Emitter&) override { log.push_back("step"); }
};

}  // namespace

TEST(ParticlesEmitter, BirthsFollowTheRateAndCarryFractions) {
    struct Case {
        double rate, elapsed;
        int steps;
        std::vector<int> countsAfterEachStep;
    };
    // Rate times elapsed is added to a remainder kept between steps. At 0.3 the sums run 0.3, 0.6,
    // 0.9, 1.2, so the fourth step bears one particle and carries 0.2. Ten additions of 0.1 fall
    // just short of 1 in floating point, yet the tenth step must still bear one, so the count has
    // to tolerate rounding.
    const Case cases[] = {
        {1, 2, 3, {2, 4, 6}},
        {0.5, 1, 4, {0, 1, 1, 2}},
        {0.3, 1, 10, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3}},
        {0.1, 1, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {0, 2, 2, {0, 0}},
        {1, 0, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        Random random(3);
        Emitter e(random);
        e.setRate(c.rate);
        // A life of 1000 outlasts each case, so the particle count equals the number of births.
        e.addInitializer<test::FixedStart>(0, 0, 1000);
        e.addAction<Age>();
        e.addAction<DieWhenLifeEnds>();
        for (int i = 0; i < c.steps; ++i) {
            e.step(c.elapsed);
            EXPECT_EQ(static_cast<int>(e.particles().size()), c.countsAfterEachStep[i])
                << "rate " << c.rate << " elapsed " << c.elapsed << " after step " << i + 1;
        }
    }
}

TEST(ParticlesEmitter, NewbornsAreSteppedInTheStepThatBearsThem) {
    Random random(3);
    Emitter e(random);
    e.setRate(1);
    e.addInitializer<test::FixedStart>(1, 0, 10);
    e.addAction<Age>();
    e.addAction<Move>();
    e.step(2);
    ASSERT_EQ(e.particles().size(), 2u);
    // Both newborns get the whole 2 units, not a share that depends on when within the step they
    // were due: life is 10 - 2 = 8 and x is 0 + 1 * 2 = 2.
    for (const Particle& p : e.particles()) {
        EXPECT_DOUBLE_EQ(p.life, 8);
        EXPECT_DOUBLE_EQ(p.age(), 2);
        EXPECT_DOUBLE_EQ(p.x, 2);
    }
    EXPECT_NE(e.particles()[0].id, e.particles()[1].id);
}

TEST(ParticlesEmitter, ParticlesDieWhenLifeRunsOutAndLifeNeverGoesNegative) {
    Random random(3);
    Emitter e(random);
    Recorder rec;
    Handle h = e.addObserver(rec);
    e.addInitializer<test::FixedStart>(0, 0, 3);
    e.addAction<Age>();
    e.addAction<DieWhenLifeEnds>();
    // emit works outside a step, which is why the log starts with a birth that has no step before
    // it.
    e.emit(1);
    e.step(2);  // life 1
    ASSERT_EQ(e.particles().size(), 1u);
    EXPECT_DOUBLE_EQ(e.particles()[0].life, 1);
    e.step(2);  // would be -1: stops at 0 and dies
    EXPECT_TRUE(e.particles().empty());
    EXPECT_EQ(rec.livesAtRemoval, std::vector<double>{0});
    // The removal is reported before the step that caused it is announced as finished.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"add 1", "step", "remove 1", "step"}));
}

TEST(ParticlesEmitter, StartsAtTheEmissionPointOfTheMomentOfBirth) {
    Random random(3);
    Emitter e(random);
    e.setRate(1);
    e.addInitializer<StartAtEmitter>();
    e.addInitializer<test::FixedStart>(0, 0, 100);
    e.setPosition(10, 20);
    e.step(1);
    // Moving the emitter affects later births only. The first particle has no velocity and no Move
    // action, so it stays at 10, 20.
    e.setPosition({-5, 7});
    e.step(1);
    ASSERT_EQ(e.particles().size(), 2u);
    EXPECT_DOUBLE_EQ(e.particles()[0].x, 10);
    EXPECT_DOUBLE_EQ(e.particles()[0].y, 20);
    EXPECT_DOUBLE_EQ(e.particles()[1].x, -5);
    EXPECT_DOUBLE_EQ(e.particles()[1].y, 7);
}

TEST(ParticlesEmitter, SameSeedRepeatsTheRunAndAnotherSeedDoesNot) {
    auto run = [](std::uint64_t seed) {
        Random random(seed);
        Emitter e(random);
        test::configureSparks(e);
        for (int i = 0; i < 40; ++i) e.step(2);
        // The lambda returns a copy of the particles, which is needed because the emitter is gone
        // once it returns.
        return e.particles();
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].id, b[i].id);
        EXPECT_EQ(a[i].symbol, b[i].symbol);
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].life, b[i].life);
        EXPECT_EQ(a[i].rotation, b[i].rotation);
    }
    // Different sizes already settle the matter, and they also keep the loop below from reading
    // past the end of c.
    bool differs = a.size() != c.size();
    for (std::size_t i = 0; !differs && i < a.size(); ++i) differs = a[i].x != c[i].x;
    EXPECT_TRUE(differs);
}

TEST(ParticlesEmitter, UsesTheRunningRuntimesRandomSourceByDefault) {
    auto run = [] {
        test::TestRuntime t;  // seeded the same every time
        // Built without a random source, the emitter draws from the running runtime, so the
        // runtime has to be declared first and be destroyed last.
        Emitter e;
        test::configureSparks(e);
        e.step(2);
        return e.particles().front().vx;
    };
    EXPECT_EQ(run(), run());
}

TEST(ParticlesEmitter, ClearRemovesEveryParticleAndTellsObservers) {
    Random random(3);
    Emitter e(random);
    Recorder rec;
    Handle h = e.addObserver(rec);
    e.addInitializer<test::FixedStart>(0, 0, 100);
    e.emit(3);
    // Clearing reports each particle as removed, even though none has reached the end of its life.
    e.clear();
    EXPECT_TRUE(e.particles().empty());
    EXPECT_EQ(rec.livesAtRemoval.size(), 3u);
}

TEST(ParticlesEmitter, ObserverHandleEndsNotificationsAndMayOutliveTheEmitter) {
    Random random(3);
    Recorder rec;
    // The handle and the recorder are declared outside the block so that both outlive the emitter,
    // which still notifies the recorder while it is being destroyed.
    Handle h;
    {
        Emitter e(random);
        e.setRate(1);
        e.addInitializer<test::FixedStart>(0, 0, 100);
        h = e.addObserver(rec);
        e.step(1);
        h.reset();
        e.step(1);
        // The second step bore another particle, but the handle had been released, so neither that
        // birth nor that step was logged.
        EXPECT_EQ(rec.log, (std::vector<std::string>{"add 1", "step"}));
        h = e.addObserver(rec);
    }
    // The emitter cleared its particles on the way out and is gone now.
    EXPECT_EQ(rec.livesAtRemoval.size(), 2u);
    // Releasing a handle whose emitter no longer exists must do nothing.
    h.reset();
}

TEST(ParticlesEmitter, AnObserverMayStopObservingDuringANotification) {
    struct Quitter : ParticleObserver {
        // The handle exists only once addObserver has returned, so the observer gets a pointer to
        // it afterwards, before the first step.
        Handle* own = nullptr;
        int steps = 0;
        void particleAdded(Emitter&, const Particle&) override {}
        void particleRemoved(Emitter&, const Particle&) override {}
        void stepped(Emitter&) override {
            ++steps;
            // This removes the observer while the emitter is still going through its list. The
            // recorder registered after it must not be skipped in that same step.
            own->reset();
        }
    };
    Random random(3);
    Emitter e(random);
    Quitter q;
    Recorder rec;
    Handle hq = e.addObserver(q);
    Handle hr = e.addObserver(rec);
    q.own = &hq;
    e.step(1);
    e.step(1);
    EXPECT_EQ(q.steps, 1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"step", "step"}));
}

TEST(ParticlesEmitter, SteadyRunningAfterReservingDoesNotReallocate) {
    Random random(3);
    Emitter e(random);
    test::configureSparks(e);
    // The reserved 64 must cover the most particles alive at once, or growth would move the
    // storage and change the address compared below.
    e.reserve(64);
    const Particle* before = e.particles().data();
    for (int i = 0; i < 200; ++i) e.step(2);
    EXPECT_EQ(e.particles().data(), before);
}
