#include "runtime/render/ConcentricFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/render/PixelClip.h"

namespace rt {

namespace {

// Colours by distance from the centre, premultiplied as the surface keeps them,
// a quarter of a pixel apart: finer than any edge a stop can draw.
struct ColourTable {
    std::vector<std::uint32_t> colours;
    double perPixel = 4;

    std::uint32_t at(double d) const {
        auto i = std::size_t(d * perPixel + 0.5);
        return colours[std::min(i, colours.size() - 1)];
    }
};

std::uint32_t premultiplied(double r, double g, double b, double a) {
    auto byte = [](double v) { return std::uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return byte(a) << 24 | byte(r * a) << 16 | byte(g * a) << 8 | byte(b * a);
}

// Stops interpolated straight (unpremultiplied), and padded beyond the first and the
// last, as cairo does.
ColourTable tableFor(const std::vector<GradientStop>& stops, double radiusPx) {
    ColourTable t;
    std::size_t n = std::size_t(std::clamp(std::ceil(radiusPx * t.perPixel) + 2, 2.0, 65536.0));
    t.perPixel = (n - 2) / radiusPx;
    t.colours.resize(n);
    auto channel = [](std::uint32_t c, int shift) { return ((c >> shift) & 0xFF) / 255.0; };
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double offset = i / t.perPixel / radiusPx;
        while (k + 1 < stops.size() && stops[k + 1].offset <= offset) ++k;
        const GradientStop& a = stops[k];
        const GradientStop& b = k + 1 < stops.size() ? stops[k + 1] : a;
        double span = b.offset - a.offset;
        double f = offset <= a.offset || span <= 0 ? 0 : std::min(1.0, (offset - a.offset) / span);
        if (offset < stops.front().offset) f = 0;
        auto mixed = [&](int shift) { return channel(a.color, shift) * (1 - f) + channel(b.color, shift) * f; };
        t.colours[i] = premultiplied(mixed(16), mixed(8), mixed(0), a.alpha * (1 - f) + b.alpha * f);
    }
    return t;
}

inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t inv = 255 - (src >> 24);
    std::uint32_t rb = (dst & 0x00FF00FF) * inv + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t ag = ((dst >> 8) & 0x00FF00FF) * inv + 0x00800080;
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return src + (rb | ag);
}

inline std::uint32_t scaled(std::uint32_t c, double f) {
    auto k = std::uint32_t(f * 256);
    std::uint32_t rb = ((c & 0x00FF00FF) * k >> 8) & 0x00FF00FF;
    std::uint32_t ag = (((c >> 8) & 0x00FF00FF) * k) & 0xFF00FF00;
    return rb | ag;
}

inline void blend(std::uint32_t* px, std::uint32_t src) {
    std::uint32_t a = src >> 24;
    if (a == 255)
        *px = src;
    else if (a != 0)
        *px = over(src, *px);
}

// One colour over a run of pixels: a few written, then copied onto the rest in
// doubling blocks, which the library copies with its widest stores.
void fillPixels(std::uint32_t* px, int n, std::uint32_t c) {
    if (n <= 0) return;
    int done = std::min(n, 16);
    for (int i = 0; i < done; ++i) px[i] = c;
    while (done < n) {
        int more = std::min(done, n - done);
        std::memcpy(px + done, px, std::size_t(more) * 4);
        done += more;
    }
}

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// Where a row's opaque stretches of looked-up colour lie: [leftFrom, leftTo) and
// [rightFrom, rightTo).
struct Stretches {
    int leftFrom = 0, leftTo = 0, rightFrom = 0, rightTo = 0;
};

struct Spans {
    std::uint32_t* row;
    double cx, dy2;
    const ColourTable& table;
    double hole;    // device radius of the window; 0 without one
    double flat;    // from here out the colour no longer changes
    double clear;   // up to here the gradient paints nothing
    double opaque;  // from here out every colour hides what is below

