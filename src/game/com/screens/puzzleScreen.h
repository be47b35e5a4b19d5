#pragma once
#include "com/data/GameStates.h"
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the picture puzzle until that activity is built: back leads to the hub.
class puzzleScreen : public StandInScreen {
public:
    explicit puzzleScreen(ScreenRoutes routes)
        : StandInScreen(state::PuzzleScreen, "Picture puzzle", std::move(routes)) {}
    void backClicked() { leave(); }
    // There is no introduction picture yet, so nothing to close.
    void closeFirstImage() {}
};

}  // namespace game
