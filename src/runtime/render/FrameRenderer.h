#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/render/DamageTracker.h"
#include "runtime/render/RasterCache.h"

namespace rt {

class DisplayObject;
class Stage;

// The picture of the device screen, kept between frames: drawn again only where
// something that shows has changed (the damage), with vector art cached between
// frames. The window and timed headless runs draw through it alike.
class FrameRenderer {
public:
    FrameRenderer() = default;
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the stage at its device size onto a surface of its own, unless nothing
    // changed since the last call (and the last frame was exact); returns whether
    // it drew.
    bool render(const Stage& stage);
    // The same onto `target`, which must keep its pixels between calls (a window's
    // frame buffer); a different target than last time is drawn whole. With `scale`,
    // the device screen is drawn at that many target pixels per device pixel (a
    // window showing it smaller or larger): no bigger picture is drawn than is shown.
    bool renderInto(const Stage& stage, cairo_surface_t* target, double scale = 1);
    // A subtree just put on the screen that will show unchanged for a while (a new
    // screen under its closed cover): at the next drawn frame its cached pictures are
    // made at once, as if it had looked the same the frame before, instead of its
    // first frame being drawn from the vectors and the next one making the pictures.
    // Looking costs a recording of its drawing, a small part of filling it.
    // One still hidden (a panel that comes up when a game ends) has its pictures made
    // ahead, as it will show, over the frames while it waits, each frame within what
    // that frame has left of its allowance for new pictures, and kept while it waits:
    // when it shows, it is blitted from them (only what changed meanwhile is made).
    void prepare(std::weak_ptr<const DisplayObject> subtree);
    // An object never kept in one picture with its siblings, nor as one picture of
    // its whole subtree (its pieces still are): when it changes, the pictures of
    // what lies around it stay. Until it goes. (A holder of it that rests as a whole,
    // with nothing moving in it, may still be one picture.)
    void keepApart(std::weak_ptr<const DisplayObject> object) { apart_.push_back(std::move(object)); }
    // The next render draws the whole screen, whatever happened.
    void invalidate() { drawn_ = false; }
    // Device-size RGB pixels of the last frame (nullptr before the first).
    cairo_surface_t* surface() const { return surface_; }
    // The rectangles the last drawing frame drew, in the target's pixels (the whole
    // screen at first).
    const std::vector<Rect>& damage() const { return damage_; }
    RasterCache& cache() { return cache_; }

private:
    void lookAtPrepared(const Stage& stage);
    void drawAhead(const Stage& stage);
    void findPlaying(const DisplayObject& o);
    void addWithin(const std::shared_ptr<DisplayObject>& o);
    void forgetPlaying(const Stage& stage);
    void takeForChanged(const Stage& stage, const std::vector<std::weak_ptr<const DisplayObject>>& objects,
                        std::uint64_t look, bool leavesToo = false);
    Matrix toTarget(const Stage& stage) const;
    void forgetBigPlayingPieces(const Stage& stage);

    cairo_surface_t* surface_ = nullptr;
    std::vector<std::weak_ptr<const DisplayObject>> preparing_;
    std::vector<std::weak_ptr<const DisplayObject>> ahead_;    // prepared while hidden
    std::vector<std::weak_ptr<const DisplayObject>> playing_;  // in what was prepared
    int playingFrames_ = 0;
    std::vector<std::weak_ptr<const DisplayObject>> apart_;
    std::uint64_t looksGiven_ = 0;
    const cairo_surface_t* target_ = nullptr;
    RasterCache cache_;
    DamageTracker tracker_;
    std::vector<Rect> damage_;
    std::vector<Rect> softened_;
    std::uint64_t revision_ = 0;
    const Stage* stage_ = nullptr;
    double scale_ = 1;
    bool drawn_ = false;
};

}  // namespace rt
