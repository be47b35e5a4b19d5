/*
 * Holds the collision geometry to tables of worked cases, first for two segments and then for a
 * segment and a circle. In both tables an empty optional means that no such point is expected. The
 * tests therefore assert that result and row agree on whether a point exists before they compare
 * coordinates, which also guards the dereferencing. Plain tests beside the tables cover lines
 * without ends and the default radius.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Physics/physics_collision.h"

using game::physics_collision;
using rt::Point;

namespace {

struct SegmentCase {
    const char* what;
    // In the platform rows a to b is the movement and c to d the edge it may meet.
    Point a, b, c, d;
    std::optional<Point> crossing;
};

const SegmentCase SegmentCases[] = {
    {"crossing in the middle", {0, 0}, {10, 10}, {0, 10}, {10, 0}, Point{5, 5}},
    {"a fall through a platform's edge", {50, 90}, {50, 110}, {0, 100}, {120, 100}, Point{50, 100}},
    {"touching at the end of the movement", {50, 90}, {50, 100}, {0, 100}, {120, 100}, Point{50, 100}},
    {"touching at the start of the movement", {50, 100}, {50, 110}, {0, 100}, {120, 100}, Point{50, 100}},
    {"meeting the edge's left end", {0, 90}, {0, 110}, {0, 100}, {120, 100}, Point{0, 100}},
    {"meeting the edge's right end", {120, 90}, {120, 110}, {0, 100}, {120, 100}, Point{120, 100}},
    {"ends meeting end to end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, Point{10, 0}},
    {"a little past the edge's end", {121, 90}, {121, 110}, {0, 100}, {120, 100}, std::nullopt},
    {"stopping short of the edge", {50, 90}, {50, 99}, {0, 100}, {120, 100}, std::nullopt},
    {"starting below the edge", {50, 101}, {50, 110}, {0, 100}, {120, 100}, std::nullopt},
    {"parallel and apart", {0, 0}, {10, 0}, {0, 5}, {10, 5}, std::nullopt},
    {"parallel and overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, std::nullopt},
    {"the same segment twice", {0, 0}, {10, 0}, {0, 0}, {10, 0}, std::nullopt},
    {"a movement of no length", {50, 100}, {50, 100}, {0, 100}, {120, 100}, std::nullopt},
};

class SegmentIntersection : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentIntersection, FindsTheCrossingOnBothSegmentsOnly) {
    const auto& t = GetParam();
    // The last argument limits the crossing to both segments; without it a movement that stops at
    // y 99 would still meet the edge at 100.
    auto p = physics_collision{}.lineIntersection(t.a, t.b, t.c, t.d, true);
    ASSERT_EQ(p.has_value(), t.crossing.has_value()) << t.what;
    if (p) {
        EXPECT_NEAR(p->x, t.crossing->x, 1e-9) << t.what;
        EXPECT_NEAR(p->y, t.crossing->y, 1e-9) << t.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentIntersection, ::testing::ValuesIn(SegmentCases));

TEST(SegmentIntersectionLines, UnsegmentedLinesCrossBeyondTheirEndsButParallelOnesNever) {
    physics_collision physics;
    // The lines y = x and y = 10 - x meet at (5, 5), past the ends at (1, 1) and (9, 1). The same
    // points with the flag set give nothing.
    auto p = physics.lineIntersection({0, 0}, {1, 1}, {10, 0}, {9, 1}, false);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 5, 1e-9);
    EXPECT_NEAR(p->y, 5, 1e-9);
    EXPECT_FALSE(physics.lineIntersection({0, 0}, {1, 1}, {10, 0}, {9, 1}, true));
    // Even as endless lines these two have no single crossing, since they lie on each other; the
    // pair below never meets.
    EXPECT_FALSE(physics.lineIntersection({0, 0}, {10, 0}, {5, 0}, {15, 0}, false));
    EXPECT_FALSE(physics.lineIntersection({0, 0}, {10, 0}, {0, 3}, {10, 3}, false));
}

struct CircleCase {
    const char* what;
    Point A, B;
    // `inside` is expected only when both ends of a real movement lie in the circle. A mere touch
    // at distance 100 sets none of the three, not even `tangent`.
    bool inside, intersects, tangent;
    std::optional<Point> enter, exit;
};

// A heart at (0, 0) with its touch radius of 100.
const CircleCase CircleCases[] = {
    {"straight through, downward", {0, -150}, {0, 150}, false, true, false, Point{0, -100}, Point{0, 100}},
    {"straight through, upward", {0, 150}, {0, -150}, false, true, false, Point{0, 100}, Point{0, -100}},
    {"entering only", {0, -150}, {0, 0}, false, true, false, Point{0, -100}, std::nullopt},
    {"leaving only", {0, 0}, {150, 0}, false, true, false, std::nullopt, Point{100, 0}},
    {"wholly inside", {-20, 10}, {30, -10}, true, false, false, std::nullopt, std::nullopt},
    {"short of the circle", {0, -300}, {0, -150}, false, false, false, std::nullopt, std::nullopt},
    {"past the circle", {0, 150}, {0, 300}, false, false, false, std::nullopt, std::nullopt},
    {"grazing the rim", {100, -50}, {100, 50}, false, false, false, std::nullopt, std::nullopt},
    {"beside the circle", {150, -50}, {150, 50}, false, false, false, std::nullopt, std::nullopt},
    {"standing still inside", {10, 10}, {10, 10}, false, false, false, std::nullopt, std::nullopt},
};

class CircleIntersection : public ::testing::TestWithParam<CircleCase> {};

// The first two rows travel one path in opposite directions, so enter and exit must swap; points
// ordered by coordinate would fail one of them. A movement that starts inside has no enter, and
// one that ends inside has no exit.
TEST_P(CircleIntersection, ReportsEnterAndExitInTheOrderOfTravel) {
    const auto& t = GetParam();
    auto r = physics_collision{}.lineIntersectCircle(t.A, t.B, {0, 0}, 100);
    EXPECT_EQ(r.inside, t.inside) << t.what;
    EXPECT_EQ(r.intersects, t.intersects) << t.what;
    EXPECT_EQ(r.tangent, t.tangent) << t.what;
    ASSERT_EQ(r.enter.has_value(), t.enter.has_value()) << t.what;
    ASSERT_EQ(r.exit.has_value(), t.exit.has_value()) << t.what;
    // The distance between found and expected point checks both coordinates at once.
    if (r.enter) EXPECT_NEAR(std::hypot(r.enter->x - t.enter->x, r.enter->y - t.enter->y), 0, 1e-9) << t.what;
    if (r.exit) EXPECT_NEAR(std::hypot(r.exit->x - t.exit->x, r.exit->y - t.exit->y), 0, 1e-9) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Table, CircleIntersection, ::testing::ValuesIn(CircleCases));

TEST(CircleIntersectionRadius, DefaultsToOneUnit) {
    physics_collision physics;
    EXPECT_TRUE(physics.lineIntersectCircle({0, -2}, {0, 2}, {0, 0}).intersects);
    // The line passes 1.5 from the centre, so a default radius above that would be caught here.
    EXPECT_FALSE(physics.lineIntersectCircle({1.5, -2}, {1.5, 2}, {0, 0}).intersects);
}

}  // namespace
