#include "com/data/Repository.h"

#include <algorithm>
#include <cmath>

namespace game {

double Repository::horizontalOffset() { return std::fabs(STAGE_WIDTH - wr) / 2; }
double Repository::verticalOffset() { return std::fabs(STAGE_HEIGHT - hr) / 2; }

void Repository::measureScreen(double screenWidth, double screenHeight) {
    ration = std::min(screenWidth / STAGE_WIDTH, screenHeight / STAGE_HEIGHT);
    wr = screenWidth / ration;
    hr = screenHeight / ration;
}

void Repository::resetToDefaults() {
    GAME_ID.clear();
    STAGE_REF = nullptr;
    STAGE_WIDTH = 720;
    STAGE_HEIGHT = 1280;
    ration = 1;
    wr = 720;
    hr = 1280;
    GAME_STATE = "intro";
    persSelected = 1;
    FX_VOLUME = 0.5;
    MUSIC_VOLUME = 1;
    menuOpened = false;
    firstSetup = true;
    tutorialAvailable = true;
    resetWardrobe();
}

}  // namespace game
