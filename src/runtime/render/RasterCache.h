#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

class BitmapData;
class DisplayObject;
class PictureTiles;

// Keeps the rasterisation of art (shapes, texts, scaled or turned bitmaps, whole
// unchanging subtrees and runs of unchanging siblings) at the scale and rotation it
// is shown with, so that a frame mostly blits pixels instead of filling paths again.
// An entry is made once an object has looked the same (content and the
// non-translation part of its device transform) in two frames running; objects that
// change every frame are drawn directly, except art whose content stays while its
// scale, turn or skew keeps changing (flapping wings, a fairy growing to the front):
// that is blitted, through the exact rest of its transform by a smooth filter, from
// pictures made at steps of scale and skew, shared by all art showing that content,
// and drawn exactly again once its transform rests. Turning bitmaps share pictures
// made at whole degrees. Moving an object only moves its pixels: it is
// copied to the whole pixel nearest its new place (a filtered blit between pixels
// costs several plain copies, and half a pixel of a moving thing does not show), and
// made again exactly once it rests. Entries unused for `keepFrames` frames go, and the total
// stays under `byteBudget` by dropping the least recently used. Content keys
// describe content, not objects: objects that look alike (instances of one symbol
// sharing their drawings, say) share one picture when shown at the same scale,
// turn and sub-pixel phase.
class RasterCache {
public:
    explicit RasterCache(std::size_t byteBudget = std::size_t(96) << 20, int keepFrames = 60);
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Call once per frame before drawing: ages and drops entries.
    void beginFrame();
    // Draws `object` through `m` onto `cr` (whose transform this ignores) with
    // `alpha`, from the cache when it can. `contentKey` changes whenever the content
    // changes; `localBounds` is where the content can reach in the object's own
    // units; `area` is the part of the device that can show, in device pixels.
    // `paint` draws the content with the context's current transform. Returns false
    // when the caller should draw directly instead.
    // `slot` tells apart several pictures tied to one object (the object itself, or
    // the run of siblings it begins). `provenSteady`: the caller knows the content
    // looked the same last frame, so the picture is worth making now. `resample`:
    // while only the transform changes, the content may come from a picture made at
    // a nearby scale (not for bitmaps, which would be filtered twice). `mayWait`: the
    // caller can draw the content directly or from its pieces meanwhile, cheaply (it
    // shows only in part, say): a picture past the frame's allowance is made in a later
    // frame, and one too big for one frame over several.
    bool draw(cairo_t* cr, const DisplayObject& object, std::uint64_t contentKey, const Matrix& m, double alpha,
              const Rect& localBounds, const Rect& area, const std::function<void(cairo_t*)>& paint, int slot = 0,
              bool provenSteady = false, bool resample = true, bool mayWait = false);
    // Draws a bitmap that turns or grows from frame to frame (a particle, say) from
    // pictures shared by every user of the bitmap, made at the nearest whole degree
    // of turn and 1% step of scale. False when `m` skews or the bitmap is large:
    // draw it directly then.
    bool drawTurning(cairo_t* cr, const std::shared_ptr<const BitmapData>& bitmap, bool smooth, const Matrix& m,
                     double alpha);
    // Where a large bitmap with transparency holds nothing (see PictureTiles), read at
    // its first scaled or turned paint and kept while it is shown: that paint leaves
    // those parts out. Null for a small or opaque bitmap.
    const PictureTiles* tilesOf(const std::shared_ptr<const BitmapData>& bitmap);
    // Copies the exact picture `object` already has of this content onto `cr` (whose
    // transform this ignores) when `m` shows it at the picture's own scale and turn and
    // at its sub-pixel phase, so that the copy is the very pixels the art would draw:
    // a picture of a holder or a run of siblings is then made from its pieces'
    // pictures instead of from all their paths again. `need`, in `cr`'s pixels, is
    // what must be copied: a picture of only the part that showed must hold it. False,
    // and nothing drawn, when there is no such picture. Changes nothing in the cache.
    bool copyKept(cairo_t* cr, const DisplayObject& object, std::uint64_t contentKey, const Matrix& m, double alpha,
                  const Rect& need, int slot = 0) const;
    // Whether drawing `object` with this content through `m` at full alpha now would
    // paint a picture it holds already, opaque over every one of `rects` (target
    // pixels): what lies below there does not show, and need not be painted first.
    bool hides(const DisplayObject& object, std::uint64_t contentKey, const Matrix& m, const std::vector<Rect>& rects,
               int slot = 0) const;
    // Whether the last draw of `object` in `slot` showed this content: otherwise a draw
    // that is not proven steady paints nothing and returns false.
    bool saw(const DisplayObject& object, std::uint64_t contentKey, int slot = 0) const;
    // What `object` shows in `slot` has no look this frame (its pieces take part in
    // masking): unless its picture is made already, its next look starts afresh
    // instead of passing for steady beside the last one seen, frames ago.
    void forget(const DisplayObject& object, int slot = 0);
    // Records how `object` looks this frame; true when it looked the same in the
    // previous frame. Runs of such siblings are worth keeping as one picture.
    bool steady(const DisplayObject& object, std::uint64_t look);

