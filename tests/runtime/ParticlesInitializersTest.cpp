/*
 * Checks the random choices made at a particle's birth: velocity from a ring or a sector of one, a
 * symbol picked by weight, and a life within a range. Most tests draw thousands of samples from a
 * fixed seed and compare extremes, shares or means with what the distribution predicts, within
 * margins. The weighted choice is also called directly with chosen numbers, since random draws
 * would hardly ever land on its exact boundaries.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ParticlesTestSupport.h"

using namespace rt;

TEST(ParticlesInitializers, RingVelocityStaysWithinItsRadiiAndCoversTheCircle) {
    Random random(11);
    Emitter e(random);
    e.addInitializer<VelocityFromZone>(RingSectorZone{5, 15, 0, 2 * std::numbers::pi});
    // The share per sector is an integer division, 20000 / 36 = 555, and the margin of a quarter
    // allows about 139 either way.
    constexpr int draws = 20000, sectors = 36;
    std::array<int, sectors> perSector{};
    int slowerThanMiddle = 0;
    // Both start outside the possible speeds, so the first particle replaces them.
    double slowest = 100, fastest = 0;
    e.reserve(draws);
    e.emit(draws);
    for (const Particle& p : e.particles()) {
        const double speed = std::hypot(p.vx, p.vy);
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
        if (speed < 10) ++slowerThanMiddle;
        double angle = std::atan2(p.vy, p.vx);
        // atan2 gives angles from -pi to pi; the negative half is moved up so that sector numbers
        // run from 0 around the full turn.
        if (angle < 0) angle += 2 * std::numbers::pi;
        // A tiny negative angle can round to exactly a full turn when shifted, which would give
        // index 36; the min keeps it in the last sector.
        ++perSector[std::min(sectors - 1, static_cast<int>(angle / (2 * std::numbers::pi) * sectors))];
    }
    EXPECT_GE(slowest, 5 - 1e-9);
    EXPECT_LT(fastest, 15);
    EXPECT_LT(slowest, 5.1);
    EXPECT_GT(fastest, 14.9);
    // Every 10 degrees of the turn get their share, within a generous margin.
    for (int n : perSector) EXPECT_NEAR(n, draws / sectors, draws / sectors * 0.25);
    // speed = 5 + 10 sqrt(u) is below 10 exactly when u < 1/4.
    EXPECT_NEAR(slowerThanMiddle / double(draws), 0.25, 0.02);
}

TEST(ParticlesInitializers, RingSectorKeepsToItsAngles) {
    Random random(11);
    const RingSectorZone quarter{0, 1, 0, std::numbers::pi / 2};  // right and down
    for (int i = 0; i < 2000; ++i) {
        const Point v = quarter.sample(random);
        EXPECT_GE(v.x, 0);
        EXPECT_GE(v.y, 0);
        EXPECT_LE(std::hypot(v.x, v.y), 1);
    }
}

TEST(ParticlesInitializers, WeightedSymbolChoosesInProportion) {
    Random random(5);
    Emitter e(random);
    e.addInitializer<WeightedSymbol>(std::vector<WeightedSymbol::Choice>{{"A", 3}, {"B", 3}});
    constexpr int draws = 10000;
    e.emit(draws);
    int a = 0;
    for (const Particle& p : e.particles()) {
        ASSERT_TRUE(p.symbol == "A" || p.symbol == "B") << p.symbol;
        a += p.symbol == "A";
    }
    // For 10000 even draws the standard deviation of the share is 0.005, so the margin is six
    // times that.
    EXPECT_NEAR(a / double(draws), 0.5, 0.03);
}

TEST(ParticlesInitializers, WeightedSymbolDrawBoundaries) {
    // A draw u from 0 up to but not including 1 is scaled by the total weight and matched against
    // running sums. Here 0.5 * 6 = 3 has used up A's share, so B is picked. In the uneven choice
    // 0.25 * 4 = 1 passes A, and B adds nothing, so C is picked.
    const WeightedSymbol even({{"A", 3}, {"B", 3}});
    const WeightedSymbol onlyFirst({{"A", 1}, {"B", 0}});
    // With a zero weight in front, even a draw of exactly 0 has to skip A.
    const WeightedSymbol onlySecond({{"A", 0}, {"B", 1}});
    const WeightedSymbol uneven({{"A", 1}, {"B", 0}, {"C", 3}});
    struct Case {
        const WeightedSymbol& choice;
        double u;
        const char* symbol;
    };
    const Case cases[] = {
        {even, 0, "A"},        {even, 0.4999, "A"},       {even, 0.5, "B"},       {even, 0.99999, "B"},
        {onlyFirst, 0, "A"},   {onlyFirst, 0.99999, "A"}, {onlySecond, 0, "B"},   {onlySecond, 0.99999, "B"},
        {uneven, 0.2499, "A"}, {uneven, 0.25, "C"},       {uneven, 0.99999, "C"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.choice.pick(c.u), c.symbol) << "u " << c.u;
}

TEST(ParticlesInitializers, WeightedSymbolRefusesChoicesThatCannotBePicked) {
    using Choices = std::vector<WeightedSymbol::Choice>;
    EXPECT_THROW(WeightedSymbol(Choices{}), std::invalid_argument);
    EXPECT_THROW(WeightedSymbol(Choices{{"A", 0}, {"B", 0}}), std::invalid_argument);
    // These weights add up to 1, so checking the total alone would let them through; a negative
    // weight is refused in itself.
    EXPECT_THROW(WeightedSymbol(Choices{{"A", -1}, {"B", 2}}), std::invalid_argument);
}

TEST(ParticlesInitializers, LifeIsUniformWithinItsRange) {
    Random random(9);
    Emitter e(random);
    e.addInitializer<UniformLife>(15, 35);
    constexpr int draws = 5000;
    e.emit(draws);
    double shortest = 100, longest = 0, sum = 0;
    for (const Particle& p : e.particles()) {
        // Nothing has aged the particles yet, so the life left equals the life they started with.
        EXPECT_EQ(p.startLife, p.life);
        shortest = std::min(shortest, p.life);
        longest = std::max(longest, p.life);
        sum += p.life;
    }
    // The range includes 15 and excludes 35. About 25 of the 5000 draws should fall within 0.1 of
    // either end, so both ends are sure to be approached, and the mean is (15 + 35) / 2.
    EXPECT_GE(shortest, 15);
    EXPECT_LT(longest, 35);
    EXPECT_LT(shortest, 15.1);
    EXPECT_GT(longest, 34.9);
    EXPECT_NEAR(sum / draws, 25, 0.5);
}
