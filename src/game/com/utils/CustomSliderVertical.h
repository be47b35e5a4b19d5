#pragma once
#include "com/utils/CustomSlider.h"

namespace game {

// A column dragged up and down to scroll its content, with a short throw after a
// quick drag: the wardrobe's column of element thumbnails. It knows nothing of its
// content; the column's y is its only output.
class CustomSliderVertical : public CustomSlider {
public:
    CustomSliderVertical();

    // Shared by every column and read by the wardrobe, which lays its content out
    // from the top limit.
    // The largest y of the column: its origin when scrolled to the start.
    static inline double topLimit = 366;
    // The smallest y: a column taller than the window then ends topLimit units above
    // the bottom of the stage.
    static inline double botLimit = 0;
    // Correction added to botLimit.
    static inline double centralDifference = 0;

    // Column y minus pointer y during a drag.
    double diffY() const { return diff_; }

protected:
    void measureLimits() override;
    Limits limits() const override { return {topLimit, botLimit}; }
    double glideTarget(double released) override;
};

}  // namespace game
