#pragma once
#include "com/screens/StandInScreen.h"

namespace game {

// Stands in for the jumper until that activity is built: back leads to the hub.
class jumperScreen : public StandInScreen {
public:
    jumperScreen(ScreenCallback destroySelf, ScreenCallback addVillage)
        : StandInScreen("jumperIntro", "Cloud jumper", std::move(addVillage), std::move(destroySelf)) {}
    void quitGameEvent() { leave(); }
};

}  // namespace game
