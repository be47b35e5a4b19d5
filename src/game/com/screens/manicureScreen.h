#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the nail designer until that activity is built: back leads to the hub.
class manicureScreen : public StandInScreen {
public:
    manicureScreen(ScreenCallback destroySelf, ScreenCallback addVillage, ScreenCallback addManicureAnimScreen)
        : StandInScreen("manicureScreen", "Nail studio", std::move(addVillage), std::move(destroySelf)),
          addManicureAnimScreen(std::move(addManicureAnimScreen)) {}
    // The way to the hand care screen, as its hand-care button does.
    void manicureAnimClicked() { leaveTo(addManicureAnimScreen); }

private:
    ScreenCallback addManicureAnimScreen;
};

}  // namespace game
