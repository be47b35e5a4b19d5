#pragma once
#include <map>
#include <set>
#include <string>

#include "runtime/platform/Services.h"

namespace rt {

// Plays nothing, but keeps the channel bookkeeping and reports every sound to the trace,
// so a run without an audio device still shows what would have been heard.
class SilentSound : public SoundService {
public:
    int play(const std::string& name, const std::string& path, int repeats, double volume,
             const std::string& bus) override;
    void stop(int channel) override;
    void stopAll() override;
    void setChannelVolume(int channel, double volume) override {}
    void busVolume(const std::string& bus, double volume) override;
    bool playing(int channel) const override { return live_.count(channel) != 0; }

private:
    int next_ = 1;
    std::map<int, std::string> names_;
    std::set<int> live_;
};

}  // namespace rt
