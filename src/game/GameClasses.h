#pragma once

namespace rt {
class Library;
}

namespace game {

// Links the artwork's symbols to the game's classes (button behaviour, the menu bar,
// the transition), before any of them is created.
void registerGameClasses(rt::Library& library);

}  // namespace game
