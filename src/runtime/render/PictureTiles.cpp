#include "runtime/render/PictureTiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rt {

namespace {
enum class Kind : unsigned char { Empty, Opaque, Partial };

// Boxes of one kind: the runs of such tiles along each band, a run carried down into
// the band below while that band has one just as wide under it (a column of sky, the
// height of a title).
void join(const std::vector<Kind>& kinds, int columns, int bands, int width, int height, Kind kind,
          std::vector<PictureTiles::Box>& out) {
    constexpr int t = PictureTiles::kTile;
    std::vector<std::size_t> open, next;  // boxes that reach down to the band above
    for (int band = 0; band < bands; ++band) {
        int y = band * t, h = std::min(t, height - y);
        next.clear();
        for (int c = 0; c < columns;) {
            if (kinds[std::size_t(band * columns + c)] != kind) {
                ++c;
                continue;
            }
            int first = c;
            while (c < columns && kinds[std::size_t(band * columns + c)] == kind) ++c;
            int x = first * t, w = std::min(c * t, width) - x;
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](std::size_t i) { return out[i].x == x && out[i].width == w; });
            if (above != open.end()) {
                out[*above].height += h;
                next.push_back(*above);
            } else {
                out.push_back({x, y, w, h});
                next.push_back(out.size() - 1);
            }
        }
        open.swap(next);
    }
}
}  // namespace

PictureTiles::PictureTiles(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    if (!data || width <= 0 || height <= 0 || cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32) {
        if (data && width > 0 && height > 0) opaque_.push_back({0, 0, width, height});  // no alpha: opaque
        if (!opaque_.empty())
            width_ = width, height_ = height, columns_ = (width + kTile - 1) / kTile,
            bands_ = (height + kTile - 1) / kTile;
        opaqueTiles_.assign(std::size_t(columns_) * std::size_t(bands_), true);
        return;
    }
    const int columns = (width + kTile - 1) / kTile, bands = (height + kTile - 1) / kTile;
    const auto across = static_cast<std::size_t>(columns);
    std::vector<Kind> kinds(across * static_cast<std::size_t>(bands));
    std::vector<std::uint32_t> any(across), all(across), row(static_cast<std::size_t>(width));
    for (int band = 0; band < bands; ++band) {
        std::fill(any.begin(), any.end(), 0u);
        std::fill(all.begin(), all.end(), ~0u);
        for (int y = band * kTile; y < std::min(height, (band + 1) * kTile); ++y) {
            std::memcpy(row.data(), data + std::ptrdiff_t(y) * stride, std::size_t(width) * 4);
            for (int c = 0; c < columns; ++c) {
                std::uint32_t a = 0, b = ~0u;
                for (int x = c * kTile; x < std::min(width, (c + 1) * kTile); ++x)
                    a |= row[std::size_t(x)], b &= row[std::size_t(x)];
                any[std::size_t(c)] |= a, all[std::size_t(c)] &= b;
            }
        }
        for (int c = 0; c < columns; ++c) {
            // Empty means no bits at all: a pixel of no alpha but some colour (which
            // rounding can leave) still adds its colour when blended.
            Kind k = any[std::size_t(c)] == 0              ? Kind::Empty
                     : (all[std::size_t(c)] >> 24) == 0xFF ? Kind::Opaque
                                                           : Kind::Partial;
            kinds[std::size_t(band * columns + c)] = k;
        }
    }
    width_ = width, height_ = height, columns_ = columns, bands_ = bands;
    opaqueTiles_.resize(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) opaqueTiles_[i] = kinds[i] == Kind::Opaque;
    join(kinds, columns, bands, width, height, Kind::Opaque, opaque_);
    join(kinds, columns, bands, width, height, Kind::Partial, partial_);
}

bool PictureTiles::hides(const Box& box) const {
    if (box.width <= 0 || box.height <= 0) return true;
    if (box.x < 0 || box.y < 0 || box.x + box.width > width_ || box.y + box.height > height_) return false;
    for (int band = box.y / kTile; band <= (box.y + box.height - 1) / kTile; ++band)
        for (int c = box.x / kTile; c <= (box.x + box.width - 1) / kTile; ++c)
            if (!opaqueTiles_[std::size_t(band) * std::size_t(columns_) + std::size_t(c)]) return false;
    return true;
}

void PictureTiles::paintThrough(cairo_t* cr, cairo_surface_t* picture, const cairo_matrix_t& toTarget,
                                cairo_filter_t filter, double alpha) const {
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    long shown = 0;
    for (const auto* boxes : {&opaque_, &partial_})
        for (const Box& b : *boxes) shown += long(b.width) * b.height;
    // Past this many boxes, or with little left out, the clip costs more than it saves.
    constexpr std::size_t kMostBoxes = 64;
    // Turned, cairo's paint rounds a level differently under a clip of many boxes.
    bool upright = toTarget.yx == 0 && toTarget.xy == 0;
    bool worthIt = upright && opaque_.size() + partial_.size() <= kMostBoxes && shown * 10 < long(width) * height * 9;
    cairo_save(cr);
    if (worthIt) {
        // A filter reaches a pixel past the sample for a blit at about its own size,
        // and the width of a target pixel in picture pixels when it shrinks more.
        double across = std::hypot(toTarget.xx, toTarget.yx), down = std::hypot(toTarget.xy, toTarget.yy);
        double finest = std::min(across, down);
        double reach = 2 + (finest > 0 ? std::min(32.0, std::ceil(1 / finest)) : 32.0);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        for (const auto* boxes : {&opaque_, &partial_})
            for (const Box& b : *boxes) {
                double x1 = b.x - reach, y1 = b.y - reach, x2 = b.x + b.width + reach, y2 = b.y + b.height + reach;
                double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
                for (double x : {x1, x2})
                    for (double y : {y1, y2}) {
                        double tx = x, ty = y;
                        cairo_matrix_transform_point(&toTarget, &tx, &ty);
                        left = std::min(left, tx), right = std::max(right, tx);
                        top = std::min(top, ty), bottom = std::max(bottom, ty);
                    }
                left = std::floor(left) - 1, top = std::floor(top) - 1;
                cairo_rectangle(cr, left, top, std::ceil(right) + 1 - left, std::ceil(bottom) + 1 - top);
            }
        cairo_clip(cr);
    }
    cairo_set_matrix(cr, &toTarget);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

void PictureTiles::paint(cairo_t* cr, cairo_surface_t* picture, int x, int y, double alpha) const {
    auto add = [&](const std::vector<Box>& boxes) {
        for (const Box& b : boxes) cairo_rectangle(cr, x + b.x, y + b.y, b.width, b.height);
    };
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // Clipped to its boxes and painted, as the plain paint is: a fill of the boxes
    // goes through a mask, whose blend rounds a level differently here and there.
    auto paintWithin = [&](const std::vector<Box>& first, const std::vector<Box>& second, double a) {
        if (first.empty() && second.empty()) return;
        cairo_save(cr);
        add(first);
        add(second);
        cairo_clip(cr);
        if (a < 1)
            cairo_paint_with_alpha(cr, a);
        else
            cairo_paint(cr);
        cairo_restore(cr);
    };
    if (alpha < 1) {
        // Faded, even an opaque tile lets the pixels below show: all but the empty ones
        // are blended.
        paintWithin(opaque_, partial_, alpha);
    } else {
        paintWithin(partial_, {}, 1);
        // Over an opaque pixel, the over operator leaves the picture's own: a copy.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        paintWithin(opaque_, {}, 1);
    }
    cairo_restore(cr);
}

}  // namespace rt
