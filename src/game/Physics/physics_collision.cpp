/*
 * Crosses two lines by determinants, then, if asked, keeps the point only when it lies on both
 * segments. The circle test solves a quadratic for the fractions of the way from A to B at which
 * the circle's edge is met.
 */
#include "Physics/physics_collision.h"

#include <cmath>

namespace game {

namespace {
double squaredDistance(rt::Point p, rt::Point q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); }
}  // namespace

std::optional<rt::Point> physics_collision::lineIntersection(rt::Point a, rt::Point b, rt::Point c, rt::Point d,
                                                             bool segmented) const {
    // Also zero when a equals b, so a step without movement crosses nothing.
    double D = (a.x - b.x) * (c.y - d.y) - (a.y - b.y) * (c.x - d.x);
    // Parallel lines have no single crossing; dividing by zero would hand out a point
    // at infinity (or no number at all) as if it were one.
    if (D == 0) return std::nullopt;
    double ab = a.x * b.y - a.y * b.x;
    double cd = c.x * d.y - c.y * d.x;
    // For (0,0)-(4,4) and (0,2)-(4,2), D is -16, ab 0 and cd -8, which gives (2,2).
    rt::Point p{(ab * (c.x - d.x) - (a.x - b.x) * cd) / D, (ab * (c.y - d.y) - (a.y - b.y) * cd) / D};
    if (std::isnan(p.x) || std::isnan(p.y) || std::isinf(p.x) || std::isinf(p.y)) return std::nullopt;
    if (!segmented) return p;
    // The point is already on both lines, so it is past an end exactly when it is farther from the
    // other end than the segment is long.
    double abLength = squaredDistance(a, b), cdLength = squaredDistance(c, d);
    if (squaredDistance(p, b) > abLength || squaredDistance(p, a) > abLength || squaredDistance(p, d) > cdLength ||
        squaredDistance(p, c) > cdLength)
        return std::nullopt;
    return p;
}

CircleContact physics_collision::lineIntersectCircle(rt::Point A, rt::Point B, rt::Point C, double r) const {
    CircleContact result;
    double qa = (B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y);
    double qb = 2 * ((B.x - A.x) * (A.x - C.x) + (B.y - A.y) * (A.y - C.y));
    double qc = C.x * C.x + C.y * C.y + A.x * A.x + A.y * A.y - 2 * (C.x * A.x + C.y * A.y) - r * r;
    double deter = qb * qb - 4 * qa * qc;
    // When A equals B, qa and qb are both 0 and this returns before the division by qa, with
    // inside left false.
    if (deter <= 0) return result;
    double e = std::sqrt(deter);
    double u1 = (-qb + e) / (2 * qa);
    // As qa is positive here, u2 is the smaller root, the entry. From (0,0) to (10,0) with C (5,0)
    // and r 3, u2 is 0.2 and u1 0.8: enter (2,0), exit (8,0).
    double u2 = (-qb - e) / (2 * qa);
    auto within = [](double u) { return u >= 0 && u <= 1; };
    if (!within(u1) && !within(u2)) {
        // Both crossings beyond the same end: the circle lies past the segment.
        result.inside = !((u1 < 0 && u2 < 0) || (u1 > 1 && u2 > 1));
        return result;
    }
    auto along = [&](double u) { return rt::Point{A.x + u * (B.x - A.x), A.y + u * (B.y - A.y)}; };
    if (within(u2)) result.enter = along(u2);
    if (within(u1)) result.exit = along(u1);
    result.intersects = true;
    result.tangent =
        result.enter && result.exit && result.enter->x == result.exit->x && result.enter->y == result.exit->y;
    return result;
}

}  // namespace game
