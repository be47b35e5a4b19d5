#include "runtime/render/DamageTracker.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/graphics/PaintedPaths.h"
#include "runtime/render/ContentKeys.h"

namespace rt {

namespace {
// Antialiased edges and blits between whole pixels reach a little past the box.
constexpr double kSpare = 2;
// Past this many rectangles, clipping to them all costs more than it saves.
constexpr std::size_t kMaxRects = 24;
// Overlapping boxes are joined while the joined box is at most this much bigger than
// the area they cover together.
constexpr double kJoinSlack = 1.1;

std::uint64_t matrixKey(std::uint64_t h, const Matrix& m) {
    h = mix(h, bitsOf(m.a)), h = mix(h, bitsOf(m.b)), h = mix(h, bitsOf(m.c));
    return mix(mix(mix(h, bitsOf(m.d)), bitsOf(m.tx)), bitsOf(m.ty));
}

Rect outward(const Rect& r) {
    double x1 = std::floor(r.x - kSpare), y1 = std::floor(r.y - kSpare);
    double x2 = std::ceil(r.x + r.width + kSpare), y2 = std::ceil(r.y + r.height + kSpare);
    return {x1, y1, x2 - x1, y2 - y1};
}

Rect intersect(const Rect& a, const Rect& b) {
    double x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    double x2 = std::min(a.x + a.width, b.x + b.width), y2 = std::min(a.y + a.height, b.y + b.height);
    if (x2 <= x1 || y2 <= y1) return {};
    return {x1, y1, x2 - x1, y2 - y1};
}

bool empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }
bool same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::uint64_t leafKey(const DisplayObject& o) {
    switch (o.kind()) {
        case DisplayKind::Shape: return shapeKey(static_cast<const Shape&>(o));
        case DisplayKind::Text: return textKey(static_cast<const Text&>(o));
        case DisplayKind::Bitmap: {
            const auto& b = static_cast<const Bitmap&>(o);
            std::uint64_t h = mix(reinterpret_cast<std::uintptr_t>(b.bitmapData().get()), b.smoothing());
            return mix(h, b.bitmapData() ? b.bitmapData()->revision() : 0);
        }
        default: return 0;
    }
}

Rect leafReach(const DisplayObject& o) {
    if (o.kind() == DisplayKind::Shape) return static_cast<const Shape&>(o).graphics().bounds();
    return o.contentBounds();
}
}  // namespace

Rect pictureArea(const Stage& stage, double scale) {
    if (scale == 1) return {0, 0, double(stage.deviceWidth()), double(stage.deviceHeight())};
    return {0, 0, std::max(1.0, std::round(stage.deviceWidth() * scale)),
            std::max(1.0, std::round(stage.deviceHeight() * scale))};
}

const std::vector<Rect>& DamageTracker::update(const Stage& stage, const std::vector<Rect>& alsoRedraw, double scale) {
    damage_.clear();
    now_.clear();
    Rect device = pictureArea(stage, scale);
    bool whole =
        whole_ || device.width != device_.width || device.height != device_.height || stage.clearColor() != clear_;
    Matrix m = Matrix::scaling(scale, scale) * stage.deviceMatrix();
    toDevice_ = m;
    if (auto* c = dynamic_cast<const Container*>(&stage))
        for (const auto& child : c->children()) walk(*child, m, 0x57A6E, 1, device);
    if (!whole) {
        for (const Rect& r : alsoRedraw) damage(r);
        // Pieces drawn in both frames must keep their order among themselves; one
        // drawn before a piece it used to follow has moved in depth.
        std::vector<std::pair<std::size_t, const DisplayObject*>> both;
        for (const auto& [o, p] : now_) {
            auto was = last_.find(o);
            if (was == last_.end()) {
                damage(p.box);
            } else if (was->second.look != p.look || !same(was->second.box, p.box)) {
                damage(p.box), damage(was->second.box);
            } else {
                both.emplace_back(p.order, o);
            }
        }
        for (const auto& [o, p] : last_)
            if (!now_.count(o)) damage(p.box);
        std::sort(both.begin(), both.end());
        std::size_t latest = 0;
        for (const auto& [order, o] : both) {
            std::size_t before = last_[o].order;
            if (before < latest)
                damage(now_[o].box);
            else
                latest = before;
        }
    }
    if (!whole && damage_.size() > kMaxRects) whole = true;
    if (whole) damage_.assign(1, device);
    for (Rect& r : damage_) r = intersect(r, device);
    damage_.erase(std::remove_if(damage_.begin(), damage_.end(), empty), damage_.end());
    wholeNow_ = whole;
    last_.swap(now_);
    device_ = device;
    clear_ = stage.clearColor();
    whole_ = false;
    return damage_;
}

