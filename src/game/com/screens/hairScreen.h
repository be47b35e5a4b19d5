#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the hair care until that activity is built: back leads to the hub.
class hairScreen : public StandInScreen {
public:
    hairScreen(ScreenCallback addVillage, ScreenCallback destroySelf)
        : StandInScreen("hairScreen", "Hair salon", std::move(addVillage), std::move(destroySelf)) {}
    void backClicked() { leave(); }
};

}  // namespace game
