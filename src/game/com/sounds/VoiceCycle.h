#pragma once
#include <string>

#include "com/sounds/FxSound.h"

namespace game {

// A numbered family of voice lines ("genericsound1", "genericsound2", …) played in
// turn; after the last one the assets hold, it starts again at 1.
class VoiceCycle {
public:
    explicit VoiceCycle(std::string family) : family_(std::move(family)) {}
    void playNext() {
        try {
            FxSound::PlaySound(family_ + std::to_string(next_), 1);
        } catch (const SoundNotFound&) {
            next_ = 1;
            try {
                FxSound::PlaySound(family_ + "1", 1);
            } catch (const SoundNotFound&) {
                // A family without any voice plays nothing.
            }
        }
        ++next_;
    }
    int next() const { return next_; }

private:
    std::string family_;
    int next_ = 1;
};

}  // namespace game
