#include <gtest/gtest.h>

#include <cmath>

#include "art/Landscape.h"

namespace {

// True when something `half` either side of `x` is cut by where a common screen ends.
bool cutAtAnEdge(double x, double half) {
    for (double e : art::commonSideEdges)
        for (double edge : {-e, 720 + e})
            if (x - half < edge && edge < x + half) return true;
    return false;
}

TEST(LandscapeEdges, ThingsInTheSpareRoomAreWholeOnEveryCommonScreen) {
    struct Case {
        double x, half;
    };
    // Across the stage's edge, across a tablet's, in the wide strip, astride a
    // landscape desktop's edge, and on the right side too.
    for (const Case c : {Case{0, 50},
                         {-120, 40},
                         {-300, 150},
                         {-778, 120},
                         {-490, 60},
                         {720, 30},
                         {845, 56},
                         {1500, 100},
                         {-60, 30}}) {
        const double at = art::keepWholeAtScreenEdges(c.x, c.half);
        EXPECT_FALSE(cutAtAnEdge(at, c.half)) << c.x << " moved to " << at;
        // It moves no further than it must: at most past the edge it straddled.
        EXPECT_LE(std::abs(at - c.x), 2 * c.half + 8) << c.x;
    }
}

TEST(LandscapeEdges, WholeThingsStayWhereTheyAre) {
    for (double x : {-80.0, -300.0, -640.0, 800.0, 1020.0, 360.0})
        EXPECT_DOUBLE_EQ(art::keepWholeAtScreenEdges(x, 30), x);
}

}  // namespace