    double distance(int x) const {
        double dx = x + 0.5 - cx;
        return std::sqrt(dx * dx + dy2);
    }
    // Pixels whose colour is looked up, the hole's edge antialiased.
    void exact(int from, int to) const {
        for (int x = from; x < to; ++x) {
            double d = distance(x);
            if (d < clear) continue;
            std::uint32_t c = table.at(d);
            if (d < hole + 0.5) {
                double cover = d - hole + 0.5;
                if (cover <= 0) continue;
                c = scaled(c, cover);
            }
            blend(row + x, c);
        }
    }
    // Along a row the distance bends so little over a few pixels, away from the
    // centre, that it is followed in straight steps between exact ones: over a step
    // of h pixels the line strays from the curve by at most h * h / (8 d), so steps
    // grow with the distance, kept under a quarter of a pixel of error. Where every
    // colour is opaque, the colours are copied without blending.
    template <bool Opaque>
    void looked(int from, int to) const {
        const std::uint32_t* colours = table.colours.data();
        const auto last = std::int64_t(table.colours.size() - 1);
        const double scale = table.perPixel * 65536;
        std::uint32_t* const out = row;
        int x = from;
        double d0 = distance(x);
        while (x < to) {
            int h = d0 >= 512 ? 32 : d0 >= 128 ? 16 : 8;
            int n = std::min(h, to - x);
            double d1 = distance(x + n);
            bool acrossCentre = x + 0.5 <= cx && cx <= x + n + 0.5;
            double nearest = std::min(d0, d1);
            if (acrossCentre || nearest < 32 || nearest < h * h / 2.0 ||
                (!Opaque && (nearest < hole + 0.5 || nearest < clear))) {
                exact(x, x + n);
            } else {
                // Table positions in 16.16 fixed point; the last entry holds beyond.
                auto at = std::int64_t(d0 * scale + 32768);
                auto step = std::int64_t((d1 - d0) * scale / n);
                for (int i = x; i < x + n; ++i, at += step) {
                    std::uint32_t c = colours[std::min(at >> 16, last)];
                    if constexpr (Opaque)
                        out[i] = c;
                    else
                        blend(out + i, c);
                }
            }
            x += n;
            d0 = d1;
        }
    }
    void solid(int from, int to) const {
        const std::uint32_t c = table.colours.back();
        std::uint32_t* const out = row;
        if ((c >> 24) == 255)
            fillPixels(out + from, to - from, c);
        else if (c >> 24)
            for (int x = from; x < to; ++x) row[x] = over(c, row[x]);
    }
    // The columns, centred on cx, within `radius` of the centre on this row, widened by
    // a pixel either side or narrowed by one: [left, right).
    std::pair<int, int> within(double radius, double margin) const {
        double w2 = radius * radius - dy2;
        if (w2 <= 0) return {0, 0};
        double w = std::sqrt(w2) + margin;
        if (w <= 0) return {0, 0};
        // Columns far off the row are as good as the row's end.
        auto column = [](double v) { return int(std::clamp(v, -1e6, 1e6)); };
        return {column(std::floor(cx - w)), column(std::ceil(cx + w))};
    }
    // The pixels of an opaque stretch [from, to): from the same columns of `twin`
    // (the row as far below the centre as this one is above it, painted already)
    // where it has them as opaque stretches too, looked up elsewhere.
    void opaqueFrom(int from, int to, const std::uint32_t* twin, int twinFrom, int twinTo) const {
        int a = std::max(from, twinFrom), b = std::min(to, twinTo);
        if (!twin || a >= b) {
            looked<true>(from, to);
            return;
        }
        looked<true>(from, a);
        std::memcpy(row + a, twin + a, std::size_t(b - a) * 4);
        looked<true>(b, to);
    }
    // Paints the row between columns x0 and x1 and says where its opaque stretches
    // lie. `mirror` (2 cx - 1, when whole) is the column sum of pixels alike either
    // side of the centre; `twin` and `twinStretches` the row alike on the other side.
    Stretches paint(int x0, int x1, std::optional<int> mirror, const std::uint32_t* twin,
                    const Stretches& twinStretches) const {
        // Beyond `flat` (less a pixel) everything is the last colour; between `opaque`
        // and `flat` colours are copied; inside the window or the clear middle (less a
        // pixel) nothing is painted.
        auto [fl, fr] = within(flat, 1);
        fl = std::clamp(fl, x0, x1), fr = std::clamp(fr, x0, x1);
        if (fl >= fr) {
            solid(x0, x1);
            return {};
        }
        solid(x0, fl);
        solid(fr, x1);
        auto [ol, orr] = within(opaque, 1);
        ol = std::clamp(ol, fl, fr), orr = std::clamp(orr, fl, fr);
        opaqueFrom(fl, ol, twin, twinStretches.leftFrom, twinStretches.leftTo);
        if (mirror && !twin) {
            // The right stretch mirrors the left one just painted, where it reaches.
            int a = std::max(orr, *mirror - ol + 1), b = std::min(fr, *mirror - fl + 1);
            if (a < b) {
                looked<true>(orr, a);
                for (int x = a; x < b; ++x) row[x] = row[*mirror - x];
                looked<true>(b, fr);
            } else {
                looked<true>(orr, fr);
            }
        } else {
            opaqueFrom(orr, fr, twin, twinStretches.rightFrom, twinStretches.rightTo);
        }
        Stretches painted{fl, ol, orr, fr};
        if (ol >= orr) return painted;
        auto [hl, hr] = within(std::max(hole - 0.5, clear), -1);
        hl = std::clamp(hl, ol, orr), hr = std::clamp(hr, ol, orr);
        if (hl >= hr) {
            looked<false>(ol, orr);
            return painted;
        }
        looked<false>(ol, hl);
        looked<false>(hr, orr);
        return painted;
    }
};

}  // namespace

