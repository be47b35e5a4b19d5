/*
 * Turns paints and command lists into cairo drawing. drawGraphics walks the list's painted
 * stretches and skips those that cannot reach the clip. A radial fill of a simple shape is first
 * offered to fillConcentric; whatever that declines, and every other fill or outline, becomes a
 * cairo path painted with a pattern from createPattern. For coverage, one shared opaque source
 * replaces all the paints.
 */
#include "runtime/render/CairoPaint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/PaintedPaths.h"
#include "runtime/render/ConcentricFill.h"

namespace rt {

namespace {
// Colours are packed as 0xRRGGBB, so 0xFF8000 gives 1, about 0.502 and 0; alpha comes separately
// from the paint or stop.
double red(std::uint32_t c) { return ((c >> 16) & 0xFF) / 255.0; }
double green(std::uint32_t c) { return ((c >> 8) & 0xFF) / 255.0; }
double blue(std::uint32_t c) { return (c & 0xFF) / 255.0; }

void addStops(cairo_pattern_t* p, const std::vector<GradientStop>& stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, red(s.color), green(s.color), blue(s.color), s.alpha);
}

// A stretch that is one rectangle, with or without one circle cut from it about the
// gradient's centre, or that circle alone.
std::optional<ConcentricFill> concentricShape(const std::vector<GraphicsCommand>& commands, const Stretch& s,
                                              const RadialGradient& gradient) {
    std::optional<ConcentricFill> found;
    bool holed = false;
    for (std::size_t i = s.first; i < s.last; ++i) {
        const auto& c = commands[i];
        if (isStyleCommand(c)) continue;
        // The rectangle must come first: a second one, or one after the circle, falls through to
        // the refusal below. Whether the hole stays inside the box is left to fillConcentric to
        // check.
        if (auto* r = std::get_if<cmd::DrawRect>(&c); r && !found) {
            found = ConcentricFill{{r->x, r->y, r->w, r->h}, std::nullopt};
        } else if (auto* h = std::get_if<cmd::DrawCircle>(&c);
                   h && !holed && h->x == gradient.centre.x && h->y == gradient.centre.y) {
            // A lone circle is given as its bounding square and marked as a disc: centre (50, 50)
            // with radius 20 gives a box at (30, 30), 40 wide and high.
            holed = true;
            if (found)
                found->hole = h->r;
            else
                found = ConcentricFill{{h->x - h->r, h->y - h->r, 2 * h->r, 2 * h->r}, std::nullopt, true};
        } else {
            return std::nullopt;
        }
    }
    return found;
}

// Made once and kept for the whole run. The context takes its own reference, so callers must not
// destroy it.
cairo_pattern_t* opaqueSource() {
    static cairo_pattern_t* black = cairo_pattern_create_rgb(0, 0, 0);
    return black;
}
}  // namespace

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
                // Cairo wants the map from drawing to bitmap, the inverse of the paint's own. With
                // a paint that doubles the bitmap, x = 10 in the drawing samples x = 5 in the
                // bitmap. A matrix with no inverse leaves the pattern at identity.
                if (cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(pat, &m);
                cairo_pattern_set_extend(pat, p.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(pat, p.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                return pat;
            }
        },
        paint);
}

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
        cairo_pattern_destroy(pat);
    };
    // Drawn through a clip that holds only part of it (a band of a picture being made, a
    // window onto it), what lies wholly outside is not built: a path is walked,
    // flattened and cut to the clip whole, whatever shows of it.
    double x1, y1, x2, y2;
    // The extents come back in user space, the same coordinates as the commands, so they compare
    // directly with the bounds whatever the transform.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Rect clip{x1, y1, x2 - x1, y2 - y1};
    Rect all = g.bounds();
    bool partly = !(all.x >= clip.x && all.y >= clip.y && all.right() <= clip.right() && all.bottom() <= clip.bottom());
    auto outside = [&](const Stretch& s, double pad) {
        if (!partly) return false;
        // A stretch whose reach is not known is drawn, never skipped.
        auto reach = stretchReach(commands, s, pad);
        return reach && !reach->intersects(clip);
    };
    walkPaintedPaths(
        commands,
        [&](const Stretch& s, const Paint& fill) {
            if (outside(s, 0)) return false;
            // Left out for coverage, since fillConcentric writes the gradient's own colours. When
            // it returns false it has painted nothing, so the path below can draw the whole fill.
            if (auto* radial = std::get_if<RadialGradient>(&fill); radial && !coverage)
                if (auto shape = concentricShape(commands, s, *radial); shape && fillConcentric(cr, *radial, *shape))
                    return false;
            buildPath(cr, commands, s.first, s.last, s.from);
            // Even-odd makes a circle inside a rectangle a hole: a point in both is enclosed twice
            // and stays unpainted.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            paint(fill, [&] { cairo_fill(cr); });
            return false;
        },
        [&](const Stretch& s, const LineStyle& style) {
            if (outside(s, strokeReach(style))) return false;
            buildPath(cr, commands, s.first, s.last, s.from);
            applyLineStyle(cr, style);
            paint(style.paint, [&] { cairo_stroke(cr); });
            return false;
        });
    cairo_new_path(cr);
}

}  // namespace rt
