/*
 * Turns lists of drawing commands into cairo paths and uses them to paint, to hit test and to
 * measure. All three uses go through walkPaintedPaths, which cuts a list into stretches of one
 * fill or one outline and hands each to a callback, so they agree on what is painted and in which
 * order. Painting and hit testing rebuild a stretch as a cairo path with buildPath, while
 * measuring adds up its points without cairo. Each stretch carries the pen position where it
 * starts, because a line may continue from a path that belongs to an earlier stretch.
 */
#include "runtime/graphics/CairoPaint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/graphics/BitmapData.h"

namespace rt {

namespace {
// Colours hold no alpha of their own here; it travels beside them. 0xFF8000 gives red 255/255 = 1,
// green 128/255 = about 0.5 and blue 0.
double red(std::uint32_t c) { return ((c >> 16) & 0xFF) / 255.0; }
double green(std::uint32_t c) { return ((c >> 8) & 0xFF) / 255.0; }
double blue(std::uint32_t c) { return (c & 0xFF) / 255.0; }

void addStops(cairo_pattern_t* p, const std::vector<GradientStop>& stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, red(s.color), green(s.color), blue(s.color), s.alpha);
}

// Draws a unit circle under a translated and scaled transform, x and y being the corner of the
// enclosing box. Cairo transforms points as they are added, so restoring afterwards keeps the
// ellipse but spares a later stroke from being stretched. An empty box must return early: a scale
// of 0 would put the context into an error state.
void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    if (w <= 0 || h <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Radii are cut to half of each side, so that opposite corners meet at most: a width of 10 with rx
// 8 uses 5. If either radius is then 0 or less, a plain rectangle is drawn, as the corners could
// not be scaled by it.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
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
    // Clockwise from the top right, with y pointing down. Only the corners are drawn: cairo_arc
    // joins each one to the end of the previous with a straight line, which makes the sides, and
    // closing adds the last.
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}
}  // namespace

namespace {
// Where the pen is after each path command. It carries over from one stretch of the
// command list to the next: a line continues from where the last one stopped, even
// across a change of fill or outline.
struct Pen {
    double x = 0, y = 0;
    double startX = 0, startY = 0;  // of the current figure, where closing returns

    // Keeps the pen in step with the commands without touching cairo. A whole figure sets both the
    // pen and the start to its x and y: the corner of the box for rectangles and ellipses, the
    // centre for a circle.
    void follow(const GraphicsCommand& command) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, cmd::MoveTo>) {
                    x = startX = c.x, y = startY = c.y;
                } else if constexpr (std::is_same_v<T, cmd::LineTo> || std::is_same_v<T, cmd::CurveTo> ||
                                     std::is_same_v<T, cmd::CubicTo>) {
                    x = c.x, y = c.y;
                } else if constexpr (std::is_same_v<T, cmd::ClosePath>) {
                    x = startX, y = startY;
                } else if constexpr (std::is_same_v<T, cmd::DrawRect> || std::is_same_v<T, cmd::DrawRoundRect> ||
                                     std::is_same_v<T, cmd::DrawEllipse>) {
                    x = startX = c.x, y = startY = c.y;
                } else if constexpr (std::is_same_v<T, cmd::DrawCircle>) {
                    x = startX = c.x, y = startY = c.y;
                }
            },
            command);
    }
};

bool isStyleCommand(const GraphicsCommand& c) {
    return std::holds_alternative<cmd::BeginFill>(c) || std::holds_alternative<cmd::EndFill>(c) ||
           std::holds_alternative<cmd::SetLineStyle>(c);
}

