#pragma once
#include <string>

#include "com/sounds/SoundPlayer.h"

namespace game {

// The music player: it follows the sound toggles, though the music itself plays
// through the effects player.
struct MusicSound {
    static void PlaySound(const std::string& soundName, double nrOfRepeats = SoundPlayer::DefaultRepeats) {
        player().PlaySound(soundName, nrOfRepeats);
    }
    static void StopSound(const std::string& soundName = {}) { player().StopSound(soundName); }
    static void SetVolume(double value) { player().SetVolume(value); }
    static SoundPlayer& player();
};

}  // namespace game
