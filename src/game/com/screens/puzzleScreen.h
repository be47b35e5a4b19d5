#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the picture puzzle until that activity is built: back leads to the hub.
class puzzleScreen : public StandInScreen {
public:
    puzzleScreen(ScreenCallback destroySelf, ScreenCallback addVillage)
        : StandInScreen("puzzleScreen", "Picture puzzle", std::move(addVillage), std::move(destroySelf)) {}
    void backClicked() { leave(); }
    // There is no introduction picture yet, so nothing to close.
    void closeFirstImage() {}
};

}  // namespace game
