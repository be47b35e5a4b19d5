#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the hair care until that activity is built: back leads to the hub.
class hairScreen : public StandInScreen {
public:
    explicit hairScreen(ScreenRoutes routes) : StandInScreen(state::HairScreen, "Hair salon", std::move(routes)) {}
    void backClicked() { leave(); }
};

}  // namespace game
