#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the character select until that activity is built: back leads to the hub.
class playerSelectScreen : public StandInScreen {
public:
    playerSelectScreen(ScreenCallback addVillage, ScreenCallback destroySelf)
        : StandInScreen("playerSelectScreen", "Choose your fairy", std::move(addVillage), std::move(destroySelf)) {}
    // Back to the hub without a new choice.
    void destroyPlayerSelectScreen() { leave(); }
};

}  // namespace game
