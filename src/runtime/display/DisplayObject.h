#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Revision.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class Container;
class Stage;

enum class DisplayKind { Stage, Container, Clip, Shape, Bitmap, Text };
const char* kindName(DisplayKind kind);

// Anything that can sit in the display tree. Always made with std::make_shared:
// parents own their children, everything else holds them weakly.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    virtual DisplayKind kind() const = 0;

    // Unnamed objects carry a runtime name beginning with "instance".
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v) { changeValue(x_, v); }
    void setY(double v) { changeValue(y_, v); }
    void setPosition(double px, double py) { setX(px), setY(py); }
    void setScaleX(double v) { changeValue(scaleX_, v); }
    void setScaleY(double v) { changeValue(scaleY_, v); }
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    void setRotation(double degrees);  // kept within (-180, 180]
    void setAlpha(double v) { changeValue(alpha_, v); }
    void setVisible(bool v);

    // Size on the parent's axes; setting it changes the scale.
    double width() const { return bounds(parentSpace()).width; }
    double height() const { return bounds(parentSpace()).height; }
    void setWidth(double w);
    void setHeight(double h);

    // Pointer: an object that refuses the pointer is never a target itself.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Shown as a button: the hand cursor over it where the device has one.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

    // Only the parts of this object under the mask's shape are drawn and hit.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskUsers_ > 0; }
    // A clipping rectangle in this object's own coordinates.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r);
    // What this object's drawing promises: every pixel of its bounds is painted
    // opaque except, at most, those inside `window` (its own units; empty when none
    // is left). Shown whole over the screen, it hides what lies below it, which is
    // then drawn only through the window. Nothing is set: no promise.
    const std::optional<Rect>& opaqueOutside() const { return opaqueOutside_; }
    void setOpaqueOutside(std::optional<Rect> window) { opaqueOutside_ = window; }

    Container* parent() const { return parent_; }
    std::shared_ptr<Container> parentPtr() const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    void removeFromParent();
    // Visible together with every ancestor.
    bool visibleInTree() const;

    Matrix localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
    // From own coordinates to the root's (the stage's units when on the stage).
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

    // Bounds in the space of `space` (nullptr: the root, i.e. the stage).
    Rect bounds(const DisplayObject* space = nullptr) const;
    // Own drawing, in own coordinates, without children.
    virtual Rect contentBounds() const { return {}; }
    // Own drawing and visible children, in own coordinates.
    virtual Rect localBounds() const { return contentBounds(); }

    // Bounding boxes of the two objects, on the stage, overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // The stage point lies on this object: its box, or its exact shape.
    bool hitTestPoint(double stageX, double stageY, bool exactShape = true) const;
    // Exact-shape test in own coordinates, children included; ignores pointer flags.
    virtual bool hitsLocal(double lx, double ly) const;

    // Small values that game code attaches: rest positions, flags.
    double number(const std::string& key, double fallback = 0) const;
    void setNumber(const std::string& key, double v) { values_[key] = v; }
    bool flag(const std::string& key) const { return number(key) != 0; }
    void setFlag(const std::string& key, bool v) { values_[key] = v ? 1 : 0; }
    bool hasValue(const std::string& key) const { return values_.count(key) != 0; }
    void clearValue(const std::string& key) { values_.erase(key); }

    // Numeric properties by name (x, y, alpha, scaleX, scaleY, rotation, or an
    // attached number): what tweens animate.
    double property(const std::string& key) const;
    void setProperty(const std::string& key, double v);

    // Bubbles from this object up to the root when the event bubbles.
    void dispatch(Event& e) override;
    using EventDispatcher::dispatch;

    // Changes whenever anything that is drawn changes, anywhere.
    static std::uint64_t revision() { return drawnRevision(); }
    static void touch() { touchDrawing(); }

protected:
    const DisplayObject* parentSpace() const;
    bool passesMaskAndClip(double lx, double ly) const;

private:
    friend class Container;
    void changeValue(double& field, double v) {
        if (field != v) {
            field = v;
            touch();
        }
    }

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    std::optional<Rect> clipRect_;
    std::optional<Rect> opaqueOutside_;
    Container* parent_ = nullptr;
    std::map<std::string, double> values_;
};

}  // namespace rt
