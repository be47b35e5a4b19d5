#include "runtime/platform/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/core/Trace.h"
#include "runtime/platform/SilentSound.h"

namespace rt {

namespace {

// ALSA reports every card it cannot find on stderr, line after line, on a machine
// without sound; the player only needs to know that the game is silent. Its library
// is reached at run time, the way SDL reaches it, so that it stays optional.
void noAlsaNoise(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(noAlsaNoise);
    // Kept loaded: the handler must outlive every use of the library.
}

int mixerVolume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerSound> MixerSound::open(int channels) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerSound>(new MixerSound(std::max(1, channels)));
}

MixerSound::MixerSound(int channels) : owners_(static_cast<std::size_t>(Mix_AllocateChannels(channels)), 0) {}

MixerSound::~MixerSound() {
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    // A file that fails to load is not retried every time the game asks for it.
    chunks_[path] = c;
    return c;
}

int MixerSound::freeMixerChannel() const {
    for (std::size_t i = 0; i < owners_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    return -1;
}

int MixerSound::play(const std::string& name, const std::string& path, int repeats, double volume, const std::string&) {
    Mix_Chunk* c = chunk(path);
    if (!c) return -1;
    // Only this thread starts sounds, so a channel found idle stays idle until we use it;
    // setting its volume first means no sample is heard at a stale volume.
    int ch = freeMixerChannel();
    if (ch < 0) return -1;
    Mix_Volume(ch, mixerVolume(volume));
    int loops = repeats == Endless ? -1 : std::max(1, repeats) - 1;
    if (Mix_PlayChannel(ch, c, loops) < 0) return -1;

    if (int previous = owners_[static_cast<std::size_t>(ch)]) voices_.erase(previous);
    int id = next_++;
    owners_[static_cast<std::size_t>(ch)] = id;
    voices_[id] = {ch, name};
    trace("sound", {{"name", name}, {"repeats", repeats}, {"volume", volume}});
    return id;
}

int MixerSound::mixerChannel(int id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? -1 : it->second.mixerChannel;
}

void MixerSound::stop(int id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.mixerChannel);
    trace("soundStop", {{"name", it->second.name}});
}

void MixerSound::stopAll() {
    Mix_HaltChannel(-1);
    trace("soundStop");
}

void MixerSound::setChannelVolume(int id, double volume) {
    int ch = mixerChannel(id);
    if (ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

void MixerSound::busVolume(const std::string& bus, double volume) {
    trace("volume", {{"player", bus}, {"value", volume}});
}

bool MixerSound::playing(int id) const {
    int ch = mixerChannel(id);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

std::unique_ptr<SoundService> openSound(int channels) {
    if (auto mixer = MixerSound::open(channels)) return mixer;
    std::fputs("no sound device: playing silently\n", stderr);
    return std::make_unique<SilentSound>();
}

}  // namespace rt
