#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the character select until that activity is built: back leads to the hub.
class playerSelectScreen : public StandInScreen {
public:
    explicit playerSelectScreen(ScreenRoutes routes)
        : StandInScreen(state::PlayerSelectScreen, "Choose your fairy", std::move(routes)) {}
    // Back to the hub without a new choice.
    void destroyPlayerSelectScreen() { leave(); }
};

}  // namespace game
