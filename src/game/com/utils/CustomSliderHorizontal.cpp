#include "com/utils/CustomSliderHorizontal.h"

#include <cmath>

#include "com/data/Repository.h"

namespace game {

// Both limit tests run in turn and the second, the right limit's, wins: a strip
// narrower than the stage goes to its right limit from anywhere between the two.
CustomSliderHorizontal::CustomSliderHorizontal() : CustomSlider("x", 150, Overlap::EndWins) {}

void CustomSliderHorizontal::measureLimits() {
    rightLimit = Repository::STAGE_WIDTH - width() - leftLimit + centralDifference;
}

double CustomSliderHorizontal::glideTarget(double released) {
    // Magnitudes are compared, not signed positions: left of its start (x <= 0) the
    // strip glides on the way it moved since the last sample. Right of its start the
    // glide would run backwards, but there the spring back always replaces it.
    if (std::abs(initX) > std::abs(finalX)) {
        swipeVelocity = std::abs(initX - finalX);
        return released + swipeVelocity * speedModifier;
    }
    swipeVelocity = std::abs(finalX - initX);
    return released - swipeVelocity * speedModifier;
}

}  // namespace game
