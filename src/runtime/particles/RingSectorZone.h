#pragma once
#include <cmath>
#include <numbers>

#include "runtime/anim/Random.h"
#include "runtime/core/Geometry.h"

namespace rt {

// The part of a ring between two radii and two directions (radians, measured from
// +x towards +y, so clockwise on screen). A sample takes its direction uniformly
// over the angle range and its distance as inner + (outer - inner) * sqrt(u): more
// samples lie towards the outer edge, where the ring is wider.
struct RingSectorZone {
    double innerRadius = 0;
    double outerRadius = 1;
    double startAngle = 0;
    double endAngle = 2 * std::numbers::pi;

    // Two draws from the source: the direction first, then the distance.
    Point sample(Random& random) const {
        const double angle = startAngle + (endAngle - startAngle) * random.next();
        const double radius = innerRadius + (outerRadius - innerRadius) * std::sqrt(random.next());
        return {radius * std::cos(angle), radius * std::sin(angle)};
    }
};

}  // namespace rt
