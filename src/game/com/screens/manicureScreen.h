#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the nail designer until that activity is built: back leads to the hub.
class manicureScreen : public StandInScreen {
public:
    explicit manicureScreen(ScreenRoutes routes)
        : StandInScreen(state::ManicureScreen, "Nail studio", std::move(routes)) {}
    // The way to the hand care screen, as its hand-care button does.
    void manicureAnimClicked() { leaveTo(ScreenId::ManicureAnim); }
};

}  // namespace game
