#include "runtime/render/ContentKeys.h"

#include <cstring>
#include <functional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace rt {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }

// Changes whenever a shape's look changes: its commands, or the pixels of a bitmap
// it is painted with.
std::uint64_t shapeKey(const Shape& s) {
    const auto& g = s.graphics();
    std::uint64_t h = g.revision();
    auto addPaint = [&](const Paint& p) {
        if (auto* b = std::get_if<BitmapPaint>(&p); b && b->bitmap)
            h = mix(mix(h, reinterpret_cast<std::uintptr_t>(b->bitmap.get())), b->bitmap->revision());
    };
    for (const auto& run : g.runs()) {
        if (run.fill) addPaint(*run.fill);
        if (run.line) addPaint(run.line->paint);
    }
    return h;
}

std::uint64_t textKey(const Text& t) {
    const auto& f = t.format();
    std::uint64_t h = std::hash<std::string>{}(t.text());
    auto bits = [](double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    };
    h = mix(h, bits(f.size)), h = mix(h, f.color), h = mix(h, std::uint64_t(f.align));
    h = mix(h, bits(f.outlineWidth)), h = mix(h, f.outlineColor), h = mix(h, bits(f.lineSpacing));
    return mix(h, bits(t.boxWidth()));
}

std::uint64_t bitsOf(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// A fingerprint of how a child shows in its parent, or false when it takes part in
// masking (its look then depends on objects elsewhere in the tree). It names what
// is seen, not which object shows it: look-alikes share their cached pictures.
bool childKey(const DisplayObject& k, std::uint64_t& h) {
    if (k.mask()) return false;
    h = mix(h, std::uint64_t(k.kind()));
    if (!k.visible() || k.isMask()) return true;  // not drawn here at all
    h = mix(h, bitsOf(k.x())), h = mix(h, bitsOf(k.y())), h = mix(h, bitsOf(k.scaleX()));
    h = mix(h, bitsOf(k.scaleY())), h = mix(h, bitsOf(k.rotation())), h = mix(h, bitsOf(k.alpha()));
    if (const auto& r = k.clipRect())
        h = mix(mix(mix(mix(h, bitsOf(r->x)), bitsOf(r->y)), bitsOf(r->width)), bitsOf(r->height));
    switch (k.kind()) {
        case DisplayKind::Shape: h = mix(h, shapeKey(static_cast<const Shape&>(k))); return true;
        case DisplayKind::Text: h = mix(h, textKey(static_cast<const Text&>(k))); return true;
        case DisplayKind::Bitmap: {
            const auto& b = static_cast<const Bitmap&>(k);
            h = mix(h, reinterpret_cast<std::uintptr_t>(b.bitmapData().get()));
            h = mix(h, b.bitmapData() ? b.bitmapData()->revision() : 0);
            h = mix(h, b.smoothing());
            return true;
        }
        default: return subtreeKey(k, h);
    }
}

namespace {
thread_local RememberedKeys* remembered = nullptr;
}

RememberedKeys::RememberedKeys() : outer_(remembered) { remembered = this; }
RememberedKeys::~RememberedKeys() { remembered = outer_; }

// A fingerprint of everything a container's children show.
bool subtreeKey(const DisplayObject& o, std::uint64_t& h) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return true;
    RememberedKeys::Key* known = nullptr;
    if (remembered) {
        auto [it, added] = remembered->keys_.try_emplace(&o, RememberedKeys::Key{false, 0});
        if (!added) {
            if (!it->second.keyed) return false;
            h = mix(h, it->second.value);
            return true;
        }
        known = &it->second;
    }
    std::uint64_t sub = 0x5B7EE;
    bool keyed = true;
    for (const auto& child : c->children())
        if (!childKey(*child, sub)) {
            keyed = false;
            break;
        }
    // (The walk below may have added keys: `known` stays valid, as unordered_map
    // elements do when it grows.)
    if (known) *known = {keyed, sub};
    if (keyed) h = mix(h, sub);
    return keyed;
}

}  // namespace rt
