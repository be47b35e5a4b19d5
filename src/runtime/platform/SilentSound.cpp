/*
 * Stands in for a sound device: play hands out rising channel ids that count as playing until
 * stopped, and reports to the trace.
 */
#include "runtime/platform/SilentSound.h"

#include "runtime/core/Trace.h"

namespace rt {

int SilentSound::play(const std::string& name, const std::string&, int repeats, double volume, const std::string&) {
    int id = next_++;
    names_[id] = name;
    live_.insert(id);
    trace("sound", {{"name", name}, {"repeats", repeats}, {"volume", volume}});
    return id;
}

void SilentSound::stop(int channel) {
    auto it = names_.find(channel);
    // Names outlive their channels, so stopping one twice is traced twice.
    if (it == names_.end()) return;
    live_.erase(channel);
    trace("soundStop", {{"name", it->second}});
}

void SilentSound::stopAll() {
    live_.clear();
    trace("soundStop");
}

void SilentSound::busVolume(const std::string& bus, double volume) {
    trace("volume", {{"player", bus}, {"value", volume}});
}

}  // namespace rt
