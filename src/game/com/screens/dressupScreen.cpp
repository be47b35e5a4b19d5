#include "com/screens/dressupScreen.h"

#include "com/data/Repository.h"

namespace game {

dressupScreen::dressupScreen(ScreenCallback destroySelf, ScreenCallback addVillage)
    : StandInScreen("", Repository::GAME_STATE == "makeupScreen" ? "Make-up table" : "Wardrobe", std::move(addVillage),
                    std::move(destroySelf)) {}

}  // namespace game
