#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Input.h"

namespace rt {

class Clip;

// The root of the display tree. Its units are those of the design stage; the device
// screen shows it uniformly scaled by the smaller ratio and centred, so the room
// left on two sides shows whatever lies beyond the stage.
class Stage : public Container {
public:
    Stage(double designWidth, double designHeight);
    DisplayKind kind() const override { return DisplayKind::Stage; }

    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }
    void setDeviceSize(int width, int height);
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    // Device pixels per stage unit.
    double deviceScale() const { return scale_; }
    // Device pixel position of the stage origin.
    double deviceOffsetX() const { return offsetX_; }
    double deviceOffsetY() const { return offsetY_; }
    Point deviceToStage(double px, double py) const { return {(px - offsetX_) / scale_, (py - offsetY_) / scale_}; }
    Matrix deviceMatrix() const { return {scale_, 0, 0, scale_, offsetX_, offsetY_}; }
    // The whole device screen in stage units.
    Rect visibleArea() const;

    // What the device screen shows where nothing is drawn (spare room included), 0xRRGGBB.
    std::uint32_t clearColor() const { return clearColor_; }
    void setClearColor(std::uint32_t rgb) {
        rgb &= 0xFFFFFF;
        if (rgb != clearColor_) clearColor_ = rgb, touch();
    }

    void post(InputEvent e) { pending_.push_back(e); }
    // Step 1 of a frame: every queued input, in arrival order.
    void dispatchInput();
    // Step 2: every playing clip on the display list advances one frame.
    void advanceClips();

    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }
    bool pointerIsDown() const { return pointerDown_; }

    // The object that takes the pointer at a stage point: the topmost visible one
    // by exact shape, honouring refusals, masks and clipping; the stage if none.
    std::shared_ptr<DisplayObject> pointerTargetAt(double x, double y);
    // Whether the object under the pointer, or an ancestor, is marked as a button.
    bool handCursor() const { return handCursor_; }

    // What a back key does when no listener prevents its default action.
    void setBackDefault(std::function<void()> fn) { backDefault_ = std::move(fn); }

private:
    void pointer(const char* type, double x, double y);
    void deliverPointer(const char* type, const std::shared_ptr<DisplayObject>& target, double x, double y);
    void updateOver(const std::shared_ptr<DisplayObject>& target, double x, double y);

    double designWidth_, designHeight_;
    int deviceWidth_ = 0, deviceHeight_ = 0;
    double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    std::uint32_t clearColor_ = 0xFFFFFF;
    std::vector<InputEvent> pending_;
    double pointerX_ = 0, pointerY_ = 0;
    bool pointerDown_ = false;
    bool handCursor_ = false;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> over_;
    std::function<void()> backDefault_;
    std::vector<std::shared_ptr<Clip>> clipScratch_;
    std::vector<const Container*> walkScratch_;
};

}  // namespace rt
