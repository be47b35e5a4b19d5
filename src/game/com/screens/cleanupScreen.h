#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the facial cleanup until that activity is built: back leads to the hub.
class cleanupScreen : public StandInScreen {
public:
    explicit cleanupScreen(ScreenRoutes routes)
        : StandInScreen(state::CleanupScreen, "Facial spa", std::move(routes)) {}
    void backClicked() { leave(); }
};

}  // namespace game
