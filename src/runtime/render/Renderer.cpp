#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/graphics/PaintedPaths.h"
#include "runtime/graphics/TextLayout.h"
#include "runtime/render/CairoPaint.h"
#include "runtime/render/ContentKeys.h"
#include "runtime/render/OpaqueBlend.h"
#include "runtime/render/PictureTiles.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/StretchBlit.h"

namespace rt {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

// How an object is being drawn: as itself, or as the coverage of a mask, where only
// the shape counts and colours, alpha and the mask's own visibility do not.
enum class Mode { Picture, Coverage };

// Hidden art near a cover's window, up to this share of the screen, is pictured ahead
// of showing, one piece a frame, while the frame's new pictures stay under the second
// share.
constexpr double kAheadPiece = 0.03;
constexpr double kAheadShare = 0.075;

// The topmost object on the screen that hides all of it but a window (a closing
// cover): what lies below it is drawn only where the window lets it show.
struct Cover {
    const DisplayObject* object = nullptr;
    std::vector<const DisplayObject*> holders;  // its ancestors: below and above it at once
    Rect window;                                // device pixels that show through; may be none
    bool passed = false;                        // the drawing has reached it: the rest lies on top
    int clipped = 0;                            // drawing art that shows only in part, through the window
    bool madeAhead = false;                     // this frame has pictured hidden art about to show
};

// The clear colour under a frame's damage, painted just before the first art is, and
// left out when that art is a picture already made that hides all of the damage (a
// screen's still layers): one pass less over every damaged pixel.
struct Clear {
    std::uint32_t colour;
    const std::vector<Rect>* damage;  // none: the whole target
    bool pending = true;
};

struct Pass {
    cairo_t* cr;
    Matrix rootToTarget;  // where objects that are masks elsewhere in the tree land
    RasterCache* cache;
    Rect area;  // the target's pixels, for leaving out what cannot show
    // Art under a changing transform may be drawn from pictures at a nearby scale:
    // on screen, never in a capture, which must be exact whatever the screen did.
    bool resample = true;
    // On screen, what a cover hides is not drawn; pictures made inside draw everything.
    Cover* cover = nullptr;
    // Making a picture: the pictures the screen's cache holds of pieces inside it are
    // copied where they show the pieces exactly as drawn, instead of their paths.
    const RasterCache* kept = nullptr;
    // Hidden art pictured ahead of showing: every picture may wait for a frame that
    // has made fewer.
    bool ahead = false;
    Clear* clear = nullptr;  // on screen only
};

void paintClear(const Pass& pass) {
    if (!pass.clear || !pass.clear->pending) return;
    pass.clear->pending = false;
    cairo_t* cr = pass.cr;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    if (const auto* damage = pass.clear->damage) {
        for (const Rect& r : *damage) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    std::uint32_t c = pass.clear->colour;
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Before a picture of `o` is drawn: the clear colour first, unless the picture hides
// all the damage.
void clearUnless(const Pass& pass, const DisplayObject& o, std::uint64_t key, const Matrix& m, int slot) {
    if (!pass.clear || !pass.clear->pending) return;
    if (pass.cache && pass.clear->damage && pass.cache->hides(o, key, m, *pass.clear->damage, slot))
        pass.clear->pending = false;
    else
        paintClear(pass);
}

void drawObject(const Pass& pass, const DisplayObject& o, const Matrix& parentToTarget, Mode mode, bool maskRoot);

Rect targetArea(cairo_t* cr) {
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}

// The pass that draws the content of a picture being made onto `target`.
Pass pictureMaking(const Pass& outer, cairo_t* target) {
    Pass inner{target, outer.rootToTarget, nullptr, targetArea(target)};
    inner.kept = outer.cache;
    return inner;
}

// The pixels of the pass's target that art reaching `local` through `m` can touch.
Rect needed(const Pass& pass, const Matrix& m, const Rect& local) {
    return m.applyToRect(local).intersected(pass.area);
}

// Limits drawing to the device box of `local` through `m`, so that groups made
// inside stay small. A few pixels spare for antialiasing.
void clipToBox(cairo_t* cr, const Rect& local, const Matrix& m) {
    Rect r = m.applyToRect(local);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, std::floor(r.x) - 3, std::floor(r.y) - 3, std::ceil(r.width) + 7, std::ceil(r.height) + 7);
    cairo_clip(cr);
}

Rect contentReach(const DisplayObject& o) {
    if (o.kind() == DisplayKind::Shape) return static_cast<const Shape&>(o).graphics().bounds();
    return o.contentBounds();
}

// Where a child can draw, in its parent's units.
Rect reachInParent(const DisplayObject& k) {
    if (!k.visible() || k.isMask()) return {};
    Rect local = k.kind() == DisplayKind::Shape ? static_cast<const Shape&>(k).graphics().bounds() : k.localBounds();
    return k.localMatrix().applyToRect(local);
}

// Whether the window is all that shows of something reaching `device`: true while the
// drawing is still below the cover and `device` is not wholly inside the window.
bool underCover(const Pass& pass, const Rect& device) {
    if (!pass.cover || pass.cover->passed) return false;
    const Rect& w = pass.cover->window;
    return !(device.x >= w.x && device.y >= w.y && device.right() <= w.right() && device.bottom() <= w.bottom());
}

bool belowCover(const Pass& pass) { return pass.cover && !pass.cover->passed; }

// Art that shows only in part through a cover's window costs little to draw directly
// there: its picture may wait for a frame that has made fewer.
bool mayWait(const Pass& pass) { return pass.ahead || (belowCover(pass) && pass.cover->clipped > 0); }

bool holdsCover(const Pass& pass, const DisplayObject& o) {
    if (!pass.cover || pass.cover->passed) return false;
    const auto& h = pass.cover->holders;
    return &o == pass.cover->object || std::find(h.begin(), h.end(), &o) != h.end();
}

// Hidden art this close to the window (its own size and a little more: as far as
// it opens in a few frames) is soon in view.
bool nearWindow(const Pass& pass, const Rect& device) {
    const Rect& w = pass.cover->window;
    if (w.width <= 0 || w.height <= 0) return false;
    double reach = 64 + std::max(w.width, w.height) / 2;
    return device.intersects({w.x - reach, w.y - reach, w.width + 2 * reach, w.height + 2 * reach});
}

bool showsThroughWindow(const Pass& pass, const Rect& device) {
    const Rect& w = pass.cover->window;
    return w.width > 0 && w.height > 0 && device.intersects(w);
}

void clipToWindow(const Pass& pass) {
    const Rect& w = pass.cover->window;
    cairo_identity_matrix(pass.cr);
    cairo_rectangle(pass.cr, w.x, w.y, w.width, w.height);
    cairo_clip(pass.cr);
}

void paintLeaf(cairo_t* cr, const DisplayObject& o, Mode mode) {
    bool coverage = mode == Mode::Coverage;
    if (o.kind() == DisplayKind::Shape)
        drawGraphics(cr, static_cast<const Shape&>(o).graphics(), coverage);
    else if (o.kind() == DisplayKind::Text)
        drawText(cr, static_cast<const Text&>(o), coverage);
}

bool isPlain(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
}

// Within a rounding error of its own size and of whole pixels (a picture made for
// where it shows), a bitmap lands on the very pixels it would there exactly.
bool nearlyPlain(const Matrix& m) {
    constexpr double scaleSlack = 1e-9, placeSlack = 1e-6;
    return m.b == 0 && m.c == 0 && std::abs(m.a - 1) < scaleSlack && std::abs(m.d - 1) < scaleSlack &&
           std::abs(m.tx - std::round(m.tx)) < placeSlack && std::abs(m.ty - std::round(m.ty)) < placeSlack;
}

// With `tilesFrom`, a bitmap painted through cairo's filter is painted only where its
// tiles (kept there) hold something.
void drawBitmap(cairo_t* cr, const Bitmap& b, const Matrix& m, double alpha, RasterCache* tilesFrom = nullptr) {
    if (!b.bitmapData()) return;
    // An opaque backdrop fading in over another (a sky at dusk) covers the whole
    // screen: blended pixel for pixel, it costs a fraction of the general paint.
    if (alpha < 1 && !b.bitmapData()->transparent() && isPlain(m) &&
        blendOpaqueImage(cr, b.bitmapData()->surface(), int(m.tx), int(m.ty), alpha))
        return;
    // Upright and scaled by no more than a shrink of a quarter, where cairo's smooth
    // filter is a plain bilinear one (a picture standing in for art that grows or beats),
    // it takes our own quicker blit of the same filter.
    bool scaledUpright = m.b == 0 && m.c == 0 && m.a >= 0.75 && m.d >= 0.75 && !isPlain(m);
    if (b.smoothing() && scaledUpright && blitScaled(cr, b.bitmapData()->surface(), m.a, m.tx, m.d, m.ty, alpha))
        return;
    cairo_filter_t filter = b.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    if (const PictureTiles* tiles = tilesFrom ? tilesFrom->tilesOf(b.bitmapData()) : nullptr) {
        tiles->paintThrough(cr, b.bitmapData()->surface(), {m.a, m.b, m.c, m.d, m.tx, m.ty}, filter, alpha);
        return;
    }
    setMatrix(cr, m);
    cairo_set_source_surface(cr, b.bitmapData()->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    // The pattern is transparent beyond the bitmap, so painting covers just the
    // bitmap, with smooth edges when turned, and needs no group for alpha.
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
}

// A shape that is one flat rectangle and nothing else, covering all of the target
// (a veil over the screen): filled straight, its alpha folded into its colour, never
// through a picture. A box with no edge in sight is one quick pass over the damaged
// pixels (our own blend, or cairo's fill where that cannot say what cairo would do);
// its picture would be blended pixel by pixel at several times the cost, and, fading,
// drawn through a group first.
bool drawFlatRect(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha, const Rect& area) {
    if (m.b != 0 || m.c != 0) return false;
    const auto& commands = g.commands();
    const cmd::DrawRect* rect = nullptr;
    const SolidPaint* colour = nullptr;
    int fills = 0, lines = 0;
    walkPaintedPaths(
        commands,
        [&](const Stretch& s, const Paint& fill) {
            colour = std::get_if<SolidPaint>(&fill);
            for (std::size_t i = s.first; i < s.last && colour; ++i) {
                if (isStyleCommand(commands[i])) continue;
                auto* r = std::get_if<cmd::DrawRect>(&commands[i]);
                if (!r || rect) colour = nullptr;
                rect = r;
            }
            return ++fills > 1 || !colour;
        },
        [&](const Stretch&, const LineStyle&) {
            ++lines;
            return true;
        });
    if (fills != 1 || lines != 0 || !colour || !rect) return false;
    Rect box = m.applyToRect({rect->x, rect->y, rect->w, rect->h});
    if (box.x > area.x || box.y > area.y || box.right() < area.right() || box.bottom() < area.bottom()) return false;
    if (blendOpaqueColour(cr, colour->color, colour->alpha * alpha)) return true;
    cairo_set_source_rgba(cr, ((colour->color >> 16) & 0xFF) / 255.0, ((colour->color >> 8) & 0xFF) / 255.0,
                          (colour->color & 0xFF) / 255.0, colour->alpha * alpha);
    cairo_paint(cr);
    return true;
}

// A leaf's own drawing: shapes and texts, through the cache when there is one.
void drawLeaf(const Pass& pass, const DisplayObject& o, const Matrix& m, double alpha, Mode mode) {
    cairo_t* cr = pass.cr;
    if (o.kind() == DisplayKind::Bitmap) {
        const auto& b = static_cast<const Bitmap&>(o);
        const auto& data = b.bitmapData();
        if (!data) return;
        // Drawn unscaled and unturned at a whole pixel, a bitmap is one quick copy already.
        if (nearlyPlain(m)) {
            drawBitmap(cr, b, {1, 0, 0, 1, std::round(m.tx), std::round(m.ty)}, alpha);
            return;
        }
        if (pass.cache && mode == Mode::Picture) {
            std::uint64_t key = mix(mix(reinterpret_cast<std::uintptr_t>(data.get()), data->revision()), b.smoothing());
            auto paint = [&](cairo_t* target) {
                cairo_matrix_t cm;
                cairo_get_matrix(target, &cm);
                drawBitmap(target, b, {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0}, 1);
            };
            if (pass.cache->draw(cr, o, key, m, alpha, o.contentBounds(), pass.area, paint, 0, false, false)) return;
            if (pass.cache->drawTurning(cr, data, b.smoothing(), m, alpha)) return;
            // Scaled afresh every frame (a picture standing in for art that grows or
            // beats): its empty parts cost nothing.
            drawBitmap(cr, b, m, alpha, pass.cache);
            return;
        }
        drawBitmap(cr, b, m, alpha);
        return;
    }
    if (o.kind() != DisplayKind::Shape && o.kind() != DisplayKind::Text) return;
    if (o.kind() == DisplayKind::Shape) {
        const auto& g = static_cast<const Shape&>(o).graphics();
        if (g.empty()) return;
        // Off-screen art costs nothing.
        if (!m.applyToRect(g.bounds()).intersects(pass.area)) return;
        if (mode == Mode::Picture && drawFlatRect(cr, g, m, alpha, pass.area)) return;
    }
    if ((pass.cache || pass.kept) && mode == Mode::Picture) {
        std::uint64_t key = o.kind() == DisplayKind::Shape ? shapeKey(static_cast<const Shape&>(o))
                                                           : textKey(static_cast<const Text&>(o));
        auto paint = [&](cairo_t* target) { paintLeaf(target, o, mode); };
        if (pass.cache ? pass.cache->draw(cr, o, key, m, alpha, contentReach(o), pass.area, paint, 0, false,
                                          pass.resample, mayWait(pass))
                       : pass.kept->copyKept(cr, o, key, m, alpha, needed(pass, m, contentReach(o))))
            return;
    }
    if (alpha < 1) {
        // Outlines over fills must not show through each other.
        cairo_save(cr);
        clipToBox(cr, contentReach(o), m);
        cairo_push_group(cr);
        setMatrix(cr, m);
        paintLeaf(cr, o, mode);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        return;
    }
    setMatrix(cr, m);
    paintLeaf(cr, o, mode);
}

// Inside a picture being made, siblings `from` to `to`: where the screen keeps a run
// of them as one picture (the run a child begins, if it has one), that is copied;
// the rest is drawn. The run of them all is left out when it is the very picture
// being made (`whole` false).
void drawKeptRuns(const Pass& pass, const std::vector<std::shared_ptr<DisplayObject>>& kids, std::size_t from,
                  std::size_t to, const Matrix& m, bool whole) {
    std::vector<std::uint64_t> looks(to - from, 0xC0FFEE);
    std::vector<bool> keyed(to - from);
    for (std::size_t k = from; k < to; ++k) keyed[k - from] = childKey(*kids[k], looks[k - from]);
    for (std::size_t i = from; i < to;) {
        std::uint64_t key = 0x5EED;
        Rect reach;
        std::size_t copiedTo = i;
        for (std::size_t end = i; end < to && keyed[end - from]; ++end) {
            key = mix(key, looks[end - from]);
            reach = reach.united(reachInParent(*kids[end]));
            if (end == i || (!whole && i == from && end + 1 == to)) continue;
            if (pass.kept->copyKept(pass.cr, *kids[i], key, m, 1, needed(pass, m, reach), 1)) {
                copiedTo = end + 1;
                break;
            }
        }
        if (copiedTo > i) {
            i = copiedTo;
            continue;
        }
        drawObject(pass, *kids[i], m, Mode::Picture, false);
        ++i;
    }
}

// What the cover hides is not drawn, but the looks of its pieces are kept as if it
// were: when a holder comes into view, pieces that rested meanwhile are known to rest
// and go into one picture at once, instead of each being pictured on its own first and
// all together a frame later.
void keepLooks(const Pass& pass, const DisplayObject& o) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return;
    for (const auto& child : c->children()) {
        std::uint64_t h = 0xC0FFEE;
        // Only siblings are told apart by their looks (see drawChildren).
        if (c->children().size() >= 2 && childKey(*child, h)) pass.cache->steady(*child, h);
        keepLooks(pass, *child);
    }
}

void drawChildren(const Pass& pass, const DisplayObject& o, const Matrix& m, Mode mode) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return;
    const auto& kids = c->children();
    if (!pass.cache && pass.kept && mode == Mode::Picture && kids.size() >= 2) {
        drawKeptRuns(pass, kids, 0, kids.size(), m, true);
        return;
    }
    if (!pass.cache || mode != Mode::Picture || kids.size() < 2) {
        for (const auto& child : kids) drawObject(pass, *child, m, mode, false);
        return;
    }
    // Siblings that look as they did last frame are drawn as runs, each kept as one
    // picture; what moves or changes between them is drawn on its own.
    std::vector<std::uint64_t> looks(kids.size());
    std::vector<bool> steady(kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        std::uint64_t h = 0xC0FFEE;
        steady[i] = childKey(*kids[i], h) && pass.cache->steady(*kids[i], h);
        looks[i] = h;
    }
    for (std::size_t i = 0; i < kids.size();) {
        std::size_t end = i, shown = 0;
        std::uint64_t key = 0x5EED;
        Rect reach;
        while (end < kids.size() && steady[end] && !holdsCover(pass, *kids[end])) {
            key = mix(key, looks[end]);
            reach = reach.united(reachInParent(*kids[end]));
            if (kids[end]->visible() && !kids[end]->isMask()) ++shown;
            ++end;
        }
        // Hidden siblings add nothing: a run showing one child is that child alone.
        if (shown >= 2) {
            Rect runOnDevice = m.applyToRect(reach);
            bool clipped = underCover(pass, runOnDevice);
            if (clipped && !showsThroughWindow(pass, runOnDevice)) {
                for (; i < end; ++i) keepLooks(pass, *kids[i]);  // wholly hidden
                continue;
            }
            // Shown in part, its picture may be made over several frames meanwhile.
            if (clipped) cairo_save(pass.cr), clipToWindow(pass);
            auto paint = [&](cairo_t* target) {
                cairo_matrix_t cm;
                cairo_get_matrix(target, &cm);
                Matrix at{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
                drawKeptRuns(pictureMaking(pass, target), kids, i, end, at, false);
            };
            if (clipped)
                paintClear(pass);
            else
                clearUnless(pass, *kids[i], key, m, 1);
            bool drawn = pass.cache->draw(pass.cr, *kids[i], key, m, 1, reach, pass.area, paint, 1, true, pass.resample,
                                          clipped || mayWait(pass));
            if (clipped) cairo_restore(pass.cr);
            if (drawn) {
                i = end;
                continue;
            }
        }
        end = std::max(end, i + 1);
        for (; i < end; ++i) drawObject(pass, *kids[i], m, mode, false);
    }
}

bool showsOneBitmap(const DisplayObject& o) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return false;
    const DisplayObject* shown = nullptr;
    for (const auto& child : c->children()) {
        if (!child->visible() || child->isMask()) continue;
        if (shown) return false;
        shown = child.get();
    }
    return shown && shown->kind() == DisplayKind::Bitmap && !shown->mask() && !shown->clipRect();
}

// A holder showing just two opaque bitmaps of one size laid pixel for pixel on each
// other, the upper fading (one backdrop turning into the next), draws both in one pass.
bool drawFadingPair(const Pass& pass, const DisplayObject& o, const Matrix& m) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return false;
    const Bitmap* shown[2] = {nullptr, nullptr};
    int count = 0;
    for (const auto& child : c->children()) {
        if (!child->visible() || child->isMask() || child->alpha() <= 0) continue;
        if (count == 2 || child->kind() != DisplayKind::Bitmap || child->mask() || child->clipRect()) return false;
        shown[count++] = static_cast<const Bitmap*>(child.get());
    }
    if (count != 2 || shown[0]->alpha() < 1 || shown[1]->alpha() >= 1) return false;
    const auto &under = shown[0]->bitmapData(), &over = shown[1]->bitmapData();
    if (!under || !over || under->transparent() || over->transparent()) return false;
    Matrix at = m * shown[0]->localMatrix();
    Matrix overAt = m * shown[1]->localMatrix();
    if (!isPlain(at) || !isPlain(overAt) || at.tx != overAt.tx || at.ty != overAt.ty) return false;
    paintClear(pass);
    return blendOpaqueImages(pass.cr, under->surface(), over->surface(), int(at.tx), int(at.ty), shown[1]->alpha());
}

