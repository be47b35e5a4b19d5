#include "com/screens/dressupScreen.h"

#include "com/data/GameStates.h"
#include "com/data/Repository.h"

namespace game {

dressupScreen::dressupScreen(ScreenRoutes routes)
    : StandInScreen({}, Repository::GAME_STATE == state::MakeupScreen ? "Make-up table" : "Wardrobe",
                    std::move(routes)) {}

}  // namespace game