void DamageTracker::damage(const Rect& r) {
    if (empty(r)) return;
    Rect box = outward(r);
    // Overlapping damage is drawn once, whether joined or not: the clip is the union
    // of the rectangles. Two that overlap become one where the joined box takes in
    // little that neither covers; a wide flap of wings and a tall column beside it
    // stay two, or their box would take in a band of screen where nothing changed.
    auto area = [](const Rect& a) { return a.width * a.height; };
    for (std::size_t i = 0; i < damage_.size(); ++i) {
        const Rect& other = damage_[i];
        if (!other.intersects(box)) continue;
        Rect joined = box.united(other);
        double covered = area(box) + area(other) - area(intersect(box, other));
        if (area(joined) > covered * kJoinSlack) continue;
        box = joined;
        damage_.erase(damage_.begin() + std::ptrdiff_t(i));
        i = std::size_t(-1);
    }
    damage_.push_back(box);
}

void DamageTracker::add(const DisplayObject& o, const Rect& box, std::uint64_t look) {
    now_[&o] = Piece{box, look, now_.size()};
}

void DamageTracker::walk(const DisplayObject& o, const Matrix& parentToDevice, std::uint64_t context, double alpha,
                         const Rect& clip) {
    if (!o.visible() || o.isMask()) return;
    alpha *= o.alpha();
    if (alpha <= 0) return;
    Matrix m = parentToDevice * o.localMatrix();
    Rect area = clip;
    if (const auto& r = o.clipRect()) {
        Rect clipped = m.applyToRect(*r);
        area = intersect(area, clipped);
        context = matrixKey(mix(mix(context, bitsOf(clipped.x)), bitsOf(clipped.y)), m);
        context = mix(mix(context, bitsOf(clipped.width)), bitsOf(clipped.height));
        if (empty(area)) return;
    }
    auto* container = dynamic_cast<const Container*>(&o);
    if (const auto& mask = o.mask()) {
        // What a mask shows is looked at piece by piece, as if clipped to the mask's
        // box: one item pulsing in a masked column damages its own box, not the whole
        // column. Each piece's look takes in the mask's place and shape, so the mask
        // moving or changing damages everything it shows.
        Matrix maskAt =
            (mask->parent() ? toDevice_ * mask->parent()->globalMatrix() : parentToDevice) * mask->localMatrix();
        std::uint64_t mk = mix(leafKey(*mask), 0x3A5D);
        subtreeKey(*mask, mk);
        context = mix(matrixKey(context, maskAt), mk);
        area = intersect(area, maskAt.applyToRect(mask->localBounds()));
        if (empty(area)) return;
    }
    if (!container) {
        std::uint64_t look = mix(matrixKey(mix(context, bitsOf(alpha)), m), leafKey(o));
        add(o, intersect(m.applyToRect(leafReach(o)), area), look);
        return;
    }
    // A container's own drawing does not exist; its alpha reaches its children as
    // one group, which the context carries.
    if (o.alpha() < 1) context = mix(mix(context, reinterpret_cast<std::uintptr_t>(&o)), bitsOf(alpha));
    for (const auto& child : container->children()) walk(*child, m, context, alpha, area);
}

}  // namespace rt
