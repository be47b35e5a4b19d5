#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the facial cleanup until that activity is built: back leads to the hub.
class cleanupScreen : public StandInScreen {
public:
    cleanupScreen(ScreenCallback addVillage, ScreenCallback destroySelf)
        : StandInScreen("cleanupScreen", "Facial spa", std::move(addVillage), std::move(destroySelf)) {}
    void backClicked() { leave(); }
};

}  // namespace game
