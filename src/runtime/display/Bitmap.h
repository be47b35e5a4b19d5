/*
 * A display object that shows a shared BitmapData at one local unit per pixel, with its top left
 * corner at the local origin. Size is read from the data on each call, and both setters report the
 * change through touch().
 */
#pragma once
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/BitmapData.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true)
        : data_(std::move(data)), smoothing_(smoothing) {}
    DisplayKind kind() const override { return DisplayKind::Bitmap; }

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> d) {
        data_ = std::move(d);
        touch();
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) {
        smoothing_ = s;
        touch();
    }

    Rect contentBounds() const override {
        // Without data the box is empty and contains no point, so such a bitmap is never hit.
        return data_ ? Rect{0, 0, double(data_->width()), double(data_->height())} : Rect{};
    }
    // A bitmap takes the pointer over its whole rectangle, transparent pixels too.
    bool hitsLocal(double lx, double ly) const override {
        return passesMaskAndClip(lx, ly) && contentBounds().contains(lx, ly);
    }

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

}  // namespace rt