// A container whose whole subtree looks the same frame after frame is kept as one
// picture: one blit instead of one per piece, overlaps composited once.
bool drawCachedSubtree(const Pass& pass, const DisplayObject& o, const Matrix& m, double alpha, Mode mode) {
    if (mode != Mode::Picture || (!pass.cache && !pass.kept)) return false;
    // A holder showing a single bitmap is that bitmap: a picture of it would only be
    // another copy to blit, and a plain bitmap (a screen-sized backdrop) is one
    // quick copy already, where a picture of it is blended. (Faded, its picture
    // spares a group.)
    if (alpha >= 1 && showsOneBitmap(o)) return false;
    std::uint64_t key = 0x51ED;
    if (!pass.cache)
        return subtreeKey(o, key) && pass.kept->copyKept(pass.cr, o, key, m, alpha, needed(pass, m, o.localBounds()));
    if (!subtreeKey(o, key)) {
        // Pieces masked for a while that end as they began must not make the
        // holder's look seem steady: its picture waits for two looks running.
        pass.cache->forget(o);
        return false;
    }
    auto paint = [&](cairo_t* target) {
        cairo_matrix_t cm;
        cairo_get_matrix(target, &cm);
        Matrix at{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
        Pass inner = pictureMaking(pass, target);
        drawChildren(inner, o, at, Mode::Picture);
    };
    // A holder seen otherwise last frame is not drawn from a picture now: its pieces
    // are, and the cache only notes its new look. Its bounds, a walk of all below it,
    // matter then only to leave out a holder wholly off the screen, which its pieces
    // are left out for as well: the screen's own area stands in for them.
    if (!pass.cache->saw(o, key))
        return pass.cache->draw(pass.cr, o, key, m, alpha, m.inverted().applyToRect(pass.area), pass.area, paint, 0,
                                false, pass.resample, mayWait(pass));
    if (alpha >= 1)
        clearUnless(pass, o, key, m, 0);
    else
        paintClear(pass);
    return pass.cache->draw(pass.cr, o, key, m, alpha, o.localBounds(), pass.area, paint, 0, false, pass.resample,
                            mayWait(pass));
}

// Where the mask of `o` lands: in its own place in the tree, or beside `o` when it
// has no parent of its own.
Matrix maskPlacement(const Pass& pass, const DisplayObject& mask, const Matrix& parentToTarget) {
    return mask.parent() ? pass.rootToTarget * mask.parent()->globalMatrix() : parentToTarget;
}

// A mask that is one filled outline (a shape, or a holder of just that shape): where
// it lies, its coverage is that outline's, which clips the masked art as it is drawn,
// with no picture of the art nor of the mask's coverage made for it every frame.
struct Outline {
    const Shape* shape = nullptr;
    Stretch fill{0, 0, {}};
    Matrix at;
};

bool outlineOf(const DisplayObject& mask, const Matrix& maskAt, Outline& out) {
    const DisplayObject* o = &mask;
    Matrix m = maskAt;
    if (o->clipRect() || o->mask()) return false;
    if (auto* c = dynamic_cast<const Container*>(o)) {
        if (c->children().size() != 1) return false;
        o = c->children().front().get();
        if (!o->visible() || o->clipRect() || o->mask()) return false;
        m = m * o->localMatrix();
    }
    if (o->kind() != DisplayKind::Shape || !m.invertible()) return false;
    const auto& commands = static_cast<const Shape&>(*o).graphics().commands();
    int fills = 0, lines = 0;
    walkPaintedPaths(
        commands,
        [&](const Stretch& s, const Paint&) {
            out.fill = s;
            return ++fills > 1;
        },
        [&](const Stretch&, const LineStyle&) {
            ++lines;
            return true;
        });
    if (fills != 1 || lines != 0) return false;
    out.shape = static_cast<const Shape*>(o);
    out.at = m;
    return true;
}

void clipToOutline(cairo_t* cr, const Outline& outline) {
    setMatrix(cr, outline.at);
    buildPath(cr, outline.shape->graphics().commands(), outline.fill.first, outline.fill.last, outline.fill.from);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_identity_matrix(cr);
    cairo_clip(cr);
}

void drawShown(const Pass& pass, const DisplayObject& o, const Matrix& parentToTarget, Mode mode, bool maskRoot);

void drawObject(const Pass& pass, const DisplayObject& o, const Matrix& parentToTarget, Mode mode, bool maskRoot) {
    if (!belowCover(pass) || mode != Mode::Picture || maskRoot) {
        drawShown(pass, o, parentToTarget, mode, maskRoot);
        return;
    }
    if (holdsCover(pass, o)) {
        drawShown(pass, o, parentToTarget, mode, maskRoot);
        pass.cover->passed = true;  // whatever it held above the cover was drawn on top of it
        return;
    }
    Rect device = parentToTarget.applyToRect(reachInParent(o));
    if (!underCover(pass, device)) {
        drawShown(pass, o, parentToTarget, mode, maskRoot);
        return;
    }
    if (!showsThroughWindow(pass, device)) {
        if (!pass.cache) return;
        keepLooks(pass, o);
        // A small piece of art the window is about to reach (a button) has its
        // pictures made now, drawn through no pixel at all, while this frame has made
        // few: when it shows, a frame or two on, it is blitted, and the pictures of
        // the pieces the window reaches together are spread over the frames before.
        double screen = pass.area.width * pass.area.height;
        double pixels = device.width * device.height;
        std::size_t made = pass.cache->madePixels();
        if (!pass.cover->madeAhead && pixels <= kAheadPiece * screen && nearWindow(pass, device) &&
            double(made) + pixels <= kAheadShare * screen) {
            cairo_save(pass.cr);
            cairo_identity_matrix(pass.cr);
            cairo_rectangle(pass.cr, 0, 0, 0, 0);
            cairo_clip(pass.cr);
            // Drawn as if nothing covered it, so that its runs are pictured whole.
            pass.cover->passed = true;
            drawShown(pass, o, parentToTarget, mode, maskRoot);
            pass.cover->passed = false;
            cairo_restore(pass.cr);
            // One a frame; one already pictured costs nothing and takes no turn.
            pass.cover->madeAhead = pass.cache->madePixels() > made;
        }
        return;
    }
    cairo_save(pass.cr);
    clipToWindow(pass);
    ++pass.cover->clipped;
    drawShown(pass, o, parentToTarget, mode, maskRoot);
    --pass.cover->clipped;
    cairo_restore(pass.cr);
}

void drawShown(const Pass& pass, const DisplayObject& o, const Matrix& parentToTarget, Mode mode, bool maskRoot) {
    // Masks show only through what they mask. As a mask, an object counts even when
    // hidden, but hidden parts inside it do not.
    if (!maskRoot && (!o.visible() || o.isMask())) return;
    double alpha = mode == Mode::Coverage ? 1 : o.alpha();
    if (alpha <= 0) return;
    cairo_t* cr = pass.cr;
    Matrix m = parentToTarget * o.localMatrix();
    // A flat object covers nothing; drawing it would put cairo into an error state that
    // silently ends every later drawing of the frame.
    if (!m.invertible()) return;
    const DisplayObject* mask = maskRoot ? nullptr : o.mask().get();
    bool isContainer = dynamic_cast<const Container*>(&o) != nullptr;

    bool saved = false;
    if (o.clipRect()) {
        cairo_save(cr);
        saved = true;
        const Rect& r = *o.clipRect();
        if (m.b == 0 && m.c == 0) {
            // Upright, the clip cuts at the nearest whole pixels: an edge half a pixel
            // off shows no different, and a clip of whole pixels keeps everything drawn
            // under it (a figure cut off at its frame, wings beating) on quick paths.
            Rect d = m.applyToRect(r);
            double left = std::round(d.x), top = std::round(d.y);
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, left, top, std::round(d.right()) - left, std::round(d.bottom()) - top);
        } else {
            setMatrix(cr, m);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_identity_matrix(cr);
        }
        cairo_clip(cr);
    }

    // A holder drawn through its pieces paints nothing of its own before them.
    if (mask || !isContainer || alpha < 1 || mode != Mode::Picture) paintClear(pass);
    if (!mask && !isContainer) {
        drawLeaf(pass, o, m, alpha, mode);
    } else if (!mask && alpha >= 1 && mode == Mode::Picture && drawFadingPair(pass, o, m)) {
        // both backdrops drawn in one pass
    } else if (!mask && drawCachedSubtree(pass, o, m, alpha, mode)) {
        // drawn from its picture of the whole subtree
    } else if (!mask && alpha >= 1) {
        drawChildren(pass, o, m, mode);
    } else {
        if (!saved) cairo_save(cr), saved = true;
        Matrix maskAt;
        Outline outline;
        if (mask) {
            maskAt = maskPlacement(pass, *mask, parentToTarget) * mask->localMatrix();
            // Nothing shows outside the mask: keep every group to its box.
            clipToBox(cr, mask->localBounds(), maskAt);
        }
        clipToBox(cr, o.localBounds(), m);
        // A bitmap, scaled and filtered under a clip of curves, costs more than
        // through the group.
        if (mask && o.kind() != DisplayKind::Bitmap && outlineOf(*mask, maskAt, outline)) {
            auto draw = [&] {
                if (isContainer)
                    drawChildren(pass, o, m, mode);
                else
                    drawLeaf(pass, o, m, 1, mode);
            };
            if (alpha >= 1) {
                // (A faded piece inside is clipped twice along the outline's edge
                // pixels, a shade crisper there.)
                clipToOutline(cr, outline);
                draw();
            } else {
                // Faded as a whole, then clipped once.
                cairo_push_group(cr);
                draw();
                cairo_pop_group_to_source(cr);
                clipToOutline(cr, outline);
                cairo_paint_with_alpha(cr, alpha);
            }
            cairo_restore(cr);
            return;
        }
        cairo_push_group(cr);
        if (isContainer)
            drawChildren(pass, o, m, mode);
        else
            drawLeaf(pass, o, m, 1, mode);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        if (mask) {
            cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
            drawObject(pass, *mask, maskPlacement(pass, *mask, parentToTarget), Mode::Coverage, true);
            if (alpha < 1) {
                cairo_identity_matrix(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
                cairo_set_source_rgba(cr, 0, 0, 0, alpha);
                cairo_paint(cr);
            }
            cairo_pattern_t* coverage = cairo_pop_group(cr);
            cairo_identity_matrix(cr);
            cairo_set_source(cr, content);
            cairo_mask(cr, coverage);
            cairo_pattern_destroy(coverage);
        } else {
            cairo_set_source(cr, content);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_pattern_destroy(content);
    }
    if (saved) cairo_restore(cr);
}

// True when the first thing drawn is an opaque bitmap laid pixel for pixel over the
// whole of `area` (a backdrop): it hides the clear colour, and painting that first
// would be one more pass over every damaged pixel for nothing.
bool backdropCovers(const DisplayObject& root, const Matrix& rootToTarget, const Rect& area) {
    const DisplayObject* o = &root;
    Matrix m = rootToTarget;
    while (auto* c = dynamic_cast<const Container*>(o)) {
        const DisplayObject* first = nullptr;
        for (const auto& child : c->children())
            if (child->visible() && !child->isMask() && child->alpha() > 0) {
                first = child.get();
                break;
            }
        if (!first || first->alpha() < 1 || first->mask() || first->clipRect()) return false;
        m = m * first->localMatrix();
        o = first;
    }
    if (o->kind() != DisplayKind::Bitmap) return false;
    const auto& data = static_cast<const Bitmap&>(*o).bitmapData();
    bool plain = isPlain(m);
    if (!data || data->transparent() || !plain) return false;
    return m.tx <= area.x && m.ty <= area.y && m.tx + data->width() >= area.x + area.width &&
           m.ty + data->height() >= area.y + area.height;
}

// Looks for the last object in the drawing order that promises to hide the whole
// screen but for its window, drawn as it promises: shown, whole, unmasked, unclipped.
void findCover(const DisplayObject& o, const Matrix& toDevice, const Rect& area,
               std::vector<const DisplayObject*>& path, Cover& found) {
    if (!o.visible() || o.isMask() || o.alpha() < 1 || o.mask() || o.clipRect()) return;
    Matrix m = toDevice * o.localMatrix();
    if (!m.invertible()) return;
    if (const auto& window = o.opaqueOutside()) {
        Rect covered = m.applyToRect(o.localBounds());
        bool rectilinear = (m.b == 0 && m.c == 0) || (m.a == 0 && m.d == 0);
        if (rectilinear && covered.x <= area.x && covered.y <= area.y && covered.right() >= area.right() &&
            covered.bottom() >= area.bottom()) {
            found.object = &o;
            found.holders = path;
            found.window = {};
            if (window->width > 0 && window->height > 0) {
                // Whole pixels, and a few spare for the antialiased edge of the window.
                Rect w = m.applyToRect(*window);
                double l = std::floor(w.x) - 2, t = std::floor(w.y) - 2;
                found.window =
                    Rect{l, t, std::ceil(w.right()) + 2 - l, std::ceil(w.bottom()) + 2 - t}.intersected(area);
            }
        }
    }
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return;
    path.push_back(&o);
    for (const auto& child : c->children()) findCover(*child, m, area, path, found);
    path.pop_back();
}

}  // namespace

void Renderer::renderStage(const Stage& stage, cairo_surface_t* target, RasterCache* cache,
                           const std::vector<Rect>* damage, double scale) {
    cairo_t* cr = cairo_create(target);
    // Pictures are made for the whole screen's view, not the damage's: otherwise
    // each frame's damage would ask for pictures of another part.
    Rect area = targetArea(cr);
    if (damage) {
        for (const Rect& r : *damage) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    }
    Matrix device = Matrix::scaling(scale, scale) * stage.deviceMatrix();
    RememberedKeys keys;
    Clear clear{stage.clearColor(), damage, !backdropCovers(stage, device, area)};
    if (cache) cache->beginFrame();
    Pass pass{cr, device, cache, area};
    pass.clear = &clear;
    Cover cover;
    std::vector<const DisplayObject*> path;
    for (const auto& child : stage.children()) findCover(*child, device, area, path, cover);
    if (cover.object) pass.cover = &cover;
    drawChildren(pass, stage, device, Mode::Picture);
    paintClear(pass);  // nothing was drawn
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Renderer::renderContent(cairo_t* cr, const DisplayObject& source, const Matrix& m, RasterCache* cache) {
    Pass pass{cr, m * source.globalMatrix().inverted(), cache, targetArea(cr), false};
    if (dynamic_cast<const Container*>(&source)) {
        drawChildren(pass, source, m, Mode::Picture);
    } else {
        // A bare leaf: its own drawing, whatever its placement, alpha or visibility,
        // and even when it serves as a mask elsewhere (brush strokes are copied so).
        drawLeaf(pass, source, m, 1, Mode::Picture);
    }
}

void Renderer::renderAhead(cairo_t* cr, const DisplayObject& source, const Matrix& m, RasterCache& cache) {
    Pass pass{cr, m * source.globalMatrix().inverted(), &cache, targetArea(cr)};
    pass.ahead = true;
    // As it will be drawn once shown: as one picture of its whole subtree when it
    // rests so, else piece by piece.
    if (!drawCachedSubtree(pass, source, m, source.alpha(), Mode::Picture))
        drawChildren(pass, source, m, Mode::Picture);
}

}  // namespace rt
