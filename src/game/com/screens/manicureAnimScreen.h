#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the hand care until that activity is built: back leads to the hub.
class manicureAnimScreen : public StandInScreen {
public:
    manicureAnimScreen(ScreenCallback addVillage, ScreenCallback destroySelf, ScreenCallback addManicureScreen)
        : StandInScreen("manicureAnimScreen", "Hand care", std::move(addVillage), std::move(destroySelf)),
          addManicureScreen(std::move(addManicureScreen)) {}
    void backClicked() { leave(); }

private:
    ScreenCallback addManicureScreen;
};

}  // namespace game
