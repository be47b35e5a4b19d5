/*
 * Parses SVG path data in one pass into drawing commands with absolute coordinates. parseSvgPath
 * reads a letter and then as many argument sets as follow it, while Reader keeps the position in
 * the text and arcToCubics replaces arcs by curves. Between segments the parser carries the
 * current point, the figure's start, the last control point and the last letter. Malformed data
 * throws, so no partial list is returned.
 */
#include "runtime/graphics/SvgPath.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace rt {

namespace {

// Keeps a reference to the text, which must outlive the reader. The tests and number readers skip
// spaces and commas first; command() does not, so call it right after atCommand() has returned
// true.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}
    void skip() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
    }
    bool done() {
        skip();
        return i_ >= s_.size();
    }
    bool atCommand() {
        skip();
        // An e can be a number's exponent, so it is not taken for a command.
        return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])) && s_[i_] != 'e' && s_[i_] != 'E';
    }
    char command() { return s_[i_++]; }
    bool atNumber() {
        skip();
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        // Looks at one character only: a lone minus passes here and fails in number().
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    double number() {
        skip();
        const char* begin = s_.c_str() + i_;
        char* end = nullptr;
        // strtod stops where the number ends, so "10-5" reads as 10 and then -5 without a
        // separator.
        double v = std::strtod(begin, &end);
        if (end == begin) fail("number expected");
        i_ += static_cast<std::size_t>(end - begin);
        return v;
    }
    bool flag() {
        skip();
        // Takes a single character, since flags may be run together: "0110,5" gives flags 0 and 1,
        // then 10 and 5.
        if (i_ < s_.size() && (s_[i_] == '0' || s_[i_] == '1')) return s_[i_++] == '1';
        fail("arc flag expected");
        return false;
    }
    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument(std::string("path data: ") + what + " at " + std::to_string(i_));
    }

private:
    const std::string& s_;
    std::size_t i_ = 0;
};

// An elliptical arc from (x0, y0) to (x, y) as cubic curves.
void arcToCubics(std::vector<GraphicsCommand>& out, double x0, double y0, double rx, double ry, double phiDeg,
                 bool large, bool sweep, double x, double y) {
    if (rx == 0 || ry == 0) {
        out.push_back(cmd::LineTo{x, y});
        return;
    }
    rx = std::fabs(rx), ry = std::fabs(ry);
    double phi = phiDeg * M_PI / 180, cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes. The centre is found there and turned
    // back afterwards.
    double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // The radii are too small to span the chord, so both grow until they just do. Radius 5 across
    // a chord of 20 has lambda 4 and becomes 10.
    if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses fit through the end points; the flags pick one by the sign. The max absorbs
    // rounding below zero.
    double coef = (large != sweep ? 1 : -1) * std::sqrt(std::max(0.0, num / den));
    double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (x0 + x) / 2, cy = sn * cxp + cs * cyp + (y0 + y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    // The quarter circle of radius 10 from (10, 0) to (0, 10) with sweep set has its centre at (0,
    // 0), t1 = 0 and dt = 90 degrees.
    double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // atan2 gives the shorter way round, so a full turn is added or taken off when that runs
    // against the sweep flag.
    if (!sweep && dt > 0) dt -= 2 * M_PI;
    if (sweep && dt < 0) dt += 2 * M_PI;
    // At most a quarter turn per cubic keeps the error small; 200 degrees makes 3 pieces.
    int segments = static_cast<int>(std::ceil(std::fabs(dt) / (M_PI / 2)));
    // k scales the tangents into control points. For a quarter turn it is about 0.552, so the
    // circle above gets controls (10, 5.52) and (5.52, 10). A negative step makes k negative too,
    // which turns the tangents round.
    double step = dt / segments, k = 4.0 / 3.0 * std::tan(step / 4);
    auto at = [&](double t, double& px, double& py, double& tx, double& ty) {
        double ex = rx * std::cos(t), ey = ry * std::sin(t);
        px = cs * ex - sn * ey + cx, py = sn * ex + cs * ey + cy;
        double dex = -rx * std::sin(t), dey = ry * std::cos(t);
        tx = cs * dex - sn * dey, ty = sn * dex + cs * dey;
    };
    double t = t1;
    for (int i = 0; i < segments; ++i) {
        double ax, ay, atx, aty, bx, by, btx, bty;
        at(t, ax, ay, atx, aty);
        at(t + step, bx, by, btx, bty);
        out.push_back(cmd::CubicTo{ax + k * atx, ay + k * aty, bx - k * btx, by - k * bty, bx, by});
        t += step;
    }
}

}  // namespace

