/*
 * Each player is built on first use, and its volume is read from Repository later, when
 * SoundPlayer asks.
 */
#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"

namespace game {

SoundPlayer& FxSound::player() {
    static SoundPlayer p("fx", [] { return Repository::FX_VOLUME; });
    return p;
}

SoundPlayer& MusicSound::player() {
    static SoundPlayer p("music", [] { return Repository::MUSIC_VOLUME; });
    return p;
}

}  // namespace game