// Adds path commands to a fresh cairo path, starting from the pen `from`.
void buildPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last,
               Pen from) {
    // Each stretch is filled, stroked or tested alone, so nothing of an earlier path may remain.
    cairo_new_path(cr);
    Pen pen = from;
    bool open = false;  // the cairo path has a point to continue from
    auto ensureOpen = [&] {
        // Lines and curves call this first. At the start of a stretch or after a whole figure,
        // cairo's current point is not the pen: after drawRect(10, 20, 5, 5), a lineTo(50, 20)
        // must start from (10, 20).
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
                    // Cairo has only cubic curves. A quadratic one becomes the same cubic when
                    // each control point lies two thirds of the way from an end to the single
                    // control point: from (0, 0) by (30, 60) to (60, 0), they are (20, 40) and
                    // (40, 40).
                    cairo_curve_to(cr, pen.x + 2.0 / 3 * (c.cx - pen.x), pen.y + 2.0 / 3 * (c.cy - pen.y),
                                   c.x + 2.0 / 3 * (c.cx - c.x), c.y + 2.0 / 3 * (c.cy - c.y), c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::CubicTo>) {
                    ensureOpen();
                    cairo_curve_to(cr, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
                } else if constexpr (std::is_same_v<T, cmd::ClosePath>) {
                    // A stretch may begin with a close when a style change came just before it;
                    // there is then no line to close.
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
        // Must come after the visit: a quadratic curve still needs the pen position from before
        // the command.
        if (!isStyleCommand(command)) pen.follow(command);
        // A closed figure leaves the pen at its start; what follows begins a new line.
        if (!open) cairo_new_sub_path(cr);
    }
}

// One pattern is shared by all coverage drawing and kept for good. Cairo takes its own reference
// when it is set as a source, so callers must not destroy it.
cairo_pattern_t* opaqueSource() {
    static cairo_pattern_t* black = cairo_pattern_create_rgb(0, 0, 0);
    return black;
}
}  // namespace

void appendPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last) {
    buildPath(cr, commands, first, last, Pen{});
}