    // Something in the last frame was blitted between whole pixels, softened a
    // little; drawing the same frame again draws it exactly.
    bool approximate() const { return !softened_.empty(); }
    // Where, in device pixels, this frame blitted pictures softened.
    const std::vector<Rect>& softened() const { return softened_; }
    std::size_t bytes() const { return bytes_; }
    // The part of the frame's allowance for new pictures that drawing may use up, from
    // now on (1, the whole of it, unless told otherwise): less for art that can wait.
    void limitMaking(double share) { madeShare_ = share; }
    // Device pixels of the pictures this frame has made so far.
    std::size_t madePixels() const { return madePixels_; }
    // Pictures kept for art under a changing scale, turn or skew, and their bytes
    // (held to a quarter of the budget on their own).
    std::size_t stepPictures() const { return steps_.size(); }
    std::size_t stepBytes() const { return stepBytes_; }
    std::size_t stepsMade() const { return stepsMade_; }  // ever, for seeing reuse
    // Of those, made by shrinking a wider step's pixels instead of drawing the art.
    std::size_t stepsShrunk() const { return stepsShrunk_; }
    std::size_t entries() const { return entries_.size(); }
    // Pictures made, each shared by every entry showing the same content alike.
    std::size_t pictures() const;
    void clear();

private:
    struct Entry;
    struct Picture;
    struct PictureKey {
        std::uint64_t content;
        int slot;
        double a, b, c, d, phaseX, phaseY;
        bool operator==(const PictureKey&) const = default;
    };
    struct PictureHash {
        std::size_t operator()(const PictureKey& k) const;
    };
    std::unordered_map<PictureKey, std::weak_ptr<Picture>, PictureHash> pictures_;
    void evictFor(std::size_t bytes);
    void release(Entry& e);      // its picture, and the last one it kept
    void dropPicture(Entry& e);  // its picture only
    void keepAsLast(Entry& e);   // its whole picture may stand in for the next one
    // A frame that has made many pictures already draws art from its last picture.
    bool busy(std::size_t pixels, const Rect& area) const;
    bool drawLast(cairo_t* cr, Entry& e, const Matrix& m, double alpha, double within);
    // One more band of a big picture of pieces, grown from the device rows
    // `needFrom` to `needTo` that show this frame; true once it is whole.
    bool makeInBands(Entry& e, int left, int top, int w, int h, bool whole, const Matrix& m, std::uint64_t contentKey,
                     const std::function<void(cairo_t*)>& paint, std::size_t allowance, int needFrom, int needTo);
    // Blits the rows of a picture still being made when they hold all the device rows
    // from `needFrom` to `needTo` (all that can show: the rest is clipped away).
    bool drawPartial(cairo_t* cr, const Entry& e, const Matrix& m, double alpha, int needFrom, int needTo);
    // A blank picture of w x h device pixels at (left, top), made at `m`, counted in
    // the budget after room is made for it; null when no surface can be had.
    std::shared_ptr<Picture> newPicture(int left, int top, int w, int h, const Matrix& m);
    void blit(cairo_t* cr, const Picture& p, const Matrix& toDevice, double alpha);
    void noteSoftened(cairo_t* cr, const Rect& box);
    std::size_t madePixels_ = 0;  // pictures made this frame
    double madeShare_ = 1;