bool fillConcentric(cairo_t* cr, const RadialGradient& gradient, const ConcentricFill& fill) {
    const auto& stops = gradient.stops;
    if (stops.empty() || gradient.radius <= 0 || gradient.focal.x != gradient.centre.x ||
        gradient.focal.y != gradient.centre.y || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
        return false;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (stops[i].offset < stops[i - 1].offset) return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || std::abs(m.xx - m.yy) > 1e-9 * m.xx) return false;
    double ox, oy;
    cairo_surface_get_device_offset(target, &ox, &oy);
    int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    double s = m.xx;
    double left = s * fill.box.x + m.x0 + ox, top = s * fill.box.y + m.y0 + oy;
    double right = left + s * fill.box.width, bottom = top + s * fill.box.height;
    // Edges between pixels are left to cairo's coverage; edges off the surface do not
    // matter, nor does a disc's edge, where nothing shows.
    if (!fill.disc && ((left > 0 && !whole(left)) || (top > 0 && !whole(top)) || (right < width && !whole(right)) ||
                       (bottom < height && !whole(bottom))))
        return false;
    if (fill.disc) left = std::floor(left), top = std::floor(top), right = std::ceil(right), bottom = std::ceil(bottom);
    double cx = s * gradient.centre.x + m.x0 + ox, cy = s * gradient.centre.y + m.y0 + oy;
    double radius = s * gradient.radius;
    double hole = fill.hole ? s * *fill.hole : 0;
    // Too small to step through, or so far off that distances lose their pixels.
    if (radius < 1 || std::abs(cx) > 1e6 || std::abs(cy) > 1e6 || radius > 1e6) return false;
    // Even-odd, a window reaching out of the box would be painted beyond it.
    if (hole > 0 && (cx - hole < left || cx + hole > right || cy - hole < top || cy + hole > bottom)) return false;
    // Edges far off the target are as good as its own.
    left = std::clamp(left, -1.0, width + 1.0), right = std::clamp(right, -1.0, width + 1.0);
    top = std::clamp(top, -1.0, height + 1.0), bottom = std::clamp(bottom, -1.0, height + 1.0);

    // The clip on the target, bounded by it first, so that no clip at all reads as the
    // whole of it.
    const cairo_rectangle_t extent{-ox, -oy, double(width), double(height)};
    auto clip = wholePixelClip(cr, &extent);
    if (!clip) return false;
    const std::vector<cairo_rectangle_t>& rects = *clip;

    ColourTable table = tableFor(stops, radius);
    double clear = 0;
    if ((table.colours.front() >> 24) == 0) {
        std::size_t i = 0;
        while (i + 1 < table.colours.size() && (table.colours[i + 1] >> 24) == 0) ++i;
        clear = (i + 0.5) / table.perPixel;
    }
    std::size_t last = table.colours.size() - 1;
    while (last > 0 && table.colours[last - 1] == table.colours.back()) --last;
    // Never inside the window: what the window cuts out is not flat colour.
    double flat = std::max((last - 0.5) / table.perPixel, hole + 0.5);
    // Where every colour from there out to `flat` is opaque (the flat one may not be).
    std::size_t opaqueFrom = last;
    while (opaqueFrom > 0 && (table.colours[opaqueFrom - 1] >> 24) == 255) --opaqueFrom;
    double opaque = std::clamp((opaqueFrom - 0.5) / table.perPixel, std::max(hole + 0.5, clear), flat);
    if (fill.disc && ((table.colours.back() >> 24) != 0 || flat > s * fill.box.width / 2 + 0.5)) return false;

    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    int stride = cairo_image_surface_get_stride(target);
    for (const auto& r : rects) {
        int x0 = std::max({0, int(std::lround(r.x + ox)), int(std::ceil(left - 1e-6))});
        int y0 = std::max({0, int(std::lround(r.y + oy)), int(std::ceil(top - 1e-6))});
        int x1 = std::min({width, int(std::lround(r.x + r.width + ox)), int(std::floor(right + 1e-6))});
        int y1 = std::min({height, int(std::lround(r.y + r.height + oy)), int(std::floor(bottom + 1e-6))});
        // Rows alike above and below the centre, and columns alike either side of it,
        // when the centre lies on a pixel's edge or middle: the second of each pair
        // copies the first's opaque stretches instead of looking them up again.
        std::optional<int> mirror, twinSum;
        if (whole(2 * cx)) mirror = int(std::lround(2 * cx)) - 1;
        if (whole(2 * cy)) twinSum = int(std::lround(2 * cy)) - 1;
        std::vector<Stretches> painted(std::size_t(std::max(0, y1 - y0)));
        for (int y = y0; y < y1 && x0 < x1; ++y) {
            double dy = y + 0.5 - cy;
            auto* at = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
            Spans spans{at, cx, dy * dy, table, hole, flat, clear, opaque};
            const std::uint32_t* twin = nullptr;
            Stretches twinStretches;
            if (twinSum) {
                int t = *twinSum - y;
                if (t >= y0 && t < y) {
                    twin = reinterpret_cast<const std::uint32_t*>(data + std::size_t(t) * stride);
                    twinStretches = painted[std::size_t(t - y0)];
                }
            }
            painted[std::size_t(y - y0)] = spans.paint(x0, x1, mirror, twin, twinStretches);
        }
    }
    cairo_surface_mark_dirty(target);
    return true;
}

}  // namespace rt
