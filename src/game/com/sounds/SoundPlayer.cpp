/*
 * Plays, stops and sets the volume of sounds by name, over the runtime's sound service. PlaySound
 * finds the asset path once, then keeps the channel id under the sound's name; StopSound and
 * SetVolume reach the running sound through that id. Channels also holds the loop entries under
 * suffixed names, so code walking the map must check which kind it has.
 */
#include "com/sounds/SoundPlayer.h"

#include <climits>

#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"

namespace game {

namespace {
const std::string Repeats = "NrOfRepeats";
const std::string Playing = "_IsPlaying";

// The default count, 2147483647, reaches INT_MAX and becomes Endless; 0 or less plays once, and
// 2.7 is cut to 2.
int repeatCount(double n) {
    if (n >= static_cast<double>(INT_MAX)) return rt::SoundService::Endless;
    return n < 1 ? 1 : static_cast<int>(n);
}
}  // namespace

void SoundPlayer::ensureCreated() {
    if (created_) return;
    created_ = true;
    // A volume set before the first play wins over the initial one.
    if (!volume_) volume_ = initialVolume_();
    volumeTransform_ = *volume_;
}

bool SoundPlayer::isFlaggedPlaying(const std::string& soundName) const {
    auto it = Channels.find(soundName + Playing);
    return it != Channels.end() && std::holds_alternative<bool>(it->second) && std::get<bool>(it->second);
}

void SoundPlayer::PlaySound(const std::string& soundName, double nrOfRepeats) {
    ensureCreated();
    auto& sound = *rt::services().sound;
    if (!Channels.count(soundName)) Channels[soundName] = Channel{};
    volumeTransform_ = *volume_;
    auto& channel = std::get<Channel>(Channels[soundName]);
    if (channel.id >= 0) sound.setChannelVolume(channel.id, *volumeTransform_);

    if (!Sounds.count(soundName)) {
        const std::string* path = rt::library().soundPath(soundName);
        if (!path) throw SoundNotFound(soundName);
        Sounds[soundName] = *path;
    }
    // A count of 1 sets no flag, so playing such a sound again stops its old channel and starts
    // afresh, while a flagged loop runs on untouched.
    if (!isFlaggedPlaying(soundName)) {
        rt::debugLine("Play : " + soundName);
        if (channel.id >= 0) sound.stop(channel.id);
        channel.id = sound.play(soundName, Sounds[soundName], repeatCount(nrOfRepeats), *volumeTransform_, bus_);
    }
    if (nrOfRepeats > 1) {
        Channels[soundName + Repeats] = nrOfRepeats;
        Channels[soundName + Playing] = true;
    }
}

void SoundPlayer::StopSound(const std::string& soundName) {
    if (soundName.empty()) {
        // Everything of the whole program falls silent; the bookkeeping stays.
        rt::services().sound->stopAll();
        return;
    }
    auto it = Channels.find(soundName);
    if (it == Channels.end()) return;
    if (auto* channel = std::get_if<Channel>(&it->second); channel && channel->id >= 0)
        rt::services().sound->stop(channel->id);
    auto repeats = Channels.find(soundName + Repeats);
    if (repeats != Channels.end() && std::get<double>(repeats->second) > 1) {
        repeats->second = 0.0;
        // With the flag down, the next PlaySound starts the loop again.
        Channels[soundName + Playing] = false;
    }
}

void SoundPlayer::SetVolume(double value) {
    bool outOfRange = value > 1 || value < 0;
    if (outOfRange) value = 0.5;
    volume_ = value;
    if (volumeTransform_) volumeTransform_ = value;
    auto& sound = *rt::services().sound;
    if (volumeTransform_)
        for (const auto& [name, entry] : Channels)
            if (auto* channel = std::get_if<Channel>(&entry); channel && channel->id >= 0)
                sound.setChannelVolume(channel->id, *volumeTransform_);
    sound.busVolume(bus_, value);
    // Thrown last: after SetVolume(1.5) the channels and the bus already stand at 0.5 when the
    // caller catches this.
    if (outOfRange) throw VolumeOutOfRange();
}

// The next PlaySound takes the initial volume anew and looks up its path again.
void SoundPlayer::reset() {
    volume_.reset();
    created_ = false;
    volumeTransform_.reset();
    Sounds.clear();
    Channels.clear();
}

}  // namespace game
