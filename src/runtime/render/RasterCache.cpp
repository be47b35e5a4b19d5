#include "runtime/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/PictureTiles.h"
#include "runtime/render/StretchBlit.h"

namespace rt {

// A raster, shared by the entries that show it; it counts against the budget
// until the last of them lets go.
struct RasterCache::Picture {
    cairo_surface_t* surface = nullptr;
    std::size_t bytes = 0;
    std::size_t* total = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    double tx = 0, ty = 0;  // translation it was made at
    // Where it is empty and where opaque, read at its first blit once it is whole.
    std::unique_ptr<PictureTiles> tiles;
    ~Picture() {
        if (surface) cairo_surface_destroy(surface);
        if (total) *total -= bytes;
    }
};

std::size_t RasterCache::PictureHash::operator()(const PictureKey& k) const {
    std::size_t h = std::size_t(k.content) ^ std::size_t(k.slot);
    for (double v : {k.a, k.b, k.c, k.d, k.phaseX, k.phaseY}) h = (h ^ std::hash<double>{}(v)) * 0x100000001B3ull;
    return h;
}

struct RasterCache::Entry {
    std::weak_ptr<const DisplayObject> owner;  // tells a new object at a reused address apart
    std::shared_ptr<Picture> picture;          // owns `surface`
    std::uint64_t contentKey = 0;
    double a = 0, b = 0, c = 0, d = 0;  // the transform without its translation
    bool seen = false;                  // key above was seen in an earlier frame
    cairo_surface_t* surface = nullptr;
    double tx = 0, ty = 0;  // translation the raster was made at
    int left = 0, top = 0;  // device pixel of the raster's top-left, at (tx, ty)
    int width = 0, height = 0;
    bool coversAll = false;         // the whole content is in the raster, not only what showed
    double lastTx = 0, lastTy = 0;  // translation it was last drawn at
    std::uint64_t lastUsed = 0;
    // The last whole picture it was drawn from, and how it was made (local units to
    // its pixels): drawn from again, a little off, when a frame has no time to make
    // the one it needs.
    std::shared_ptr<Picture> last;
    Matrix lastMade;
    // A picture of a whole subtree too big to make in one frame, made a band
    // of rows per frame while its pieces are still drawn on their own; `madeAt` and
    // `madeKey` are what it shows; rows `rowsFrom` to `rowsTo` are made, grown both
    // ways from where it first showed.
    std::shared_ptr<Picture> partial;
    Matrix madeAt;
    std::uint64_t madeKey = 0;
    int rowsFrom = 0, rowsTo = 0;
};

struct RasterCache::Sprite {
    std::weak_ptr<const BitmapData> owner;  // tells a new bitmap at a reused address apart
    cairo_surface_t* surface = nullptr;
    double originX = 0, originY = 0;  // where the bitmap's origin lies in the picture
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
};

std::size_t RasterCache::SpriteHash::operator()(const SpriteKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.bitmap);
    for (std::uint64_t v :
         {k.revision, std::uint64_t(k.turn), std::uint64_t(k.scaleX), std::uint64_t(k.scaleY), std::uint64_t(k.smooth)})
        h = (h ^ std::size_t(v)) * 0x100000001B3ull;
    return h;
}

// A picture of some content at one step of scale and skew, shared by every object
// showing that content under a changing transform.
struct RasterCache::Step {
    std::shared_ptr<Picture> picture;
    Matrix made;  // local units to the picture's pixels
    std::uint64_t lastUsed = 0;
    int shrinks = 0;       // how many stretches lie between it and the art (0: drawn from the content)
    bool passing = false;  // made while its height changed too (a tween of its scale)
};

std::size_t RasterCache::StepHash::operator()(const StepKey& k) const {
    std::size_t h = std::size_t(k.content) ^ std::size_t(k.slot);
    for (double v : {k.a, k.b, k.c, k.d, k.phaseX, k.phaseY}) h = (h ^ std::hash<double>{}(v)) * 0x100000001B3ull;
    return h;
}

