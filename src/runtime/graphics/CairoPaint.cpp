#include "runtime/graphics/CairoPaint.h"

#include <cmath>

#include "runtime/graphics/BitmapData.h"

namespace rt {

namespace {
double red(std::uint32_t c) { return ((c >> 16) & 0xFF) / 255.0; }
double green(std::uint32_t c) { return ((c >> 8) & 0xFF) / 255.0; }
double blue(std::uint32_t c) { return (c & 0xFF) / 255.0; }

void addStops(cairo_pattern_t* p, const std::vector<GradientStop>& stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, red(s.color), green(s.color), blue(s.color), s.alpha);
}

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
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}
}  // namespace

void appendPath(cairo_t* cr, const std::vector<GraphicsCommand>& commands, std::size_t first, std::size_t last) {
    double px = 0, py = 0;  // pen, for quadratic curves
    bool havePoint = false;
    for (std::size_t i = first; i < last; ++i) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, cmd::MoveTo>) {
                    cairo_move_to(cr, c.x, c.y);
                    px = c.x, py = c.y, havePoint = true;
                } else if constexpr (std::is_same_v<T, cmd::LineTo>) {
                    if (!havePoint) cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, c.x, c.y);
                    px = c.x, py = c.y, havePoint = true;
                } else if constexpr (std::is_same_v<T, cmd::CurveTo>) {
                    if (!havePoint) cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, px + 2.0 / 3 * (c.cx - px), py + 2.0 / 3 * (c.cy - py),
                                   c.x + 2.0 / 3 * (c.cx - c.x), c.y + 2.0 / 3 * (c.cy - c.y), c.x, c.y);
                    px = c.x, py = c.y, havePoint = true;
                } else if constexpr (std::is_same_v<T, cmd::CubicTo>) {
                    if (!havePoint) cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, c.c1x, c.c1y, c.c2x, c.c2y, c.x, c.y);
                    px = c.x, py = c.y, havePoint = true;
                } else if constexpr (std::is_same_v<T, cmd::ClosePath>) {
                    cairo_close_path(cr);
                } else if constexpr (std::is_same_v<T, cmd::DrawRect>) {
                    cairo_rectangle(cr, c.x, c.y, c.w, c.h);
                    havePoint = false;
                } else if constexpr (std::is_same_v<T, cmd::DrawRoundRect>) {
                    roundRectPath(cr, c.x, c.y, c.w, c.h, c.rx, c.ry);
                    havePoint = false;
                } else if constexpr (std::is_same_v<T, cmd::DrawCircle>) {
                    ellipsePath(cr, c.x - c.r, c.y - c.r, 2 * c.r, 2 * c.r);
                    havePoint = false;
                } else if constexpr (std::is_same_v<T, cmd::DrawEllipse>) {
                    ellipsePath(cr, c.x, c.y, c.w, c.h);
                    havePoint = false;
                }
            },
            commands[i]);
    }
}

cairo_pattern_t* createPattern(const Paint& paint) {
    return std::visit(
        [](const auto& p) -> cairo_pattern_t* {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, SolidPaint>) {
                return cairo_pattern_create_rgba(red(p.color), green(p.color), blue(p.color), p.alpha);
            } else if constexpr (std::is_same_v<T, LinearGradient>) {
                auto* pat = cairo_pattern_create_linear(p.from.x, p.from.y, p.to.x, p.to.y);
                addStops(pat, p.stops);
                return pat;
            } else if constexpr (std::is_same_v<T, RadialGradient>) {
                auto* pat = cairo_pattern_create_radial(p.focal.x, p.focal.y, 0, p.centre.x, p.centre.y, p.radius);
                addStops(pat, p.stops);
                return pat;
            } else {
                if (!p.bitmap) return cairo_pattern_create_rgba(0, 0, 0, 0);
                auto* pat = cairo_pattern_create_for_surface(p.bitmap->surface());
                cairo_matrix_t m{p.matrix.a, p.matrix.b, p.matrix.c, p.matrix.d, p.matrix.tx, p.matrix.ty};
                if (cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(pat, &m);
                cairo_pattern_set_extend(pat, p.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(pat, p.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                return pat;
            }
        },
        paint);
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

void drawGraphics(cairo_t* cr, const Graphics& g) {
    const auto& commands = g.commands();
    for (const auto& run : g.runs()) {
        cairo_new_path(cr);
        appendPath(cr, commands, run.first, run.last);
        if (run.fill) {
            cairo_pattern_t* pat = createPattern(*run.fill);
            cairo_set_source(cr, pat);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (run.line)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
            cairo_pattern_destroy(pat);
        }
        if (run.line) {
            cairo_pattern_t* pat = createPattern(run.line->paint);
            cairo_set_source(cr, pat);
            applyLineStyle(cr, *run.line);
            cairo_stroke(cr);
            cairo_pattern_destroy(pat);
        }
    }
    cairo_new_path(cr);
}

}  // namespace rt