std::vector<GraphicsCommand> parseSvgPath(const std::string& data) {
    std::vector<GraphicsCommand> out;
    Reader r(data);
    double cx = 0, cy = 0, startX = 0, startY = 0;
    double lastCtrlX = 0, lastCtrlY = 0;
    char last = 0;
    while (!r.done()) {
        if (!r.atCommand()) r.fail("command expected");
        char c = r.command();
        bool rel = std::islower(static_cast<unsigned char>(c));
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool first = true;
        // The body runs at least once, so a letter without its numbers fails in number().
        // Afterwards it repeats while numbers follow.
        do {
            // Worked out anew each round, as a relative set counts from where the previous one
            // ended.
            double ox = rel ? cx : 0, oy = rel ? cy : 0;
            switch (up) {
                case 'M': {
                    double x = r.number() + ox, y = r.number() + oy;
                    if (first) {
                        out.push_back(cmd::MoveTo{x, y});
                        startX = x, startY = y;
                    } else {
                        // Further pairs after a move are lines: "M0 0 10 0" moves to (0, 0) and
                        // draws to (10, 0).
                        out.push_back(cmd::LineTo{x, y});
                    }
                    cx = x, cy = y;
                    break;
                }
                case 'L': {
                    double x = r.number() + ox, y = r.number() + oy;
                    out.push_back(cmd::LineTo{x, y});
                    cx = x, cy = y;
                    break;
                }
                case 'H': cx = r.number() + ox, out.push_back(cmd::LineTo{cx, cy}); break;
                case 'V': cy = r.number() + oy, out.push_back(cmd::LineTo{cx, cy}); break;
                case 'C': {
                    // Separate declarators are read left to right. As function arguments the calls
                    // would have no fixed order and could mix up the numbers.
                    double a = r.number() + ox, b = r.number() + oy, c2 = r.number() + ox, d = r.number() + oy;
                    double x = r.number() + ox, y = r.number() + oy;
                    out.push_back(cmd::CubicTo{a, b, c2, d, x, y});
                    lastCtrlX = c2, lastCtrlY = d, cx = x, cy = y;
                    break;
                }
                case 'S': {
                    bool smooth = last == 'C' || last == 'S';
                    // The last control point mirrored through the current point: (8, -4) about
                    // (10, 0) gives (12, 4). After other commands it is the current point itself.
                    double a = smooth ? 2 * cx - lastCtrlX : cx, b = smooth ? 2 * cy - lastCtrlY : cy;
                    double c2 = r.number() + ox, d = r.number() + oy, x = r.number() + ox, y = r.number() + oy;
                    out.push_back(cmd::CubicTo{a, b, c2, d, x, y});
                    lastCtrlX = c2, lastCtrlY = d, cx = x, cy = y;
                    break;
                }
                case 'Q': {
                    double a = r.number() + ox, b = r.number() + oy, x = r.number() + ox, y = r.number() + oy;
                    out.push_back(cmd::CurveTo{a, b, x, y});
                    lastCtrlX = a, lastCtrlY = b, cx = x, cy = y;
                    break;
                }
                case 'T': {
                    bool smooth = last == 'Q' || last == 'T';
                    double a = smooth ? 2 * cx - lastCtrlX : cx, b = smooth ? 2 * cy - lastCtrlY : cy;
                    double x = r.number() + ox, y = r.number() + oy;
                    out.push_back(cmd::CurveTo{a, b, x, y});
                    // The mirrored point is stored, so a chain of T keeps reflecting from one
                    // curve to the next.
                    lastCtrlX = a, lastCtrlY = b, cx = x, cy = y;
                    break;
                }
                case 'A': {
                    double rx = r.number(), ry = r.number(), phi = r.number();
                    bool large = r.flag(), sweep = r.flag();
                    // Only the end point is relative; radii and rotation are taken as written.
                    double x = r.number() + ox, y = r.number() + oy;
                    arcToCubics(out, cx, cy, rx, ry, phi, large, sweep, x, y);
                    cx = x, cy = y;
                    break;
                }
                case 'Z':
                    out.push_back(cmd::ClosePath{});
                    // What follows without a new move starts from the figure's start. Z takes no
                    // numbers, so one after it fails with "command expected".
                    cx = startX, cy = startY;
                    break;
                default: r.fail("unknown command");
            }
            // Stored in upper case, so that S after a relative c is still smooth.
            last = up;
            first = false;
        } while (up != 'Z' && r.atNumber());
    }
    return out;
}

}  // namespace rt
