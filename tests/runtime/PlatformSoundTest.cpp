/*
 * Plays small generated WAV files through the mixer and checks what the ids, the channels and the
 * captured trace say about them. The fixture selects SDL's dummy driver and writes the files
 * before the test body runs, and most bodies then open a mixer with just the channels they need.
 * Sounds are followed by the id that play returned, because a channel is reused once its sound
 * ends. The last test names an unknown driver to reach the silent fallback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "TempDir.h"
#include "TraceCapture.h"
#include "runtime/platform/MixerSound.h"
#include "runtime/platform/SilentSound.h"

namespace {

using test::TempDir;

// A mono 16-bit WAV file with a quiet tone of the given length.
void writeTone(const std::filesystem::path& file, int milliseconds) {
    const std::uint32_t rate = 22050;
    // The product is unsigned 32-bit, enough for about 194 seconds; 40 ms gives 22050 * 40 / 1000
    // = 882 samples.
    const std::uint32_t samples = rate * milliseconds / 1000;
    std::string bytes;
    // Low byte first, as WAV requires: 22050 is 0x5622 and goes out as 22 56 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    };
    bytes += "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header and
    // two per sample, so 882 samples give 1800.
    u32(36 + samples * 2);
    bytes += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    bytes += "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(800 * std::sin(i * 0.05))));
    test::writeFile(file, bytes);
}

// The mixer on SDL's dummy audio driver: real channels and timing, no sound card.
class PlatformSound : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeTone(dir_ / "long.wav", 5000);
        writeTone(dir_ / "short.wav", 40);
    }
    // May return null: ADD_FAILURE records the failure but does not end the test, so each caller
    // has to check and return.
    std::unique_ptr<rt::MixerSound> open(int channels) {
        auto sound = rt::MixerSound::open(channels);
        if (!sound) ADD_FAILURE() << "the dummy audio driver did not open";
        return sound;
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    // Polls for about 500 * 10 ms = 5 seconds at most, then asks once more, so a sound that hangs
    // fails the test instead of blocking it.
    static bool waitUntilSilent(rt::SoundService& sound, int id) {
        for (int i = 0; i < 500 && sound.playing(id); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !sound.playing(id);
    }

    TempDir dir_;
    test::TraceCapture trace_;
};

TEST_F(PlatformSound, AnIdLosesItsMixerChannelToTheNextSound) {
    auto sound = open(1);
    if (!sound) return;
    int first = sound->play("one", path("long.wav"), rt::SoundService::Endless, 0.5, "fx");
    ASSERT_GT(first, 0);
    EXPECT_TRUE(sound->playing(first));
    // The only channel is taken.
    EXPECT_EQ(sound->play("two", path("long.wav"), 1, 1.0, "fx"), -1);

    sound->stop(first);
    EXPECT_FALSE(sound->playing(first));
    int second = sound->play("two", path("long.wav"), 1, 1.0, "fx");
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(sound->mixerChannel(second), 0);
    EXPECT_EQ(sound->mixerChannel(first), -1);

    // The old id no longer reaches the channel it used to have.
    sound->stop(first);
    sound->setChannelVolume(first, 0.0);
    EXPECT_TRUE(sound->playing(second));
    EXPECT_FALSE(sound->playing(first));

    sound->stopAll();
    EXPECT_FALSE(sound->playing(second));

    auto started = trace_.of("sound");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(
        started[0],
        (nlohmann::json{{"kind", "sound"}, {"name", "one"}, {"repeats", rt::SoundService::Endless}, {"volume", 0.5}}));
    auto stops = trace_.of("soundStop");
    // One line is from the first stop and one from stopAll, which names no sound; stopping the
    // stale id added none.
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]["name"], "one");
    EXPECT_FALSE(stops[1].contains("name"));
}

TEST_F(PlatformSound, ASoundThatEndsFreesItsChannelButEndlessOnesGoOn) {
    auto sound = open(2);
    if (!sound) return;
    int once = sound->play("blip", path("short.wav"), 1, 1.0, "fx");
    int twice = sound->play("blip", path("short.wav"), 2, 1.0, "fx");
    int endless = sound->play("loop", path("short.wav"), rt::SoundService::Endless, 1.0, "music");
    EXPECT_EQ(endless, -1);  // both channels are busy
    ASSERT_TRUE(waitUntilSilent(*sound, once));
    ASSERT_TRUE(waitUntilSilent(*sound, twice));

    endless = sound->play("loop", path("short.wav"), rt::SoundService::Endless, 1.0, "music");
    ASSERT_GT(endless, 0);
    // More than seven lengths of the 40 ms tone, so a sound that did not repeat would have ended
    // by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(sound->playing(endless));
    EXPECT_FALSE(sound->playing(once));
}

TEST_F(PlatformSound, AFileThatDoesNotLoadPlaysNothing) {
    auto sound = open(4);
    if (!sound) return;
    test::writeFile(dir_ / "broken.wav", "RIFF not really");
    EXPECT_EQ(sound->play("missing", path("missing.wav"), 1, 1.0, "fx"), -1);
    EXPECT_EQ(sound->play("broken", path("broken.wav"), 1, 1.0, "fx"), -1);
    EXPECT_TRUE(trace_.of("sound").empty());
    sound->busVolume("music", 0.25);
    EXPECT_EQ(trace_.of("volume").at(0), (nlohmann::json{{"kind", "volume"}, {"player", "music"}, {"value", 0.25}}));
}

TEST_F(PlatformSound, WithoutAnAudioDeviceTheSilentPlayerStandsIn) {
    // Has to replace the value from SetUp before openSound starts the audio; the next SetUp puts
    // the dummy driver back.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto sound = rt::openSound();
    ASSERT_TRUE(dynamic_cast<rt::SilentSound*>(sound.get()));
    int id = sound->play("blip", path("short.wav"), 3, 0.8, "fx");
    EXPECT_TRUE(sound->playing(id));
    EXPECT_EQ(trace_.of("sound").size(), 1u);
}

}  // namespace
