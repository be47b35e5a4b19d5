#include "runtime/render/FrameRenderer.h"

#include <algorithm>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {
// A look no content has (content keys come from a hash of what is drawn).
constexpr std::uint64_t kChangedLook = 0xC4A9E5C4A9E5C4A9ull;
// How many frames after it is prepared a subtree's playing clips are taken for changed.
constexpr int kPlayingFrames = 4;
// A piece covering more than this share of the screen is big.
constexpr double kBigPiece = 0.1;
// The share of a frame's allowance for new pictures that art waiting hidden may take.
constexpr double kAheadShare = 0.5;
}  // namespace

FrameRenderer::~FrameRenderer() {
    if (surface_) cairo_surface_destroy(surface_);
}

void FrameRenderer::prepare(std::weak_ptr<const DisplayObject> subtree) { preparing_.push_back(std::move(subtree)); }

// A clip that plays changes from frame to frame, though it may rest a frame or two
// before it starts: one look is no proof that it stays as it is, and a picture made
// of it with its steady neighbours would be made again a frame later. So for the
// first frames it is taken for changed, and its neighbours are kept apart.
void FrameRenderer::findPlaying(const DisplayObject& o) {
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return;
    for (const auto& child : c->children()) {
        if (auto* clip = dynamic_cast<const Clip*>(child.get()); clip && clip->isPlaying() && clip->totalFrames() > 1)
            addWithin(child);
        else
            findPlaying(*child);
    }
}

// A playing clip and everything in it: what it shows changes with its frames.
void FrameRenderer::addWithin(const std::shared_ptr<DisplayObject>& o) {
    playing_.push_back(o);
    if (auto* c = dynamic_cast<const Container*>(o.get()))
        for (const auto& child : c->children()) addWithin(child);
}

void FrameRenderer::forgetPlaying(const Stage& stage) {
    if (playingFrames_ <= 0) return;
    if (--playingFrames_ == 0) {
        playing_.clear();
        return;
    }
    takeForChanged(stage, playing_, kChangedLook + std::uint64_t(playingFrames_ % 2));
}

// Tells the cache that these objects look otherwise than last frame: neither a run of
// siblings with one of them nor a picture of one's whole subtree is made. Two looks
// in turn, so that the cache never sees the same one twice.
Matrix FrameRenderer::toTarget(const Stage& stage) const {
    return Matrix::scaling(scale_, scale_) * stage.deviceMatrix();
}

