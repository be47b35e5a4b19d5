#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the wardrobe until that activity is built: back leads to the hub.
class dressupScreen : public StandInScreen {
public:
    // The hub has set the mode ("dressupScreen" or "makeupScreen") before this is made.
    explicit dressupScreen(ScreenRoutes routes);
    void backClicked() { leave(); }
};

}  // namespace game
