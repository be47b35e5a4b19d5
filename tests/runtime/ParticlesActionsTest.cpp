/*
 * Runs particle actions on a single particle with known start values and compares the result with
 * hand-worked numbers. An emitter applies its initializers at birth and its actions, in the order
 * they were added, on each step, so the order of the addAction calls is part of what is tested.
 * The fade curves are also called directly on hand-made particles, with no emitter involved.
 */
#include <gtest/gtest.h>

#include "ParticlesTestSupport.h"

using namespace rt;

namespace {

// One particle with fixed start values, put through the given actions.
struct OneParticle {
    Random random{3};
    Emitter emitter{random};
    OneParticle(double vx, double vy, double life) {
        emitter.addInitializer<StartAtEmitter>();
        emitter.addInitializer<test::FixedStart>(vx, vy, life);
    }
    // The returned reference points into the emitter's own storage, so it shows later steps too,
    // for as long as the particle stays alive and in place.
    const Particle& born() {
        emitter.emit(1);
        return emitter.particles().front();
    }
};

}  // namespace

TEST(ParticlesActions, GravityThenMovementOverOneStep) {
    OneParticle one(3, -4, 100);
    one.emitter.setPosition(100, 200);
    // Accelerate has to come before Move. The other way round, the first step would move by the
    // old velocity and end at y = 200 - 4 * 2 = 192.
    one.emitter.addAction<Accelerate>(0, 0.1);
    one.emitter.addAction<Move>();
    one.born();
    one.emitter.step(2);
    const Particle& p = one.emitter.particles().front();
    EXPECT_DOUBLE_EQ(p.vx, 3);
    EXPECT_DOUBLE_EQ(p.vy, -3.8);  // -4 + 0.1 * 2, pulled down
    EXPECT_DOUBLE_EQ(p.x, 106);    // 100 + 3 * 2
    EXPECT_DOUBLE_EQ(p.y, 192.4);  // 200 - 3.8 * 2: the new velocity moves it
    one.emitter.step(2);
    EXPECT_DOUBLE_EQ(p.vy, -3.6);
    EXPECT_DOUBLE_EQ(p.y, 185.2);
}

TEST(ParticlesActions, OrientationFacesTheVelocityPlusTheOffset) {
    struct Case {
        double vx, vy, degrees;
    };
    // The angle is that of the velocity in degrees plus 90, and it is not wrapped: (-1, 0) gives
    // 180 + 90 = 270, while (-2, -2) gives -135 + 90 = -45 and not 315.
    const Case cases[] = {
        {1, 0, 90}, {0, 1, 180}, {-1, 0, 270}, {0, -1, 0}, {1, 1, 135}, {-2, -2, -45}, {3, -3, 45},
    };
    for (const Case& c : cases) {
        OneParticle one(c.vx, c.vy, 100);
        one.emitter.addAction<OrientToVelocity>(90);
        one.born();
        one.emitter.step(1);
        EXPECT_NEAR(one.emitter.particles().front().rotation, c.degrees, 1e-9) << c.vx << "," << c.vy;
    }
}

TEST(ParticlesActions, ParticleAtRestKeepsItsRotation) {
    OneParticle one(0, 0, 100);
    one.emitter.addAction<OrientToVelocity>(90);
    one.born();
    one.emitter.step(1);
    // Without a velocity there is no direction to face. Adding the offset to a zero angle would
    // turn the particle to 90, so the action must leave it alone.
    EXPECT_EQ(one.emitter.particles().front().rotation, 0);
}

TEST(ParticlesActions, FadeInOutAtChosenAges) {
    // The first number is the age by which the rise is complete, the second the remaining life at
    // which the fall begins. With 35 at the start and 25 left the age is 10, so scale is 10 / 15
    // and alpha 10 / 10.
    const FadeInOut scale{15, 30}, alpha{10, 10};
    struct Case {
        double startLife, life, scale, alpha;
    };
    const Case cases[] = {
        {35, 35, 0, 0},           // just born
        {35, 31, 4.0 / 15, 0.4},  // rising
        {35, 25, 10.0 / 15, 1},   // alpha has risen; the scale is still rising
        {35, 20, 20.0 / 30, 1},   // risen, and already within the last 30 units
        {50, 35, 1, 1},           // the plateau of a long life
        {35, 6, 6.0 / 30, 0.6},   // falling
        {15, 5, 10.0 / 15, 0.5},  // a short life: the rise wins while it lasts
        {35, 0, 0, 0},            // dead
    };
    for (const Case& c : cases) {
        Particle p;
        p.startLife = c.startLife;
        p.life = c.life;
        EXPECT_NEAR(scale(p), c.scale, 1e-12) << "start " << c.startLife << " left " << c.life;
        EXPECT_NEAR(alpha(p), c.alpha, 1e-12) << "start " << c.startLife << " left " << c.life;
    }
    Particle p;
    p.startLife = 10;
    p.life = 4;
    // With no rise and no fall the curve is 1 throughout, and neither zero length may end up as a
    // divisor.
    EXPECT_EQ((FadeInOut{0, 0}(p)), 1);
}

TEST(ParticlesActions, CurvesReadTheAgeAfterAgeingInTheSameStep) {
    OneParticle one(0, 0, 35);
    one.emitter.addAction<Age>();
    one.emitter.addAction<ScaleByCurve>(FadeInOut{15, 30});
    one.emitter.addAction<AlphaByCurve>(FadeInOut{10, 10});
    one.born();
    one.emitter.step(2);
    // Age runs first and takes life from 35 to 33, so both curves see an age of 2. Had they run
    // before it, both would give 0.
    EXPECT_DOUBLE_EQ(one.emitter.particles().front().scale, 2.0 / 15);
    EXPECT_DOUBLE_EQ(one.emitter.particles().front().alpha, 0.2);
    // Added last, this curve runs after the first ScaleByCurve and overwrites its result. Two
    // steps of 2 leave a life of 31.
    one.emitter.addAction<ScaleByCurve>([](const Particle& p) { return p.life; });
    one.emitter.step(2);
    EXPECT_DOUBLE_EQ(one.emitter.particles().front().scale, 31);
}