void FrameRenderer::takeForChanged(const Stage& stage, const std::vector<std::weak_ptr<const DisplayObject>>& objects,
                                   std::uint64_t look, bool leavesToo) {
    Rect device = pictureArea(stage, scale_);
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    for (const auto& weak : objects) {
        auto o = weak.lock();
        if (!o) continue;
        cache_.steady(*o, look);
        if (leavesToo || dynamic_cast<const Container*>(o.get()))
            cache_.draw(cr, *o, look, toTarget(stage) * o->globalMatrix(), 1, o->localBounds(), device,
                        [](cairo_t*) {});
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
}

// A big piece of a playing clip, seen once in the recording, would be pictured at the
// first frame, though most such pieces (a cover's rings closing or opening) change at
// the next, and picturing one costs a good part of a frame: they wait for a second look.
void FrameRenderer::forgetBigPlayingPieces(const Stage& stage) {
    double screen = double(stage.deviceWidth()) * stage.deviceHeight();
    std::vector<std::weak_ptr<const DisplayObject>> big;
    for (const auto& weak : playing_) {
        auto o = weak.lock();
        if (!o || dynamic_cast<const Container*>(o.get())) continue;
        Rect box = (stage.deviceMatrix() * o->globalMatrix()).applyToRect(o->localBounds());
        if (box.width * box.height > kBigPiece * screen) big.push_back(o);
    }
    if (!big.empty()) takeForChanged(stage, big, kChangedLook + 4, true);
}

void FrameRenderer::lookAtPrepared(const Stage& stage) {
    // Drawn once into a recording the size of the screen, through the cache, before
    // the frame begins: the cache sees how every piece looks, as the frame before
    // would have shown it. Nothing is filled, and the recording is thrown away.
    Rect area = pictureArea(stage, scale_);
    cairo_rectangle_t extents{0, 0, area.width, area.height};
    cairo_surface_t* scratch = nullptr;
    for (const auto& weak : preparing_) {
        auto subtree = weak.lock();
        if (!subtree || subtree->stage() != &stage) continue;
        if (!subtree->visible()) {
            bool waiting =
                std::any_of(ahead_.begin(), ahead_.end(), [&](const auto& other) { return other.lock() == subtree; });
            if (!waiting) ahead_.push_back(weak);
            continue;
        }
        if (!scratch) scratch = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* cr = cairo_create(scratch);
        Renderer::renderContent(cr, *subtree, toTarget(stage) * subtree->globalMatrix(), &cache_);
        cairo_destroy(cr);
        findPlaying(*subtree);
        playingFrames_ = kPlayingFrames;
    }
    if (scratch) cairo_surface_destroy(scratch);
    preparing_.clear();
    forgetBigPlayingPieces(stage);
    forgetPlaying(stage);
}

void FrameRenderer::drawAhead(const Stage& stage) {
    // Drawn through the cache into a recording, thrown away: only the pictures stay,
    // and drawing them again every frame keeps them from being dropped as unused.
    Rect area = pictureArea(stage, scale_);
    cairo_rectangle_t extents{0, 0, area.width, area.height};
    cairo_surface_t* scratch = nullptr;
    // Half the allowance at most: a frame that makes pictures of what it shows as
    // well as of what waits is late for neither.
    cache_.limitMaking(kAheadShare);
    for (const auto& weak : ahead_) {
        auto subtree = weak.lock();
        if (!subtree || subtree->visible()) continue;
        if (!scratch) scratch = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* cr = cairo_create(scratch);
        Renderer::renderAhead(cr, *subtree, toTarget(stage) * subtree->globalMatrix(), cache_);
        cairo_destroy(cr);
    }
    cache_.limitMaking(1);
    if (scratch) cairo_surface_destroy(scratch);
}

bool FrameRenderer::render(const Stage& stage) {
    int w = stage.deviceWidth(), h = stage.deviceHeight();
    if (w <= 0 || h <= 0) return false;
    if (!surface_ || cairo_image_surface_get_width(surface_) != w || cairo_image_surface_get_height(surface_) != h) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cache_.clear();
        drawn_ = false;
    }
    return renderInto(stage, surface_);
}

bool FrameRenderer::renderInto(const Stage& stage, cairo_surface_t* target, double scale) {
    if (stage.deviceWidth() <= 0 || stage.deviceHeight() <= 0 || !(scale > 0)) return false;
    if (target != target_ || stage_ != &stage || scale != scale_) drawn_ = false;
    scale_ = scale;
    bool unchanged = drawn_ && revision_ == DisplayObject::revision();
    // Moving art may have been blitted softened; once it rests, one more frame sharpens it.
    if (unchanged && softened_.empty()) return false;
    if (!drawn_) tracker_.invalidate();
    // A subtree prepared while hidden that shows now, or has gone, waits no longer.
    // Shown, it needs no look: the last frame's drawing ahead saw how it looks.
    std::erase_if(ahead_, [&](const auto& weak) {
        auto subtree = weak.lock();
        return !subtree || subtree->stage() != &stage || subtree->visible();
    });
    if (!preparing_.empty())
        lookAtPrepared(stage);
    else
        forgetPlaying(stage);
    if (!apart_.empty()) {
        std::erase_if(apart_, [](const auto& weak) { return weak.expired(); });
        takeForChanged(stage, apart_, kChangedLook + 2 + (++looksGiven_ % 2));
    }
    damage_ = tracker_.update(stage, softened_, scale_);
    // Read after looking: looking and drawing change nothing that shows.
    revision_ = DisplayObject::revision();
    target_ = target;
    stage_ = &stage;
    drawn_ = true;
    if (damage_.empty()) {
        softened_.clear();
        return false;
    }
    Renderer::renderStage(stage, target, &cache_, &damage_, scale_);
    softened_ = cache_.softened();
    // After the frame, so that its own pictures come first. (What it blits shows
    // nowhere, so it softens nothing.)
    if (!ahead_.empty()) drawAhead(stage);
    return true;
}

}  // namespace rt
