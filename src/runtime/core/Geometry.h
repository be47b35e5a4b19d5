/*
 * Plain value types for 2D geometry in doubles, with y growing downwards from top to bottom.
 * Display code composes Matrix values along the tree, carries points through them or their
 * inverses, and turns a local Rect into the upright box around its transformed corners. That last
 * step runs through BoundsAccumulator, which starts inside out and yields an empty Rect until
 * something is added. Flat or missing input gives an empty or zero value, not an exception.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Both sides must be flat: a 10 by 0 line is not empty and still stretches a union, though
    // contains() is false for every point on it.
    bool empty() const { return width <= 0 && height <= 0; }
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    // Strict comparisons, so boxes that only touch do not meet: 0 to 10 and 10 to 20 fail on 10 <
    // 10.
    bool intersects(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    Rect united(const Rect& o) const {
        // An empty box must not count with its position, or a default Rect would drag the union to
        // the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
};

// Grows a box point by point; empty until the first point.
struct BoundsAccumulator {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    void add(double px, double py) {
        minX = std::min(minX, px);
        minY = std::min(minY, py);
        maxX = std::max(maxX, px);
        maxY = std::max(maxY, py);
    }
    void add(const Rect& r) {
        if (r.empty()) return;
        add(r.x, r.y);
        add(r.right(), r.bottom());
    }
    bool any() const { return minX <= maxX; }
    Rect rect() const { return any() ? Rect{minX, minY, maxX - minX, maxY - minY} : Rect{}; }
};

// An affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double degrees) {
        double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale, then rotate, then translate: the transform of a display object.
    static Matrix compose(double x, double y, double sx, double sy, double degrees) {
        double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {sx * cs, sx * sn, -sy * sn, sy * cs, x, y};
    }

    Point apply(double px, double py) const { return {a * px + c * py + tx, b * px + d * py + ty}; }
    Point apply(Point p) const { return apply(p.x, p.y); }

    // (outer * inner) applies inner first.
    friend Matrix operator*(const Matrix& o, const Matrix& i) {
        // Order matters: translation(10, 0) * scaling(2, 2) sends x = 3 to 16, while the reverse
        // product sends it to 26.
        return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
                o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
    }

    double determinant() const { return a * d - b * c; }
    // A flat matrix (a scale of 0 on some axis) squeezes everything onto a line: such an
    // object covers nothing, so it is neither drawn nor hit.
    bool invertible() const {
        double det = determinant();
        return det != 0 && std::isfinite(det);
    }
    Matrix inverted() const {
        double det = determinant();
        // There is no inverse to divide out, so every point maps to (0, 0). Callers that would
        // take this for a real position ask invertible() first.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is carried through the inverted linear part: for scale 2 and tx 10 the new tx
        // is -5, and 16 goes back to 16 * 0.5 - 5 = 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    Rect applyToRect(const Rect& r) const {
        if (r.empty()) return {};
        BoundsAccumulator acc;
        // Any corner can become an extreme once rotated, so all four are mapped: a 10 by 2 box at
        // the origin turned by 90 degrees spans x from -2 to 0 and y from 0 to 10.
        acc.add(apply(r.x, r.y).x, apply(r.x, r.y).y);
        Point p = apply(r.right(), r.y);
        acc.add(p.x, p.y);
        p = apply(r.x, r.bottom());
        acc.add(p.x, p.y);
        p = apply(r.right(), r.bottom());
        acc.add(p.x, p.y);
        return acc.rect();
    }
};

}  // namespace rt
