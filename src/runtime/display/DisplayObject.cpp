/*
 * Gives a display object its transform, mask, bounds, hit tests and event delivery. Coordinates
 * rest on globalMatrix(), which multiplies local matrices up to, but not including, the stage, so
 * global means the stage's own coordinates. bounds() carries the local box out through it, and
 * exact hit tests bring a stage point back in. Named properties lead to the built-in fields or to
 * a map of extra numbers, and dispatch() walks from the object towards the root.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/display/InstanceNames.h"
#include "runtime/display/Stage.h"

namespace rt {

const char* kindName(DisplayKind kind) {
    switch (kind) {
        case DisplayKind::Stage: return "stage";
        case DisplayKind::Container: return "container";
        case DisplayKind::Clip: return "clip";
        case DisplayKind::Shape: return "shape";
        case DisplayKind::Bitmap: return "bitmap";
        case DisplayKind::Text: return "text";
    }
    return "container";
}

DisplayObject::DisplayObject() : name_(InstanceNames::next()) {}

DisplayObject::~DisplayObject() {
    // mask_ still owns the mask while this body runs, so its count can be lowered here.
    if (mask_) --mask_->maskUsers_;
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into the range above -180 up to and including 180: 270 becomes -90, and
    // -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    changeValue(rotation_, r);
}

void DisplayObject::setVisible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        touch();
    }
}

void DisplayObject::setWidth(double w) {
    double unscaled = localBounds().width;
    // No scale can give width to something that has none, so the request is dropped.
    if (unscaled <= 0) return;
    // The sign keeps a mirrored object mirrored: content 50 wide at scale -1, set to 100, gets
    // scale -2.
    setScaleX((scaleX_ < 0 ? -1 : 1) * w / unscaled);
}

void DisplayObject::setHeight(double h) {
    double unscaled = localBounds().height;
    if (unscaled <= 0) return;
    setScaleY((scaleY_ < 0 ? -1 : 1) * h / unscaled);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask_ == mask) return;
    // The old mask's count goes down before the assignment, which may release that mask.
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->maskUsers_;
    touch();
}

void DisplayObject::setClipRect(std::optional<Rect> r) {
    clipRect_ = r;
    touch();
}

std::shared_ptr<Container> DisplayObject::parentPtr() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<Container>(parent_->shared_from_this());
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    if (o->kind() == DisplayKind::Stage) return static_cast<Stage*>(const_cast<DisplayObject*>(o));
    return nullptr;
}

void DisplayObject::removeFromParent() {
    // The reference that removeChild() returns is dropped here: if the parent held the last one,
    // this object is gone when the call returns.
    if (parent_) parent_->removeChild(this);
}

// Asks only for the visible flags up the parent chain; an object that is not on the stage can
// pass.
bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return true;
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = kind() == DisplayKind::Stage ? Matrix{} : localMatrix();
    // Each parent goes on the left, so it applies after what lies below it.
    for (const DisplayObject* p = parent_; p && p->kind() != DisplayKind::Stage; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

const DisplayObject* DisplayObject::parentSpace() const {
    return parent_ ? static_cast<const DisplayObject*>(parent_) : nullptr;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Rect local = localBounds();
    if (local.empty()) {
        // An empty object still has a place: its origin.
        Point p = globalMatrix().apply(0, 0);
        if (space) p = space->globalToLocal(p);
        return {p.x, p.y, 0, 0};
    }
    Matrix m = globalMatrix();
    // Read from right to left: out to stage coordinates, then into the given space. Without a
    // space the result stays in stage coordinates.
    if (space) m = space->globalMatrix().inverted() * m;
    return m.applyToRect(local);
}

// Compares upright boxes, not shapes, so two rotated objects can hit with only their corners'
// empty space overlapping.
bool DisplayObject::hitTestObject(const DisplayObject& other) const { return bounds().intersects(other.bounds()); }

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool exactShape) const {
    if (!exactShape) return bounds().contains(stageX, stageY);
    // A flat object would bring every stage point to the same local point, and one lucky spot
    // would make it hit everywhere.
    if (!globalMatrix().invertible()) return false;
    Point local = globalToLocal({stageX, stageY});
    return hitsLocal(local.x, local.y);
}

bool DisplayObject::passesMaskAndClip(double lx, double ly) const {
    if (clipRect_ && !clipRect_->contains(lx, ly)) return false;
    if (mask_) {
        // The mask lives in its own place in the tree, or beside this object when
        // it has no parent of its own.
        Point g = localToGlobal({lx, ly});
        // For a mask without a parent the point goes from the stage into this object's parent
        // space and then through the mask's own inverse, as if the two were siblings.
        Point m = mask_->parent_
                      ? mask_->globalToLocal(g)
                      : (mask_->localMatrix().inverted() * (parent_ ? parent_->globalMatrix().inverted() : Matrix{}))
                            .apply(g);
        if (!mask_->hitsLocal(m.x, m.y)) return false;
    }
    return true;
}

bool DisplayObject::hitsLocal(double lx, double ly) const {
    return passesMaskAndClip(lx, ly) && contentBounds().contains(lx, ly);
}

double DisplayObject::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

double DisplayObject::property(const std::string& key) const {
    if (key == "x") return x_;
    if (key == "y") return y_;
    if (key == "alpha") return alpha_;
    if (key == "scaleX") return scaleX_;
    if (key == "scaleY") return scaleY_;
    if (key == "rotation") return rotation_;
    return number(key);
}

// Goes through the setters, so their rules apply: a rotation set to 270 reads back as -90. Any
// other key lands among the extra numbers, which lets a tween animate a name of the game's own.
void DisplayObject::setProperty(const std::string& key, double v) {
    if (key == "x")
        setX(v);
    else if (key == "y")
        setY(v);
    else if (key == "alpha")
        setAlpha(v);
    else if (key == "scaleX")
        setScaleX(v);
    else if (key == "scaleY")
        setScaleY(v);
    else if (key == "rotation")
        setRotation(v);
    else
        setNumber(key, v);
}

void DisplayObject::dispatch(Event& e) {
    // Hold the whole path alive: a listener may remove any of it.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // The path is fixed before the first listener runs, so moving an object during the event does
    // not change who is next in line. Each object on it must be owned by a shared_ptr.
    path.push_back(shared_from_this());
    if (e.bubbles())
        for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
    e.setTarget(this);
    for (auto& node : path) {
        e.setCurrentTarget(node.get());
        node->invokeListeners(e);
        if (e.propagationStopped()) break;
    }
}

}  // namespace rt
