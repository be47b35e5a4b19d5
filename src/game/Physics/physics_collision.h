#pragma once
#include <optional>

#include "runtime/core/Geometry.h"

namespace game {

// What a movement segment does to a circle: where it enters and leaves it, or whether
// it stays wholly inside.
struct CircleContact {
    bool inside = false;
    bool tangent = false;
    bool intersects = false;
    std::optional<rt::Point> enter;
    std::optional<rt::Point> exit;
};

// The two geometric tests of the jumper: a step of the fairy against a platform's top
// edge, and against a heart's touch circle. It keeps no state.
class physics_collision {
public:
    // The crossing of the line through a and b with the line through c and d. With
    // `segmented`, only a crossing that lies on both segments counts, their ends
    // included. Parallel lines, overlapping or not, never cross.
    std::optional<rt::Point> lineIntersection(rt::Point a, rt::Point b, rt::Point c, rt::Point d, bool segmented) const;
    // The segment from A to B against the circle of radius r around C. A segment that
    // only touches the circle is no contact.
    CircleContact lineIntersectCircle(rt::Point A, rt::Point B, rt::Point C, double r = 1) const;
};

}  // namespace game