namespace {
// Steps of scale for art whose transform keeps changing. The picture nearest the
// scale shown is blitted at most 12% bigger or smaller, which a smooth filter does
// without visible blur while the art moves; finer steps would cost a flap of the
// wings or a fairy stepping forward more new pictures than they save.
constexpr double kScaleStep = 1.25;
// Skew (a turned child inside a parent squeezed on one axis) in steps of 1/8.
constexpr double kSkewSteps = 8;
// New pictures a frame may make, in pixels, as a share of the screen's: past it,
// art that was drawn before is drawn once more from its last picture, a little off
// in scale, and made anew in a later frame. A fairy that stops growing sharpens a
// frame or two later rather than making the frame it stops in late.
constexpr double kMadePerFrame = 0.15;
// A picture made in bands that already holds all that shows of it (art opening into
// view through a window, from its middle out) grows by this share of the allowance a
// frame: enough to keep ahead of a window opening over a few dozen frames, and the
// frame is left time for the rest.
constexpr std::size_t kServedShare = 4;
// The fewest rows a band is made of: its paths are walked whole for every band.
constexpr int kFewestRows = 64;
// How far off the last picture may be in scale to stand in: as far as a step
// is anyway, or, in a busy frame, a little further.
const double kStandInScale = std::sqrt(kScaleStep);
constexpr double kBusyStandInScale = 1.5;
// Pictures unused for this many frames make room for new ones; the others stay,
// so a repeating motion bigger than the budget keeps part of its steps instead of
// making every one again.
constexpr std::uint64_t kStepRecent = 15;
// A third of the budget may go to step pictures. Big wings beating across a close-up
// need four steps, each half a phone's screen or more, for one beat; with less room,
// each beat would push out a step the next one needs, and remaking it costs a frame
// several times over.
constexpr std::size_t kStepShare = 3;
// A step may be shrunk from one that was shrunk itself, up to this many times from the
// art: the four steps of a beat from one fill, each stretch a shade softer along x.
constexpr int kMostShrinks = 3;

// A linear transform as a turn times [sx k; 0 sy]; sy is negative when flipped.
struct Shear {
    double sx, sy, k;
};
Shear shearOf(double a, double b, double c, double d) {
    double sx = std::hypot(a, b);
    return {sx, (a * d - b * c) / sx, (a * c + b * d) / sx};
}

// An axis that kept its scale since last frame (the height of wings flapping
// sideways) is drawn exactly, not stepped: only what changes is resampled.
bool kept(double now, double before) { return std::abs(now - before) <= 1e-9 * std::max(1.0, std::abs(now)); }
double exactly(double v) { return std::round(v * (1 << 20)) / (1 << 20); }
double stepped(double s) { return std::pow(kScaleStep, std::round(std::log(s) / std::log(kScaleStep))); }

// A picture painted with its pixels on the target's whole pixels at (x, y): a plain copy.
void paintOnWholePixels(cairo_t* cr, cairo_surface_t* surface, double x, double y, double alpha) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

// A picture this big (16 tiles) is blitted tile by tile: below it, the boxes cost
// more to walk than blending the empty and opaque pixels saves.
constexpr std::size_t kTiledPixels = 16 * PictureTiles::kTile * PictureTiles::kTile;

// Transparent border: a smooth blit fades out at the edge, and miter tips a little
// beyond the bounds of the path still show.
constexpr int kPad = 4;

// Upright, scaled along x only, with rows that land on whole pixels to within the
// filter's finest weight across the picture's height: a filter would take next to
// nothing from a neighbouring row.
bool stretchedAlongX(const Matrix& m, int height) {
    return m.a > 0 && m.b == 0 && m.c == 0 &&
           std::abs(m.d - 1) * height + std::abs(m.ty - std::round(m.ty)) < 1.0 / 128;
}

bool sameLinear(double a, double b, double c, double d, const Matrix& m) {
    return a == m.a && b == m.b && c == m.c && d == m.d;
}

struct PixelBox {
    int left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
};

PixelBox roundOut(const Rect& r) {
    return {int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.right())), int(std::ceil(r.bottom()))};
}

// The pixels of a step picture made through the linear transform [a c; b d].
PixelBox stepBox(double a, double b, double c, double d, const Rect& localBounds) {
    Matrix made{a, b, c, d, 0, 0};
    if (!made.invertible()) return {0, 0, 0, 0};
    PixelBox box = roundOut(made.applyToRect(localBounds));
    return {box.left - kPad, box.top - kPad, box.right + kPad + 1, box.bottom + kPad + 1};
}
}  // namespace

RasterCache::RasterCache(std::size_t byteBudget, int keepFrames) : byteBudget_(byteBudget), keepFrames_(keepFrames) {}

RasterCache::~RasterCache() { clear(); }

void RasterCache::dropSprites(std::uint64_t olderThan) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        Sprite& sp = it->second;
        if (!sp.owner.expired() && frame_ - sp.lastUsed <= olderThan) {
            ++it;
            continue;
        }
        cairo_surface_destroy(sp.surface);
        spriteBytes_ -= sp.bytes;
        it = sprites_.erase(it);
    }
}

void RasterCache::dropOldestSprites(std::size_t fitIn) {
    std::vector<decltype(sprites_)::iterator> unused;
    for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
        if (it->second.lastUsed != frame_) unused.push_back(it);
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : unused) {
        if (spriteBytes_ <= fitIn) break;
        cairo_surface_destroy(it->second.surface);
        spriteBytes_ -= it->second.bytes;
        sprites_.erase(it);
    }
}