    struct SlotHash {
        std::size_t operator()(const std::pair<const DisplayObject*, int>& k) const {
            return std::hash<const void*>{}(k.first) ^ std::size_t(k.second);
        }
    };
    struct Look {
        std::uint64_t key;
        std::uint64_t frame;
    };
    std::unordered_map<std::pair<const DisplayObject*, int>, Entry, SlotHash> entries_;
    std::unordered_map<const DisplayObject*, Look> looks_;
    struct Sprite;
    struct SpriteKey {
        const BitmapData* bitmap;
        std::uint64_t revision;
        int turn, scaleX, scaleY;
        bool smooth;
        bool operator==(const SpriteKey&) const = default;
    };
    struct SpriteHash {
        std::size_t operator()(const SpriteKey& k) const;
    };
    std::unordered_map<SpriteKey, Sprite, SpriteHash> sprites_;
    std::size_t spriteBytes_ = 0;
    void dropSprites(std::uint64_t olderThan);  // frames since last use
    void dropOldestSprites(std::size_t fitIn);  // down to `fitIn` bytes, sparing this frame's

    struct BitmapTiles {
        std::weak_ptr<const BitmapData> owner;  // tells a new bitmap at a reused address apart
        std::uint64_t revision = 0;
        std::unique_ptr<PictureTiles> tiles;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<const BitmapData*, BitmapTiles> bitmapTiles_;

    struct Step;
    struct StepKey {
        std::uint64_t content;
        int slot;
        double a, b, c, d;      // the picture's linear transform, stepped or exact
        double phaseX, phaseY;  // sub-pixel placement along an axis drawn exactly
        bool operator==(const StepKey&) const = default;
    };
    struct StepHash {
        std::size_t operator()(const StepKey& k) const;
    };
    std::unordered_map<StepKey, Step, StepHash> steps_;
    std::size_t stepBytes_ = 0;
    std::size_t stepsMade_ = 0;
    std::size_t stepsShrunk_ = 0;
    bool drawStepped(cairo_t* cr, Entry& e, int slot, const Matrix& m, const Matrix& before, double alpha,
                     const Rect& localBounds, const Rect& area, const std::function<void(cairo_t*)>& paint);
    // A new step of `key`, shrunk from one a step wider where `mayShrink` and there is
    // one; null when it cannot be had (no room in the steps' share). `passing`: made
    // while the height changes too.
    Step* makeStep(const StepKey& key, bool mayShrink, bool passing, const Rect& localBounds,
                   const std::function<void(cairo_t*)>& paint);
    // Blits the step of the same content, height and rows nearest in width to `m`,
    // when there is one within a busy frame's stand-in; false otherwise.
    bool drawNearStep(cairo_t* cr, const StepKey& key, const Matrix& m, double alpha);
    void makeWidestFirst(const StepKey& key, const Rect& localBounds, const Rect& area,
                         const std::function<void(cairo_t*)>& paint);
    // How wide, for its height, each content beating along x has been shown.
    struct Beat {
        double widest = 0;  // x scale over y scale
        std::uint64_t lastUsed = 0;
    };
    std::map<std::pair<std::uint64_t, int>, Beat> beats_;
    bool roomForStep(std::size_t bytes, const StepKey& key);
    // Whether steps of `bytes` in all would fit beside `key`'s without pushing out any
    // shown lately.
    bool roomForSteps(std::size_t bytes, const StepKey& key) const;
    const Step* widerStep(const StepKey& key) const;
    void dropSteps(std::uint64_t olderThan);  // frames since last use
    std::size_t byteBudget_;
    int keepFrames_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<Rect> softened_;
};

}  // namespace rt
