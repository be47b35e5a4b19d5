#pragma once

namespace rt {
class Library;
}

namespace game {

// Links the symbols of the shared effects (the sparkle burst) to their classes.
void registerEffectClasses(rt::Library& library);

}  // namespace game
