#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the hand care until that activity is built: back leads to the hub.
class manicureAnimScreen : public StandInScreen {
public:
    explicit manicureAnimScreen(ScreenRoutes routes)
        : StandInScreen(state::ManicureAnimScreen, "Hand care", std::move(routes)) {}
    void backClicked() { leave(); }
};

}  // namespace game
