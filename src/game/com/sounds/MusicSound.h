#pragma once
#include "com/sounds/SoundPlayer.h"

namespace game {

// The music player: it follows the sound toggles, though the music itself plays
// through the effects player.
struct MusicSound : StaticSoundPlayer<MusicSound> {
    static SoundPlayer& player();
};

}  // namespace game
