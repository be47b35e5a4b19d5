/*
 * Turns drawing commands into cairo paths, tests points against them and measures how far they
 * reach. Hit testing and measuring both go through walkPaintedPaths, which hands over fills and
 * outlines as stretches; buildPath or stretchReach then works through a stretch from the pen it
 * starts with. Both must agree with Pen::follow on where a line continues, or hits and bounds
 * drift apart. Hit tests share one static cairo context.
 */
#include "runtime/graphics/PaintedPaths.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rt {

namespace {
// Cairo transforms points as they are added, so after the restore the ellipse stays while an
// outline keeps an even width. Empty sizes return early because scaling by zero puts a cairo
// context into an error state that sticks.
void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    // Radii are capped at half the sides: a 100 by 40 box with radii 30 and 30 gets 30 and 20.
    rx = std::min(rx, w / 2), ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
        cairo_restore(cr);
    };
    // Clockwise from the top right, with y pointing down. cairo_arc first draws a line from the
    // current point to the arc's start, which makes the straight sides, so this order matters.
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}

// Made on first use and then kept. One pixel is enough, since cairo's in-fill and in-stroke tests
// ignore the surface's size. Callers share its path and line settings, so two tests must not run
// at once.
cairo_t* scratchContext() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}
}  // namespace

// Half its thickness, more for square caps along diagonals and for miter joins up to
// cairo's miter limit.
double strokeReach(const LineStyle& style) {
    // Thickness 4 gives 20 for miter joins (cairo's default limit of 10 times half the width) and
    // otherwise 3, just over the 2.83 a square cap's corner reaches. Zero or less counts as 1, as
    // in applyLineStyle.
    double t = style.thickness > 0 ? style.thickness : 1;
    return style.join == LineJoin::Miter ? t * 5 : t * 0.75;
}

bool hasPath(const std::vector<GraphicsCommand>& commands, const Stretch& s) {
    for (std::size_t i = s.first; i < s.last; ++i)
        if (!isStyleCommand(commands[i])) return true;
    return false;
}

void buildPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last,
               Pen from) {
    cairo_new_path(cr);
    Pen pen = from;
    bool open = false;  // the cairo path has a point to continue from
    // Starts a figure at the pen when a line or curve comes first in the range or follows a closed
    // shape. After drawCircle that pen is the circle's centre.
    auto ensureOpen = [&] {
        if (!open) cairo_move_to(cr, pen.x, pen.y);
        open = true;
    };
    for (std::size_t i = first; i < last; ++i) {
        const auto& command = commands[i];
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, cmd::MoveTo>) {
                    cairo_move_to(cr, c.x, c.y);
                    open = true;
                } else if constexpr (std::is_same_v<T, cmd::LineTo>) {
                    ensureOpen();
                    cairo_line_to(cr, c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::CurveTo>) {
                    ensureOpen();
                    // Cairo's curves are cubic, so the control points go two thirds of the way
                    // from either end to the quadratic one. From (0, 0) by (3, 3) to (6, 0) they
                    // are (2, 2) and (4, 2).
                    cairo_curve_to(cr, pen.x + 2.0 / 3 * (c.cx - pen.x), pen.y + 2.0 / 3 * (c.cy - pen.y),
                                   c.x + 2.0 / 3 * (c.cx - c.x), c.y + 2.0 / 3 * (c.cy - c.y), c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::CubicTo>) {
                    ensureOpen();
                    cairo_curve_to(cr, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::ClosePath>) {
                    if (open) cairo_close_path(cr);
                } else if constexpr (std::is_same_v<T, cmd::DrawRect>) {
                    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
                    open = false;
                } else if constexpr (std::is_same_v<T, cmd::DrawRoundRect>) {
                    roundRectPath(cr, c.x, c.y, c.w, c.h, c.rx, c.ry);
                    open = false;
                } else if constexpr (std::is_same_v<T, cmd::DrawCircle>) {
                    ellipsePath(cr, c.x - c.r, c.y - c.r, 2 * c.r, 2 * c.r);
                    open = false;
                } else if constexpr (std::is_same_v<T, cmd::DrawEllipse>) {
                    ellipsePath(cr, c.x, c.y, c.w, c.h);
                    open = false;
                }
            },
            command);
        // Moved after the visit, because the curve above needs the pen where the segment starts.
        if (!isStyleCommand(command)) pen.follow(command);
        // A closed figure leaves the pen at its start; what follows begins a new line.
        if (!open) cairo_new_sub_path(cr);
    }
}

void appendPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last) {
    // The pen starts at (0, 0), so a range that opens with a line draws it from the origin.
    buildPath(cr, commands, first, last, Pen{});
}

void applyLineStyle(cairo_t* cr, const LineStyle& style) {
    // A hairline of thickness 0 still shows, one unit wide.
    cairo_set_line_width(cr, style.thickness > 0 ? style.thickness : 1);
    cairo_set_line_cap(cr, style.cap == LineCap::Round  ? CAIRO_LINE_CAP_ROUND
                           : style.cap == LineCap::Butt ? CAIRO_LINE_CAP_BUTT
                                                        : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, style.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                            : style.join == LineJoin::Miter ? CAIRO_LINE_JOIN_MITER
                                                            : CAIRO_LINE_JOIN_BEVEL);
}

bool paintedPathsContain(const Graphics& g, double x, double y) {
    cairo_t* cr = scratchContext();
    const auto& commands = g.commands();
    // Returning the result from the visitors ends the walk at the first hit. The paint plays no
    // part, so a fully transparent fill still counts.
    bool hit = false;
    walkPaintedPaths(
        commands,
        [&](const Stretch& s, const Paint&) {
            buildPath(cr, commands, s.first, s.last, s.from);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            return hit = cairo_in_fill(cr, x, y);
        },
        [&](const Stretch& s, const LineStyle& style) {
            buildPath(cr, commands, s.first, s.last, s.from);
            applyLineStyle(cr, style);
            return hit = cairo_in_stroke(cr, x, y);
        });
    cairo_new_path(cr);
    return hit;
}

std::optional<Rect> stretchReach(const std::vector<GraphicsCommand>& commands, const Stretch& s, double pad) {
    // Every point the stretch passes through, control points too (a curve stays
    // within them), and the pen it starts from.
    BoundsAccumulator part;
    Pen pen = s.from;
    // The pen counts as a point only when a line or curve continues from it; otherwise a stretch
    // opening with a MoveTo would have its box pulled back to the old pen.
    bool needsStart = true;
    for (std::size_t i = s.first; i < s.last; ++i) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, cmd::MoveTo>) {
                    part.add(c.x, c.y), needsStart = false;
                } else if constexpr (std::is_same_v<T, cmd::LineTo>) {
                    if (needsStart) part.add(pen.x, pen.y), needsStart = false;
                    part.add(c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::CurveTo>) {
                    if (needsStart) part.add(pen.x, pen.y), needsStart = false;
                    part.add(c.cx, c.cy), part.add(c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::CubicTo>) {
                    if (needsStart) part.add(pen.x, pen.y), needsStart = false;
                    part.add(c.c1x, c.c1y), part.add(c.c2x, c.c2y), part.add(c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::DrawRect> || std::is_same_v<T, cmd::DrawEllipse> ||
                                     std::is_same_v<T, cmd::DrawRoundRect>) {
                    part.add(c.x, c.y), part.add(c.x + c.w, c.y + c.h), needsStart = true;
                } else if constexpr (std::is_same_v<T, cmd::DrawCircle>) {
                    part.add(c.x - c.r, c.y - c.r), part.add(c.x + c.r, c.y + c.r), needsStart = true;
                }
            },
            commands[i]);
        if (!isStyleCommand(commands[i])) pen.follow(commands[i]);
    }
    // Style commands and ClosePath add no points, so a stretch of just these has no box.
    if (!part.any()) return std::nullopt;
    // A rect at (10, 20) sized 30 by 40 with pad 3 gives (7, 17) sized 36 by 46.
    return Rect{part.minX - pad, part.minY - pad, part.maxX - part.minX + 2 * pad, part.maxY - part.minY + 2 * pad};
}

Rect drawnBounds(const Graphics& g) {
    const auto& commands = g.commands();
    BoundsAccumulator acc;
    auto add = [&](const Stretch& s, double pad) {
        if (auto r = stretchReach(commands, s, pad)) acc.add(r->x, r->y), acc.add(r->right(), r->bottom());
        // False keeps the walk going to the end of the drawing.
        return false;
    };
    walkPaintedPaths(
        commands, [&](const Stretch& s, const Paint&) { return add(s, 0); },
        [&](const Stretch& s, const LineStyle& style) { return add(s, strokeReach(style)); });
    return acc.rect();
}

}  // namespace rt
