#pragma once
#include <string>

#include "com/sounds/SoundPlayer.h"

namespace game {

// The effects player; the background music plays through it too.
struct FxSound {
    static void PlaySound(const std::string& soundName, double nrOfRepeats = SoundPlayer::DefaultRepeats) {
        player().PlaySound(soundName, nrOfRepeats);
    }
    // Without a name, every sound of the game stops.
    static void StopSound(const std::string& soundName = {}) { player().StopSound(soundName); }
    static void SetVolume(double value) { player().SetVolume(value); }
    static SoundPlayer& player();
};

}  // namespace game
