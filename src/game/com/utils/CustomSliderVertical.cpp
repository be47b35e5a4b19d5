#include "com/utils/CustomSliderVertical.h"

#include "com/data/Repository.h"

namespace game {

CustomSliderVertical::CustomSliderVertical() : CustomSlider("y", 130) {}

void CustomSliderVertical::measureLimits() {
    botLimit = Repository::STAGE_HEIGHT - height() - topLimit + centralDifference;
}

double CustomSliderVertical::glideTarget(double released) {
    // On in the direction of the last movement, by half as much again as was covered
    // since the last sample.
    swipeVelocity = finalX - initX;
    return released + speedModifier * swipeVelocity;
}

std::optional<double> CustomSliderVertical::limitFor(double y) const {
    // The top wins: a column shorter than the window rests at the top when let go
    // below it, at the bottom limit otherwise.
    if (y > topLimit) return topLimit;
    if (y < botLimit) return botLimit;
    return std::nullopt;
}

}  // namespace game
