#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/DrawingSession.h"
#include "runtime/graphics/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    // Made while a library symbol is built, the shape shows the drawing every other
    // instance of the symbol shows, instead of a copy of its own.
    Shape() { DrawingSession::enlist(graphics_); }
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
