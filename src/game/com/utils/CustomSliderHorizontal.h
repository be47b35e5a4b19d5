#pragma once
#include "com/utils/CustomSlider.h"

namespace game {

// A row of items swiped sideways: the wardrobe's category rows, the photo studio's
// sticker strip, the nail designer's strips. It needs no calls from its owner: it
// works from joining the display until it leaves. Its owner hears presses and clicks
// on its items as it likes, and tells taps from swipes with isTap.
class CustomSliderHorizontal : public CustomSlider {
public:
    CustomSliderHorizontal();

    // The largest x the strip rests at: its start on the parent's origin.
    double leftLimit = 0;
    // Correction added to the right limit.
    double centralDifference = 0;
    // The smallest x the strip rests at, so that its end meets the stage's right edge.
    double rightLimit = 0;

    // Strip x minus pointer x at the press.
    double diffX() const { return diff_; }

protected:
    void measureLimits() override;
    Limits limits() const override { return {leftLimit, rightLimit}; }
    double glideTarget(double released) override;
};

}  // namespace game
