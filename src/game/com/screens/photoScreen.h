#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the photo studio until that activity is built: back leads to the hub.
class photoScreen : public StandInScreen {
public:
    explicit photoScreen(ScreenRoutes routes)
        : StandInScreen(state::PhotoScreen, "Photo studio", std::move(routes), Order::DestroyFirst) {}
    void backClicked() { leave(); }
    // There is no tutorial overlay yet, so nothing to close.
    void closeTutorial() {}
};

}  // namespace game
