/*
 * Fits the stage to the device screen and derives the margins left over.
 */
#include "com/data/Repository.h"

#include <algorithm>
#include <cmath>

namespace game {

double Repository::horizontalOffset() { return std::fabs(STAGE_WIDTH - wr) / 2; }
double Repository::verticalOffset() { return std::fabs(STAGE_HEIGHT - hr) / 2; }

void Repository::measureScreen(double screenWidth, double screenHeight) {
    // The smaller ratio fits both sides: 1080 by 2400 gives 1.5, wr 720, hr 1600.
    ration = std::min(screenWidth / STAGE_WIDTH, screenHeight / STAGE_HEIGHT);
    wr = screenWidth / ration;
    hr = screenHeight / ration;
}

}  // namespace game
