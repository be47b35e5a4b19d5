#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/Services.h"

struct Mix_Chunk;

namespace rt {

// Sound through the audio device. Channel ids handed out are never reused, while the
// mixer's own channels are: an id keeps its mixer channel only until another sound is
// started there, after which it reports not playing and stopping it touches nothing.
// Each file is loaded once and kept.
class MixerSound : public SoundService {
public:
    // Opens the audio device with `channels` mixer channels; null when there is none.
    static std::unique_ptr<MixerSound> open(int channels = 32);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    int play(const std::string& name, const std::string& path, int repeats, double volume,
             const std::string& bus) override;
    void stop(int channel) override;
    void stopAll() override;
    void setChannelVolume(int channel, double volume) override;
    void busVolume(const std::string& bus, double volume) override;
    bool playing(int channel) const override;

    // The mixer channel an id plays on, or -1 once it has lost it.
    int mixerChannel(int id) const;

private:
    explicit MixerSound(int channels);
    Mix_Chunk* chunk(const std::string& path);
    int freeMixerChannel() const;

    struct Voice {
        int mixerChannel;
        std::string name;
    };
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Voice> voices_;  // by id
    std::vector<int> owners_;      // the id on each mixer channel, 0 for none
    int next_ = 1;
};

// The device when it opens, else the silent recording player: a machine without a
// sound card still runs, and its trace still shows what would have played.
std::unique_ptr<SoundService> openSound(int channels = 32);

}  // namespace rt
