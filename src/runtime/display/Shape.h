#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    DisplayKind kind() const override { return DisplayKind::Shape; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitsLocal(double lx, double ly) const override {
        return passesMaskAndClip(lx, ly) && graphics_.hitTest(lx, ly);
    }

private:
    Graphics graphics_;
};

}  // namespace rt
