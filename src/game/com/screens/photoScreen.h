#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the photo studio until that activity is built: back leads to the hub.
class photoScreen : public StandInScreen {
public:
    photoScreen(ScreenCallback addVillage, ScreenCallback destroySelf)
        : StandInScreen("photoScreen", "Photo studio", std::move(addVillage), std::move(destroySelf),
                        Order::DestroyFirst) {}
    void backClicked() { leave(); }
    // There is no tutorial overlay yet, so nothing to close.
    void closeTutorial() {}
};

}  // namespace game