cairo_pattern_t* createPattern(const Paint& paint) {
    return std::visit(
        [](const auto& p) -> cairo_pattern_t* {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, SolidPaint>) {
                return cairo_pattern_create_rgba(red(p.color), green(p.color), blue(p.color), p.alpha);
            } else if constexpr (std::is_same_v<T, LinearGradient>) {
                // The end points are in the shape's units: cairo fixes a source to the transform
                // in force when it is set, so the gradient moves and scales with the shape.
                auto* pat = cairo_pattern_create_linear(p.from.x, p.from.y, p.to.x, p.to.y);
                addStops(pat, p.stops);
                return pat;
            } else if constexpr (std::is_same_v<T, RadialGradient>) {
                // The inner circle has radius 0 and sits on the focal point, so offset 0 is the
                // colour there and offset 1 the colour on the outer circle.
                auto* pat = cairo_pattern_create_radial(p.focal.x, p.focal.y, 0, p.centre.x, p.centre.y, p.radius);
                addStops(pat, p.stops);
                return pat;
            } else {
                // A paint without a bitmap becomes a fully transparent source, so callers always
                // have a pattern to set and destroy.
                if (!p.bitmap) return cairo_pattern_create_rgba(0, 0, 0, 0);
                auto* pat = cairo_pattern_create_for_surface(p.bitmap->surface());
                cairo_matrix_t m{p.matrix.a, p.matrix.b, p.matrix.c, p.matrix.d, p.matrix.tx, p.matrix.ty};
                // Cairo wants the way from shape to bitmap, the reverse of the paint's matrix.
                // With a bitmap scaled by 2, the point at x = 10 must read pixel column 5. A
                // matrix that cannot be inverted leaves the pattern at the identity.
                if (cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(pat, &m);
                // Without repeating, the area beyond the bitmap takes the colour of its nearest
                // edge pixel.
                cairo_pattern_set_extend(pat, p.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(pat, p.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                return pat;
            }
        },
        paint);
}

// The miter limit is not set here, so cairo's default of 10 applies; strokeReach counts on that
// and must change with it.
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

namespace {
struct Stretch {
    std::size_t first, last;  // range of commands; style commands inside are skipped
    Pen from;                 // the pen where it starts
};

// Keeps styles that are set and replaced before anything is drawn, such as two beginFill in a row,
// from being painted.
bool hasPath(const std::vector<GraphicsCommand>& commands, const Stretch& s) {
    for (std::size_t i = s.first; i < s.last; ++i)
        if (!isStyleCommand(commands[i])) return true;
    return false;
}

// The painted paths of a command list, in drawing order. A fill gathers every path
// command from its beginFill to its end, whatever outline changes happen in
// between; outlines go in stretches of one line style. A fill is painted when it
// ends, and the outlines drawn while it was open go on top of it. A visitor
// returning true stops the walk.
template <class OnFill, class OnStroke>
void walkPaintedPaths(const std::vector<GraphicsCommand>& commands, OnFill&& onFill, OnStroke&& onStroke) {
    // Styles are read in place: the command list stays put during the walk.
    const Paint* fill = nullptr;
    // Null means that no outline is set, as a null fill means that none is open. Both point into
    // the command list, as do the pending strokes, so callbacks must not change it.
    const LineStyle* line = nullptr;
    Pen pen;
    Stretch fillSpan{0, 0, pen}, lineSpan{0, 0, pen};
    std::vector<std::pair<Stretch, const LineStyle*>> pendingStrokes;
    bool stop = false;
    // Ends the outline stretch before the style command at `at`. While a fill is open the stroke
    // is only queued, since the fill is painted later and would cover it. The next stretch starts
    // after that command, from the present pen.
    auto endLine = [&](std::size_t at) {
        lineSpan.last = at;
        if (!stop && line && hasPath(commands, lineSpan)) {
            if (fill)
                pendingStrokes.emplace_back(lineSpan, line);
            else
                stop = onStroke(lineSpan, *line);
        }
        lineSpan = {at + 1, at + 1, pen};
    };
    // Paints the fill first, then the queued outlines in the order they were drawn. With
    // beginFill, lineStyle, drawRect, lineStyle, lineTo and endFill as commands 0 to 5, the fill
    // covers [1, 5) and the strokes [2, 3) and [4, 5) follow it.
    auto endFill = [&](std::size_t at) {
        fillSpan.last = at;
        if (!stop && fill && hasPath(commands, fillSpan)) stop = onFill(fillSpan, *fill);
        for (const auto& [s, style] : pendingStrokes)
            if (!stop) stop = onStroke(s, *style);
        pendingStrokes.clear();
        fillSpan = {at + 1, at + 1, pen};
    };
    for (std::size_t i = 0; i < commands.size() && !stop; ++i) {
        const auto& c = commands[i];
        if (!isStyleCommand(c)) {
            pen.follow(c);
            continue;
        }
        // Comes before endFill so that the last outline is already queued when the queue is
        // painted. In the other order it would wait for the next fill to end.
        endLine(i);
        if (auto* l = std::get_if<cmd::SetLineStyle>(&c)) {
            line = l->style ? &*l->style : nullptr;
            // A change of outline leaves the open fill alone, so its stretch runs on across it.
            continue;
        }
        endFill(i);
        if (auto* f = std::get_if<cmd::BeginFill>(&c))
            fill = &f->paint;
        else
            fill = nullptr;
    }
    // The end of the list closes whatever is open, so a fill without an endFill is painted too.
    // After a stop, both calls do nothing visible.
    endLine(commands.size());
    endFill(commands.size());
}

// How far an outline can reach beyond its path: half its thickness, more for
// square caps along diagonals and for miter joins up to cairo's miter limit.
double strokeReach(const LineStyle& style) {
    double t = style.thickness > 0 ? style.thickness : 1;
    // Cairo's default limit lets a miter be 10 widths long, half of it beyond the path, hence 5.
    // The corner of a square cap lies about 0.71 widths away, hence 0.75. For a thickness of 4
    // this gives 20 and 3.
    return style.join == LineJoin::Miter ? t * 5 : t * 0.75;
}

// Cairo's fill and stroke tests ignore the size of the surface, so one pixel is enough. The
// context is made once and shared by every hit test, so two tests must not run at the same time.
// Its transform stays the identity, which keeps points in the shape's units.
cairo_t* scratchContext() {
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    return cr;
}
}  // namespace

// Leaves the source, fill rule and line settings of the context changed; a caller that needs them
// must save and restore around the call.
void drawGraphics(cairo_t* cr, const Graphics& g, bool coverage) {
    const auto& commands = g.commands();
    auto paint = [&](const Paint& p, auto&& draw) {
        if (coverage) {
            cairo_set_source(cr, opaqueSource());
            draw();
            return;
        }
        cairo_pattern_t* pat = createPattern(p);
        cairo_set_source(cr, pat);
        draw();
        // Drops only the reference from createPattern; the context holds its own for as long as
        // the pattern is its source.
        cairo_pattern_destroy(pat);
    };
    walkPaintedPaths(
        commands,
        [&](const Stretch& s, const Paint& fill) {
            buildPath(cr, commands, s.first, s.last, s.from);
            // Figures that overlap within one fill cut holes: a rectangle inside another leaves
            // the inner one empty. Hit testing sets the same rule.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            paint(fill, [&] { cairo_fill(cr); });
            return false;
        },
        [&](const Stretch& s, const LineStyle& style) {
            buildPath(cr, commands, s.first, s.last, s.from);
            applyLineStyle(cr, style);
            paint(style.paint, [&] { cairo_stroke(cr); });
            return false;
        });
    // The context comes back with an empty path even if nothing was painted.
    cairo_new_path(cr);
}

// Paints are not looked at, so a fill with alpha 0 is hit like any other.
bool paintedPathsContain(const Graphics& g, double x, double y) {
    cairo_t* cr = scratchContext();
    const auto& commands = g.commands();
    bool hit = false;
    walkPaintedPaths(
        commands,
        [&](const Stretch& s, const Paint&) {
            buildPath(cr, commands, s.first, s.last, s.from);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            // Returns the result as well as storing it: a hit stops the walk, as one painted path
            // is enough.
            return hit = cairo_in_fill(cr, x, y);
        },
        [&](const Stretch& s, const LineStyle& style) {
            buildPath(cr, commands, s.first, s.last, s.from);
            applyLineStyle(cr, style);
            return hit = cairo_in_stroke(cr, x, y);
        });
    // Testing does not use up the path as filling does, so it is cleared from the shared context.
    cairo_new_path(cr);
    return hit;
}

Rect drawnBounds(const Graphics& g) {
    const auto& commands = g.commands();
    BoundsAccumulator acc;
    // Every point a stretch passes through, control points too (a curve stays
    // within them), and the pen it starts from.
    auto add = [&](const Stretch& s, double pad) {
        // Gathered apart from the total because the padding differs from stretch to stretch.
        BoundsAccumulator part;
        Pen pen = s.from;
        // True while the next line or curve would start from the pen without that point having
        // been counted. Whole figures set it again, since a line after them starts a new figure at
        // the pen.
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
        // With no points there is no box to pad.
        if (!part.any()) return;
        // A line from (0, 0) to (10, 0), 4 thick with miter joins, has a pad of 20 and so reaches
        // from (-20, -20) to (30, 20).
        acc.add(part.minX - pad, part.minY - pad);
        acc.add(part.maxX + pad, part.maxY + pad);
    };
    // Fills need no padding. Both callbacks return false so that the walk takes in every stretch.
    walkPaintedPaths(
        commands, [&](const Stretch& s, const Paint&) { return add(s, 0), false; },
        [&](const Stretch& s, const LineStyle& style) { return add(s, strokeReach(style)), false; });
    return acc.rect();
}

}  // namespace rt