bool RasterCache::drawTurning(cairo_t* cr, const std::shared_ptr<const BitmapData>& bitmap, bool smooth,
                              const Matrix& m, double alpha) {
    int w = bitmap->width(), h = bitmap->height();
    if (w > 256 || h > 256) return false;
    double sx = std::hypot(m.a, m.b);
    if (sx == 0) return true;  // nothing to see
    double det = m.determinant();
    if (std::abs(m.a * m.c + m.b * m.d) > 1e-6 * std::abs(det)) return false;  // skewed
    double sy = det / sx;                                                      // negative when flipped
    constexpr double kStep = 1.01;
    int turn = int(std::lround(std::atan2(m.b, m.a) * 180 / M_PI));
    int scaleX = int(std::lround(std::log(sx) / std::log(kStep)));
    int scaleY = int(std::lround(std::log(std::abs(sy)) / std::log(kStep))) * 2 + (sy < 0 ? 1 : 0);
    SpriteKey key{bitmap.get(), bitmap->revision(), turn, scaleX, scaleY, smooth};
    Sprite& sp = sprites_[key];
    if (sp.surface && (sp.owner.expired() || sp.owner.lock() != bitmap)) {
        cairo_surface_destroy(sp.surface);
        spriteBytes_ -= sp.bytes;
        sp = Sprite{};
    }
    if (!sp.surface) {
        double r = turn * M_PI / 180, qx = std::pow(kStep, scaleX), qy = std::pow(kStep, scaleY / 2);
        if (sy < 0) qy = -qy;
        Matrix q{qx * std::cos(r), qx * std::sin(r), -qy * std::sin(r), qy * std::cos(r), 0, 0};
        PixelBox box = roundOut(q.applyToRect({0, 0, double(w), double(h)}));
        box = {box.left - kPad, box.top - kPad, box.right + kPad, box.bottom + kPad};
        int pw = box.right - box.left, ph = box.bottom - box.top;
        sp.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
        sp.owner = bitmap;
        sp.originX = -box.left, sp.originY = -box.top;
        sp.bytes = std::size_t(pw) * ph * 4;
        spriteBytes_ += sp.bytes;
        cairo_t* rc = cairo_create(sp.surface);
        cairo_matrix_t cm{q.a, q.b, q.c, q.d, sp.originX, sp.originY};
        cairo_set_matrix(rc, &cm);
        cairo_set_source_surface(rc, bitmap->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(rc), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_paint(rc);
        cairo_destroy(rc);
        cairo_surface_flush(sp.surface);
    }
    sp.lastUsed = frame_;
    // Blitted at the nearest whole pixel: the picture is already the nearest whole
    // degree, so half a pixel more changes nothing one can see on a particle, and a
    // whole-pixel blit is a plain copy instead of a filtered one.
    paintOnWholePixels(cr, sp.surface, std::round(m.tx - sp.originX), std::round(m.ty - sp.originY), alpha);
    // Turning art is always drawn from the nearest made turn; drawing it again
    // would draw it alike, so it is not softened in the sense of approximate().
    // Over their share of the budget, sprite pictures go least recently used first,
    // never one this frame used: a figure swaying to and fro comes back through the
    // turns it showed last, which are then still there. The share is half the budget:
    // a fluttering figure on a big phone shows some ten pictures at each of a score of
    // turns, and a share that holds fewer makes them all again at every sway.
    if (spriteBytes_ > byteBudget_ / 2) dropOldestSprites(byteBudget_ / 2);
    return true;
}

void RasterCache::dropSteps(std::uint64_t olderThan) {
    for (auto it = steps_.begin(); it != steps_.end();)
        it = frame_ - it->second.lastUsed > olderThan ? steps_.erase(it) : std::next(it);
    for (auto it = beats_.begin(); it != beats_.end();)
        it = frame_ - it->second.lastUsed > olderThan ? beats_.erase(it) : std::next(it);
}

bool RasterCache::busy(std::size_t pixels, const Rect& area) const {
    return madePixels_ > 0 && double(madePixels_ + pixels) > kMadePerFrame * madeShare_ * area.width * area.height;
}

// Only what the blit could touch was softened: a picture under a clip (a figure cut
// off at a frame, a column seen through its window) softens no pixels beyond it, and
// those need no sharpening next frame.
void RasterCache::noteSoftened(cairo_t* cr, const Rect& box) {
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    Rect shown{std::max(box.x, x1), std::max(box.y, y1), 0, 0};
    shown.width = std::min(box.x + box.width, x2) - shown.x;
    shown.height = std::min(box.y + box.height, y2) - shown.y;
    if (shown.width > 0 && shown.height > 0) softened_.push_back(shown);
}

void RasterCache::blit(cairo_t* cr, const Picture& p, const Matrix& toDevice, double alpha) {
    noteSoftened(cr, toDevice.applyToRect({0, 0, double(p.width), double(p.height)}));
    cairo_save(cr);
    // A picture that is only moved, at its own scale and turn, lands on whole pixels:
    // a plain copy costs a fraction of a filtered one, and half a pixel of a moving
    // thing's place does not show. It is still noted as softened, so it is made
    // exactly at its own place once it rests.
    bool moved = toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1;
    // Art scaled along x only (wings beating), its rows on whole pixels, takes a
    // quick two-pixel filter instead of cairo's general one.
    if (!moved && stretchedAlongX(toDevice, p.height) &&
        blitStretchedAlongX(cr, p.surface, toDevice.a, toDevice.tx, int(std::lround(toDevice.ty)), alpha)) {
        cairo_restore(cr);
        return;
    }
    cairo_matrix_t cm{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
    if (moved) cm.x0 = std::round(cm.x0), cm.y0 = std::round(cm.y0);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, p.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), moved ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

bool RasterCache::drawLast(cairo_t* cr, Entry& e, const Matrix& m, double alpha, double within) {
    if (!e.last) return false;
    // The last picture's pixels to the device: back to local units, then through m.
    Matrix toDevice = m * e.lastMade.inverted();
    Shear off = shearOf(toDevice.a, toDevice.b, toDevice.c, toDevice.d);
    for (double s : {off.sx, std::abs(off.sy)})
        if (!(s <= within && s >= 1 / within)) return false;
    if (std::abs(off.k) > 0.5 / kSkewSteps * std::abs(off.sy)) return false;
    blit(cr, *e.last, toDevice, alpha);
    return true;
}

namespace {
// Content that has come to rest at a height (wings on a figure that has just stopped
// growing) has left the steps it passed through on its way: those may go first, unless
// shown this frame.
template <typename Key, typename Step>
bool leftBehindBy(const Key& k, const Step& st, const Key& key, std::uint64_t frame) {
    return st.passing && k.content == key.content && k.slot == key.slot && k.d != key.d && st.lastUsed != frame;
}
}  // namespace

bool RasterCache::roomForSteps(std::size_t bytes, const StepKey& key) const {
    const std::size_t budget = byteBudget_ / kStepShare;
    std::size_t freed = 0;
    for (const auto& [k, st] : steps_)
        if (st.picture.use_count() == 1 && (leftBehindBy(k, st, key, frame_) || frame_ - st.lastUsed >= kStepRecent))
            freed += st.picture->bytes;
    return stepBytes_ - std::min(freed, stepBytes_) + bytes <= budget;
}

bool RasterCache::roomForStep(std::size_t bytes, const StepKey& key) {
    const std::size_t budget = byteBudget_ / kStepShare;
    if (bytes > budget / 2) return false;
    auto leftBehind = [&](const StepKey& k, const Step& st) { return leftBehindBy(k, st, key, frame_); };
    // Pictures an entry still holds as its last count until it lets go.
    while (stepBytes_ + bytes > budget) {
        auto oldest = steps_.end();
        for (auto it = steps_.begin(); it != steps_.end(); ++it)
            if (oldest == steps_.end() ||
                leftBehind(it->first, it->second) > leftBehind(oldest->first, oldest->second) ||
                (leftBehind(it->first, it->second) == leftBehind(oldest->first, oldest->second) &&
                 it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == steps_.end() ||
            (!leftBehind(oldest->first, oldest->second) && frame_ - oldest->second.lastUsed < kStepRecent))
            return false;
        steps_.erase(oldest);
    }
    return true;
}

// The step of the same content one step wider along x, with the same height, skew and
// rows, a few stretches from the art at most: shrunk by no more than a step, two source
// pixels a target pixel still take in all of it.
const RasterCache::Step* RasterCache::widerStep(const StepKey& key) const {
    const Step* best = nullptr;
    double bestA = 0;
    for (const auto& [k, st] : steps_) {
        if (k.content != key.content || k.slot != key.slot || k.b != 0 || k.c != key.c || k.d != key.d ||
            k.phaseY != key.phaseY || st.shrinks >= kMostShrinks || !(k.a > key.a && k.a <= key.a * kScaleStep * 1.001))
            continue;
        if (!best || k.a < bestA) best = &st, bestA = k.a;
    }
    return best;
}

bool RasterCache::drawStepped(cairo_t* cr, Entry& e, int slot, const Matrix& m, const Matrix& before, double alpha,
                              const Rect& localBounds, const Rect& area, const std::function<void(cairo_t*)>& paint) {
    if (!m.invertible() || !(std::hypot(m.a, m.b) > 0)) return false;
    Shear now = shearOf(m.a, m.b, m.c, m.d), was = shearOf(before.a, before.b, before.c, before.d);
    double sy = std::abs(now.sy);
    bool keptX = kept(now.sx, was.sx), keptY = kept(now.sy, was.sy);
    double qy = keptY ? exactly(sy) : stepped(sy);
    bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    StepKey key{e.contentKey, slot, 0, 0, 0, 0, 0, 0};
    if (upright) {
        // Unturned, scale and skew are stepped where they change (the blit shrinks or
        // grows the picture a little), and an axis drawn exactly is placed at the
        // art's own sub-pixel phase, so the blit samples its pixels where they are:
        // crisp along it.
        key.a = keptX ? exactly(now.sx) : stepped(now.sx);
        key.d = qy;
        key.c = kept(now.k, was.k) ? exactly(now.k) : std::round(now.k / qy * kSkewSteps) / kSkewSteps * qy;
        auto phase = [](double t) { return std::round((t - std::floor(t)) * 128) / 128; };
        if (keptX) key.phaseX = phase(m.tx);
        if (keptY) key.phaseY = phase(m.ty);
    } else {
        // Turned, a picture is made for the very transform shown: a blit that turns
        // costs several times one that only scales, and turned art mostly comes back
        // to the same few poses (wings beating on a tilted fairy) or keeps one scale
        // while it turns, when its last picture stands in whatever the angle.
        key.a = exactly(m.a), key.b = exactly(m.b), key.c = exactly(m.c), key.d = exactly(m.d);
    }
    bool beating = upright && keptY && !keptX;
    if (upright) {
        Beat& beat = beats_[{key.content, slot}];
        beat.lastUsed = frame_;
        if (beating) beat.widest = std::max(beat.widest, now.sx / sy);
    }
    auto it = steps_.find(key);
    Step* st = it == steps_.end() ? nullptr : &it->second;
    if (!st) {
        PixelBox box = stepBox(key.a, key.b, key.c, key.d, localBounds);
        // Content far bigger than the screen (a zoom into a scene) is drawn directly.
        if (box.empty() || double(box.right - box.left) * (box.bottom - box.top) > 2 * area.width * area.height)
            return false;
        // The picture it was drawn from last is as good as a new step while near
        // enough (turned art: while only its turn changes); a busy frame takes it
        // from a little further.
        bool onlyTurns = keptX && keptY && kept(now.k, was.k);
        if ((upright || onlyTurns) && drawLast(cr, e, m, alpha, kStandInScale)) return true;
        if (busy(std::size_t(box.right - box.left) * (box.bottom - box.top), area) &&
            drawLast(cr, e, m, alpha, kBusyStandInScale))
            return true;
        if (beating && !widerStep(key)) makeWidestFirst(key, localBounds, area, paint);
        st = makeStep(key, upright && keptY, !keptY, localBounds, paint);
        // No room yet (the steps of a tween just ended are kept a little longer): a
        // step of the beat at this height that is near enough is stretched meanwhile.
        if (!st && beating && drawNearStep(cr, key, m, alpha)) return true;
        if (!st) return false;
    }
    st->lastUsed = frame_;
    e.last = st->picture, e.lastMade = st->made;
    blit(cr, *st->picture, m * st->made.inverted(), alpha);
    return true;
}

RasterCache::Step* RasterCache::makeStep(const StepKey& key, bool mayShrink, bool passing, const Rect& localBounds,
                                         const std::function<void(cairo_t*)>& paint) {
    PixelBox box = stepBox(key.a, key.b, key.c, key.d, localBounds);
    if (box.empty()) return nullptr;
    int w = box.right - box.left, h = box.bottom - box.top;
    std::size_t bytes = std::size_t(w) * h * 4;
    if (!roomForStep(bytes, key)) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    Matrix made{key.a, key.b, key.c, key.d, key.phaseX - box.left, key.phaseY - box.top};
    const Step* wider = mayShrink ? widerStep(key) : nullptr;
    bool shrunk = false;
    if (wider) {
        // Narrower along x only than a step one wider, with the same rows: shrunk
        // from that one's pixels at a fraction of the cost of filling the art again
        // (big wings reaching the narrow end of their first beat), a shade softer
        // along x, which beating wings do not show. Exact again at rest.
        Matrix onto = made * wider->made.inverted();
        shrunk = std::abs(onto.ty - std::round(onto.ty)) < 1e-6 && std::abs(onto.d - 1) < 1e-9 &&
                 stretchAlongXInto(surface, wider->picture->surface, onto.a, onto.tx, int(std::lround(onto.ty)));
    }
    if (!shrunk) {
        cairo_t* rc = cairo_create(surface);
        cairo_matrix_t cm{made.a, made.b, made.c, made.d, made.tx, made.ty};
        cairo_set_matrix(rc, &cm);
        paint(rc);
        cairo_destroy(rc);
    }
    cairo_surface_flush(surface);
    auto p = std::make_shared<Picture>();
    p->surface = surface, p->bytes = bytes, p->total = &stepBytes_, p->width = w, p->height = h;
    int shrinks = shrunk ? wider->shrinks + 1 : 0;
    Step& st = steps_.emplace(key, Step{p, made, frame_, shrinks, passing}).first->second;
    stepBytes_ += bytes;
    madePixels_ += std::size_t(w) * h;
    ++stepsMade_;
    if (shrunk) ++stepsShrunk_;
    return &st;
}

bool RasterCache::drawNearStep(cairo_t* cr, const StepKey& key, const Matrix& m, double alpha) {
    Step* best = nullptr;
    double off = kBusyStandInScale;
    for (auto& [k, st] : steps_) {
        if (k.content != key.content || k.slot != key.slot || k.b != 0 || k.c != key.c || k.d != key.d ||
            k.phaseY != key.phaseY)
            continue;
        double by = std::max(m.a / k.a, k.a / m.a);
        if (by < off) best = &st, off = by;
    }
    if (!best) return false;
    best->lastUsed = frame_;
    blit(cr, *best->picture, m * best->made.inverted(), alpha);
    return true;
}

// Art beating along x at a height it has not been shown at yet (wings on a figure that
// has just grown closer) most likely beats as wide, for its height, as it did before:
// that widest step is drawn from the art first, and the ones between it and the step
// shown now are shrunk from it, each from the next wider, so that the whole beat costs
// one fill of the art instead of one every other step, each in a frame of its own.
void RasterCache::makeWidestFirst(const StepKey& key, const Rect& localBounds, const Rect& area,
                                  const std::function<void(cairo_t*)>& paint) {
    auto found = beats_.find({key.content, key.slot});
    if (found == beats_.end() || !(found->second.widest > 0)) return;
    auto stepOf = [](double s) { return int(std::lround(std::log(s) / std::log(kScaleStep))); };
    int now = stepOf(key.a), widest = stepOf(found->second.widest * key.d);
    if (widest <= now || widest - now > kMostShrinks) return;
    StepKey wide = key;
    wide.a = std::pow(kScaleStep, widest);
    PixelBox box = stepBox(wide.a, wide.b, wide.c, wide.d, localBounds);
    if (box.empty() || double(box.right - box.left) * (box.bottom - box.top) > 2 * area.width * area.height) return;
    // All of them, the one shown now too, or none: half a chain leaves the step shown
    // now to be drawn from the art all the same.
    std::size_t need = 0;
    for (int n = widest; n >= now; --n) {
        StepKey k = key;
        k.a = std::pow(kScaleStep, n);
        PixelBox b = stepBox(k.a, k.b, k.c, k.d, localBounds);
        if (steps_.find(k) == steps_.end()) need += std::size_t(b.right - b.left) * (b.bottom - b.top) * 4;
    }
    if (!roomForSteps(need, key)) return;
    for (int n = widest; n > now; --n) {
        StepKey k = key;
        k.a = std::pow(kScaleStep, n);
        if (steps_.find(k) == steps_.end() && !makeStep(k, true, false, localBounds, paint)) return;
    }
}

const PictureTiles* RasterCache::tilesOf(const std::shared_ptr<const BitmapData>& bitmap) {
    if (!bitmap || !bitmap->transparent() ||
        std::size_t(bitmap->width()) * std::size_t(bitmap->height()) < kTiledPixels)
        return nullptr;
    BitmapTiles& t = bitmapTiles_[bitmap.get()];
    if (!t.tiles || t.revision != bitmap->revision() || t.owner.lock() != bitmap) {
        t.owner = bitmap;
        t.revision = bitmap->revision();
        t.tiles = std::make_unique<PictureTiles>(bitmap->surface());
    }
    t.lastUsed = frame_;
    return t.tiles.get();
}

void RasterCache::clear() {
    bitmapTiles_.clear();
    for (auto& [_, sp] : sprites_) cairo_surface_destroy(sp.surface);
    sprites_.clear();
    spriteBytes_ = 0;
    for (auto& [_, e] : entries_) release(e);
    entries_.clear();
    pictures_.clear();
    steps_.clear();
    beats_.clear();
    looks_.clear();
    bytes_ = 0;
    stepBytes_ = 0;
}

void RasterCache::release(Entry& e) {
    dropPicture(e);
    e.last.reset();
    e.partial.reset();
}

bool RasterCache::copyKept(cairo_t* cr, const DisplayObject& object, std::uint64_t contentKey, const Matrix& m,
                           double alpha, const Rect& need, int slot) const {
    auto found = entries_.find({&object, slot});
    if (found == entries_.end()) return false;
    const Entry& e = found->second;
    if (!e.surface || e.contentKey != contentKey || e.owner.expired() || !sameLinear(e.a, e.b, e.c, e.d, m))
        return false;
    // Only by whole pixels from where it was made (a target of its own, a picture in
    // the making, is offset so); up to the rounding of composed transforms.
    double dx = m.tx - e.tx, dy = m.ty - e.ty;
    if (std::abs(dx - std::round(dx)) > 1e-6 || std::abs(dy - std::round(dy)) > 1e-6) return false;
    double left = e.left + std::round(dx), top = e.top + std::round(dy);
    // A picture of only what showed on the screen must hold all that is needed here.
    if (!e.coversAll && !need.empty() &&
        (need.x < left || need.y < top || need.right() > left + e.width || need.bottom() > top + e.height))
        return false;
    paintOnWholePixels(cr, e.surface, left, top, alpha);
    return true;
}

bool RasterCache::saw(const DisplayObject& object, std::uint64_t contentKey, int slot) const {
    auto found = entries_.find({&object, slot});
    return found != entries_.end() && found->second.seen && found->second.contentKey == contentKey &&
           found->second.owner.lock().get() == &object;
}

bool RasterCache::hides(const DisplayObject& object, std::uint64_t contentKey, const Matrix& m,
                        const std::vector<Rect>& rects, int slot) const {
    auto found = entries_.find({&object, slot});
    if (found == entries_.end()) return false;
    const Entry& e = found->second;
    // As draw() finds it: the same content at the same scale and turn, moved by whole
    // pixels (a picture of only what showed, not moved at all), blitted by its tiles.
    if (!e.surface || !e.picture || e.picture->surface != e.surface || !e.picture->tiles || !e.seen ||
        e.contentKey != contentKey || !sameLinear(e.a, e.b, e.c, e.d, m) || e.owner.lock().get() != &object)
        return false;
    double dx = m.tx - e.tx, dy = m.ty - e.ty;
    if (dx != std::round(dx) || dy != std::round(dy) || (!e.coversAll && (dx != 0 || dy != 0))) return false;
    int x = e.left + int(dx), y = e.top + int(dy);
    for (const Rect& r : rects) {
        PixelBox b = roundOut(r);
        if (!e.picture->tiles->hides({b.left - x, b.top - y, b.right - b.left, b.bottom - b.top})) return false;
    }
    return true;
}

bool RasterCache::makeInBands(Entry& e, int left, int top, int w, int h, bool whole, const Matrix& m,
                              std::uint64_t contentKey, const std::function<void(cairo_t*)>& paint,
                              std::size_t allowance, int needFrom, int needTo) {
    // Moving on by whole pixels changes nothing in what the picture shows: it goes on
    // at the place it was begun at and is blitted from there, exactly. Moved by part of
    // a pixel, it would be blitted softened, so it begins again.
    auto wholePixels = [](double v) { return v == std::round(v); };
    if (e.partial && (e.madeKey != contentKey || !sameLinear(e.madeAt.a, e.madeAt.b, e.madeAt.c, e.madeAt.d, m) ||
                      !wholePixels(m.tx - e.madeAt.tx) || !wholePixels(m.ty - e.madeAt.ty)))
        e.partial.reset();
    // The device rows that show this frame, as rows of the picture where it was begun.
    int origin = e.partial ? e.partial->top + int(std::lround(m.ty - e.madeAt.ty)) : top;
    needFrom -= origin, needTo -= origin;
    if (madePixels_ >= allowance) return false;  // this frame has made enough; on with it next frame
    if (!e.partial) {
        auto p = newPicture(left, top, w, h, m);
        if (!p) return false;
        e.partial = p, e.madeAt = m, e.madeKey = contentKey;
        // Begun where it shows, and grown from there both ways.
        e.rowsFrom = e.rowsTo = std::clamp((needFrom + needTo) / 2, 0, h);
    }
    Picture& p = *e.partial;
    auto rowsFor = [&](std::size_t pixels) { return std::max(int(pixels / std::size_t(p.width)), kFewestRows); };
    // The rows that show and are not made yet come first; then both sides grow by a
    // share of the allowance, enough to keep ahead of art coming into view (a window
    // opening over it from its middle out) while leaving the frame time for the rest.
    // Both every frame, so that a side of costly art and one of little share the frames
    // alike. Never more than what is left of the frame's allowance.
    int up = std::max(0, e.rowsFrom - std::max(needFrom, 0)), down = std::max(0, std::min(needTo, h) - e.rowsTo);
    if (e.rowsFrom == e.rowsTo) up = down = 0;
    // (The share is the frame's, whatever else it made: two pictures opening at once
    // take turns.)
    std::size_t share = allowance / kServedShare;
    int ahead = madePixels_ < share ? rowsFor(share - madePixels_) : 0;
    if (e.rowsTo >= h)
        up += ahead;
    else if (e.rowsFrom <= 0)
        down += ahead;
    else
        up += ahead / 2, down += ahead - ahead / 2;
    int most = rowsFor(allowance - madePixels_);
    up = std::min({up, e.rowsFrom, most}), down = std::min({down, h - e.rowsTo, most - up});
    auto makeRows = [&](int from, int to) {
        if (to <= from) return;
        cairo_t* rc = cairo_create(p.surface);
        cairo_rectangle(rc, 0, from, p.width, to - from);
        cairo_clip(rc);
        const Matrix& at = e.madeAt;
        cairo_matrix_t cm{at.a, at.b, at.c, at.d, at.tx - p.left, at.ty - p.top};
        cairo_set_matrix(rc, &cm);
        paint(rc);
        cairo_destroy(rc);
        madePixels_ += std::size_t(p.width) * std::size_t(to - from);
    };
    if (e.rowsFrom == e.rowsTo) {
        // The first band, about the middle of what shows.
        int rows = std::min(std::max(needTo - needFrom, 0) + ahead, std::min(most, h));
        int from = std::clamp(e.rowsFrom - rows / 2, 0, h - rows);
        makeRows(from, from + rows);
        e.rowsFrom = from, e.rowsTo = from + rows;
    } else {
        makeRows(e.rowsFrom - up, e.rowsFrom);
        makeRows(e.rowsTo, e.rowsTo + down);
        e.rowsFrom -= up, e.rowsTo += down;
    }
    if (e.rowsFrom > 0 || e.rowsTo < h) return false;
    cairo_surface_flush(p.surface);
    e.picture = std::move(e.partial);
    e.surface = p.surface;
    e.width = p.width, e.height = p.height, e.left = p.left, e.top = p.top;
    e.tx = p.tx, e.ty = p.ty, e.coversAll = whole;
    return true;
}

bool RasterCache::drawPartial(cairo_t* cr, const Entry& e, const Matrix& m, double alpha, int needFrom, int needTo) {
    if (!e.partial) return false;
    const Picture& p = *e.partial;
    int dx = int(std::lround(m.tx - e.madeAt.tx)), dy = int(std::lround(m.ty - e.madeAt.ty));
    if (needFrom - dy < p.top + e.rowsFrom || needTo - dy > p.top + e.rowsTo) return false;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, p.surface, p.left + dx, p.top + dy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

std::shared_ptr<RasterCache::Picture> RasterCache::newPicture(int left, int top, int w, int h, const Matrix& m) {
    std::size_t need = std::size_t(w) * h * 4;
    evictFor(need);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    auto p = std::make_shared<Picture>();
    p->surface = surface, p->bytes = need, p->total = &bytes_;
    p->left = left, p->top = top, p->width = w, p->height = h, p->tx = m.tx, p->ty = m.ty;
    bytes_ += need;
    return p;
}

void RasterCache::dropPicture(Entry& e) {
    e.picture.reset();
    e.surface = nullptr;
}

void RasterCache::keepAsLast(Entry& e) {
    if (!e.picture || !e.coversAll) return;
    e.last = e.picture;
    e.lastMade = {e.a, e.b, e.c, e.d, e.tx - e.left, e.ty - e.top};
}

std::size_t RasterCache::pictures() const {
    std::size_t n = 0;
    for (const auto& [_, p] : pictures_) n += !p.expired();
    for (const auto& [_, e] : entries_)
        if (e.picture && e.picture.use_count() == 1) ++n;  // made for its entry alone
    return n;
}

void RasterCache::beginFrame() {
    ++frame_;
    softened_.clear();
    madePixels_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > std::uint64_t(keepFrames_)) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    dropSprites(std::uint64_t(keepFrames_));
    dropSteps(std::uint64_t(keepFrames_));
    for (auto it = bitmapTiles_.begin(); it != bitmapTiles_.end();)
        it = it->second.owner.expired() || frame_ - it->second.lastUsed > std::uint64_t(keepFrames_)
                 ? bitmapTiles_.erase(it)
                 : std::next(it);
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = it->second.expired() ? pictures_.erase(it) : std::next(it);
    // A look not recorded last frame belongs to an object no longer drawn, maybe gone.
    for (auto it = looks_.begin(); it != looks_.end();)
        it = it->second.frame + 1 < frame_ ? looks_.erase(it) : std::next(it);
}

void RasterCache::forget(const DisplayObject& object, int slot) {
    auto it = entries_.find({&object, slot});
    if (it == entries_.end() || it->second.surface) return;
    release(it->second);
    it->second.seen = false;
}

bool RasterCache::steady(const DisplayObject& object, std::uint64_t look) {
    auto [it, added] = looks_.try_emplace(&object, Look{look, frame_});
    if (added) return false;
    bool same = it->second.key == look && it->second.frame + 1 >= frame_;
    it->second = {look, frame_};
    return same;
}

void RasterCache::evictFor(std::size_t wanted) {
    while (bytes_ + wanted > byteBudget_) {
        Entry* oldest = nullptr;
        for (auto& [_, e] : entries_)
            if (e.surface && (!oldest || e.lastUsed < oldest->lastUsed)) oldest = &e;
        if (!oldest) return;
        release(*oldest);
    }
}

bool RasterCache::draw(cairo_t* cr, const DisplayObject& object, std::uint64_t contentKey, const Matrix& m,
                       double alpha, const Rect& localBounds, const Rect& area,
                       const std::function<void(cairo_t*)>& paint, int slot, bool provenSteady, bool resample,
                       bool mayWait) {
    if (localBounds.empty()) return true;  // nothing to draw
    Rect device = m.applyToRect(localBounds);
    Rect visible = device.intersected(area);
    if (visible.empty()) return true;  // wholly off screen

    Entry& e = entries_[{&object, slot}];
    auto self = object.weak_from_this();
    if (e.owner.owner_before(self) || self.owner_before(e.owner) || e.owner.expired()) {
        release(e);
        e = Entry{};
        e.owner = self;
    }
    // Art drawn last frame that has just come to rest may stand in from its last picture
    // in a busy frame; art coming back after frames away (hidden in a holder's picture
    // meanwhile) is shown exactly.
    bool drawnLastFrame = e.lastUsed + 1 == frame_;
    e.lastUsed = frame_;

    bool sameContent = e.seen && e.contentKey == contentKey;
    if (!sameContent || !sameLinear(e.a, e.b, e.c, e.d, m)) {
        Matrix before{e.a, e.b, e.c, e.d, 0, 0};
        keepAsLast(e);
        dropPicture(e);
        if (!sameContent) e.last.reset();
        e.contentKey = contentKey;
        e.a = m.a, e.b = m.b, e.c = m.c, e.d = m.d;
        e.seen = true;
        // The same content under a new scale or turn: most likely a tween, which
        // will change it again next frame. Once it rests, the exact picture follows.
        if (sameContent && resample && drawStepped(cr, e, slot, m, before, alpha, localBounds, area, paint))
            return true;
        if (!provenSteady) return false;
    }

    double dx = m.tx - e.tx, dy = m.ty - e.ty;
    bool between = dx != std::round(dx) || dy != std::round(dy);
    bool atRest = m.tx == e.lastTx && m.ty == e.lastTy;
    e.lastTx = m.tx, e.lastTy = m.ty;
    // A smooth blit between whole pixels softens edges a little: fine while moving,
    // but once the object has come to rest its raster is made again, exactly.
    if (e.surface && between && atRest) keepAsLast(e), dropPicture(e);
    if (e.surface && !e.coversAll) {
        // Only what showed was kept: the part showing now must lie inside it.
        PixelBox need = roundOut(visible);
        double l = e.left + dx, t = e.top + dy;
        if (need.left < l || need.top < t || need.right > l + e.width || need.bottom > t + e.height) release(e);
    }

    if (!e.surface) {
        // Keep the whole content when it is not much bigger than the visible part,
        // so that it can move on and off screen without being drawn again.
        bool whole = device.width * device.height <= 2 * area.width * area.height;
        // A whole picture of the same content, at the same scale, turn and
        // sub-pixel phase, is the same pixels wherever it is blitted.
        PictureKey shared{contentKey, slot, m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty)};
        if (whole) {
            auto found = pictures_.find(shared);
            if (found != pictures_.end())
                if (auto p = found->second.lock()) {
                    e.picture = p;
                    e.surface = p->surface;
                    e.width = p->width, e.height = p->height;
                    e.left = p->left + int(std::lround(m.tx - p->tx)), e.top = p->top + int(std::lround(m.ty - p->ty));
                    e.tx = m.tx, e.ty = m.ty, e.coversAll = true;
                }
        }
        // A pose of turned art held for a second frame (the intro's tilted wings
        // bobbing) is already a picture at this very scale and turn: while the art
        // moves it serves as the entry's own, blitted between whole pixels; once the
        // art rests it is made exactly.
        const Matrix& lm = e.lastMade;
        auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(b)); };
        if (!e.surface && resample && !atRest && e.last && near(lm.a, m.a) && near(lm.b, m.b) && near(lm.c, m.c) &&
            near(lm.d, m.d)) {
            e.picture = e.last;
            e.surface = e.picture->surface;
            e.width = e.picture->width, e.height = e.picture->height;
            e.left = int(std::floor(m.tx - lm.tx)), e.top = int(std::floor(m.ty - lm.ty));
            e.tx = e.left + lm.tx, e.ty = e.top + lm.ty, e.coversAll = true;
        }
        if (!e.surface) {
            PixelBox box = roundOut(whole ? device : visible);
            box = {box.left - kPad, box.top - kPad, box.right + kPad, box.bottom + kPad};
            int w = box.right - box.left, h = box.bottom - box.top;
            std::size_t need = std::size_t(w) * h * 4;
            if (box.empty() || need > byteBudget_ / 4) return false;
            if (resample && drawnLastFrame && busy(std::size_t(w) * h, area) &&
                drawLast(cr, e, m, alpha, kBusyStandInScale))
                return true;
            // A whole subtree can be drawn from its pieces' own pictures meanwhile: past
            // the frame's allowance it is made over several frames rather than making
            // one frame late (a screen that comes to rest all at once). Art drawn on its
            // own has no such pieces and is made at once, so that it rests exact; runs
            // of siblings too, as they come and go with the motion between them, and
            // walking their paths once a band would cost more than it spreads.
            auto allowance = std::size_t(kMadePerFrame * madeShare_ * area.width * area.height);
            bool fromPieces = mayWait || (slot == 0 && dynamic_cast<const Container*>(&object) != nullptr);
            if (fromPieces && std::size_t(w) * h > allowance) {
                // Only the rows the clip lets through can show: once they are made, the
                // picture is blitted there while the rest is still to come.
                double x1, y1, x2, y2;
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
                cairo_restore(cr);
                int needFrom = std::max(int(std::floor(std::max(y1, visible.y))), box.top);
                int needTo = std::min(int(std::ceil(std::min(y2, visible.bottom()))), box.bottom);
                if (!makeInBands(e, box.left, box.top, w, h, whole, m, contentKey, paint, allowance, needFrom, needTo))
                    return needTo <= needFrom || drawPartial(cr, e, m, alpha, needFrom, needTo);
                const Picture& p = *e.picture;
                if (whole)
                    pictures_[{contentKey, slot, m.a, m.b, m.c, m.d, p.tx - std::floor(p.tx),
                               p.ty - std::floor(p.ty)}] = e.picture;
            }
        }
        if (!e.surface) {
            PixelBox box = roundOut(whole ? device : visible);
            box = {box.left - kPad, box.top - kPad, box.right + kPad, box.bottom + kPad};
            int w = box.right - box.left, h = box.bottom - box.top;
            // Drawn directly meanwhile, by a caller that can afford it, in a later frame.
            if (mayWait && busy(std::size_t(w) * h, area)) return false;
            madePixels_ += std::size_t(w) * h;
            auto p = newPicture(box.left, box.top, w, h, m);
            if (!p) return false;
            cairo_surface_t* surface = p->surface;
            e.picture = p;
            e.surface = surface;
            e.width = w, e.height = h, e.left = box.left, e.top = box.top;
            e.tx = m.tx, e.ty = m.ty, e.coversAll = whole;
            cairo_t* rc = cairo_create(surface);
            cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx - box.left, m.ty - box.top};
            cairo_set_matrix(rc, &cm);
            paint(rc);
            cairo_destroy(rc);
            cairo_surface_flush(surface);
            if (whole) pictures_[shared] = p;
        }
        dx = m.tx - e.tx, dy = m.ty - e.ty;  // none but for a pose taken over
    }
    // With a picture of its own, the entry needs no other to stand in.
    e.last.reset();

    between = dx != std::round(dx) || dy != std::round(dy);
    if (between)
        noteSoftened(cr, {e.left + dx, e.top + dy, double(cairo_image_surface_get_width(e.surface)),
                          double(cairo_image_surface_get_height(e.surface))});
    // Moved by part of a pixel, the picture is copied to the nearest whole pixel (see blit()).
    int x = e.left + int(std::lround(dx)), y = e.top + int(std::lround(dy));
    if (e.picture && e.picture->surface == e.surface && std::size_t(e.width) * std::size_t(e.height) >= kTiledPixels) {
        if (!e.picture->tiles) e.picture->tiles = std::make_unique<PictureTiles>(e.surface);
        e.picture->tiles->paint(cr, e.surface, x, y, alpha);
        return true;
    }
    paintOnWholePixels(cr, e.surface, x, y, alpha);
    return true;
}

}  // namespace rt
