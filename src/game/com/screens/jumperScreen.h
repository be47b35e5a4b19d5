#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the jumper until that activity is built: back leads to the hub.
class jumperScreen : public StandInScreen {
public:
    explicit jumperScreen(ScreenRoutes routes) : StandInScreen(state::JumperIntro, "Cloud jumper", std::move(routes)) {}
    void quitGameEvent() { leave(); }
};

}  // namespace game
