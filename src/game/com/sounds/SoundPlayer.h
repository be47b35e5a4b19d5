#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace game {

// The library holds no sound of that name.
class SoundNotFound : public std::runtime_error {
public:
    explicit SoundNotFound(const std::string& name) : std::runtime_error("no sound named " + name) {}
};

// The volume asked for lies outside 0 to 1.
class VolumeOutOfRange : public std::range_error {
public:
    VolumeOutOfRange() : std::range_error("Volume Value Should be Between 0 and 1 : Volume set to 0.5") {}
};

// One of the game's two players: it loads each named sound on first use, tracks one
// channel per name, and keeps looping sounds from starting twice.
class SoundPlayer {
public:
    static constexpr double DefaultRepeats = 2147483647;

    struct Channel {
        int id = -1;  // -1: the idle placeholder
    };
    // A channel, or one of the two bookkeeping entries of a looping sound:
    // NAME + "NrOfRepeats" (a number) and NAME + "_IsPlaying" (a flag).
    using ChannelEntry = std::variant<Channel, double, bool>;

    SoundPlayer(std::string bus, double (*initialVolume)()) : bus_(std::move(bus)), initialVolume_(initialVolume) {}

    void PlaySound(const std::string& soundName, double nrOfRepeats = DefaultRepeats);
    void StopSound(const std::string& soundName);
    void SetVolume(double value);

    double volume() const { return volume_.value_or(initialVolume_()); }
    const std::map<std::string, ChannelEntry>& channels() const { return Channels; }
    bool isFlaggedPlaying(const std::string& soundName) const;
    void reset();

private:
    void ensureCreated();
    std::string bus_;
    double (*initialVolume_)();
    std::optional<double> volume_;
    bool created_ = false;
    std::optional<double> volumeTransform_;     // the setting all channels share
    std::map<std::string, std::string> Sounds;  // name -> asset path
    std::map<std::string, ChannelEntry> Channels;
};

// The static face of a player, as the game calls it: `Player::PlaySound(...)`.
template <class Player>
struct StaticSoundPlayer {
    static void PlaySound(const std::string& soundName, double nrOfRepeats = SoundPlayer::DefaultRepeats) {
        Player::player().PlaySound(soundName, nrOfRepeats);
    }
    // Without a name, every sound of the game stops.
    static void StopSound(const std::string& soundName = {}) { Player::player().StopSound(soundName); }
    static void SetVolume(double value) { Player::player().SetVolume(value); }
};

}  // namespace game
