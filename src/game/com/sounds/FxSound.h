#pragma once
#include "com/sounds/SoundPlayer.h"

namespace game {

// The effects player; the background music plays through it too.
struct FxSound : StaticSoundPlayer<FxSound> {
    static SoundPlayer& player();
};

}  // namespace game
