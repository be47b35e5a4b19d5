#include "com/utils/CustomSliderVertical.h"

#include "com/data/Repository.h"

namespace game {

// The top is tested first and wins: a column shorter than the window rests at the
// top when let go below it, at its bottom limit otherwise.
CustomSliderVertical::CustomSliderVertical() : CustomSlider("y", 130, Overlap::StartWins) {}

void CustomSliderVertical::measureLimits() {
    botLimit = Repository::STAGE_HEIGHT - height() - topLimit + centralDifference;
}

double CustomSliderVertical::glideTarget(double released) {
    // On in the direction of the last movement, by half as much again as was covered
    // since the last sample.
    swipeVelocity = finalX - initX;
    return released + speedModifier * swipeVelocity;
}

}  // namespace game
