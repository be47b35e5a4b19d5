// The sound files themselves, as the game ships them: every name the game plays is
// there, numbered families have no gaps, nothing clips, every one-shot starts and ends
// in silence, the loops join without a click, voice lines stay under 2 s and all of
// them sound about equally loud. A sound remade by the script is held to the same.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>

#include "SoundMeasures.h"

namespace {

namespace fs = std::filesystem;
using sounds::Decoded;

const fs::path kFolder = GG_SOUNDS_DIR;

enum class Kind { Effect, Voice, Loop, Music };

// The fixed names of the game's sound table, with what each must be.
const std::map<std::string, Kind> kFixed{
    {"gameSoundMp3", Kind::Music}, {"cremaMp3", Kind::Loop},       {"dusMp3", Kind::Loop},
    {"buttonSound", Kind::Effect}, {"casutaMp3", Kind::Effect},    {"saveSound", Kind::Effect},
    {"clingMp3", Kind::Effect},    {"stickerSound", Kind::Effect}, {"gunoiSound", Kind::Effect},
    {"jump", Kind::Effect},        {"heart", Kind::Effect},        {"subcategorySound", Kind::Effect},
    {"cosMp3", Kind::Effect},      {"shadowCosMp3", Kind::Effect},
};
// The wardrobe draws its chime from 1 to 18.
constexpr int kChimes = 18;
const char* const kChimeFamilies[] = {"elemselectdressup", "elemselectmakeup"};
// The voice cycles play 1, 2, 3… up to the first missing number.
const char* const kVoiceFamilies[] = {"genericsound", "voicemask", "facial"};

int numberAfter(const std::string& name, const std::string& family) {
    if (name.size() <= family.size() || name.compare(0, family.size(), family) != 0) return 0;
    std::string tail = name.substr(family.size());
    if (tail.find_first_not_of("0123456789") != std::string::npos || tail[0] == '0') return 0;
    return std::stoi(tail);
}

struct Sound {
    std::string name;
    Kind kind;
    Decoded audio;
};

// Every .ogg of the folder the game plays, decoded once for all the checks.
const std::vector<Sound>& shipped() {
    static const std::vector<Sound> all = [] {
        std::vector<Sound> out;
        for (const auto& entry : fs::directory_iterator(kFolder)) {
            if (entry.path().extension() != ".ogg") continue;
            std::string name = entry.path().stem().string();
            std::optional<Kind> kind;
            if (auto it = kFixed.find(name); it != kFixed.end()) kind = it->second;
            for (const char* f : kChimeFamilies)
                if (int n = numberAfter(name, f); n >= 1 && n <= kChimes) kind = Kind::Effect;
            for (const char* f : kVoiceFamilies)
                if (numberAfter(name, f) >= 1) kind = Kind::Voice;
            auto audio = sounds::decodeOgg(entry.path().string());
            EXPECT_TRUE(audio.has_value()) << name << " does not decode";
            EXPECT_TRUE(kind.has_value()) << name << " is a sound the game never plays";
            if (audio && kind) out.push_back({name, *kind, std::move(*audio)});
        }
        return out;
    }();
    return all;
}

bool exists(const std::string& name) { return fs::exists(kFolder / (name + ".ogg")); }

TEST(SoundFiles, EveryNameTheGamePlaysIsThere) {
    for (const auto& [name, kind] : kFixed) EXPECT_TRUE(exists(name)) << name;
    for (const char* family : kChimeFamilies)
        for (int n = 1; n <= kChimes; ++n) EXPECT_TRUE(exists(family + std::to_string(n))) << family << n;
    for (const char* family : kVoiceFamilies) EXPECT_TRUE(exists(family + std::string("1"))) << family << 1;
}

TEST(SoundFiles, VoiceFamiliesHaveNoGaps) {
    // A line numbered past a gap would never be heard: the cycle starts again at 1.
    for (const char* family : kVoiceFamilies) {
        std::set<int> numbers;
        for (const auto& s : shipped())
            if (int n = numberAfter(s.name, family)) numbers.insert(n);
        ASSERT_FALSE(numbers.empty()) << family;
        EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size())) << family << " has a gap";
    }
}

TEST(SoundFiles, NothingClipsAndOneShotsStartAndEndInSilence) {
    ASSERT_FALSE(shipped().empty());
    for (const auto& s : shipped()) {
        SCOPED_TRACE(s.name);
        double peak = sounds::peak(s.audio);
        EXPECT_LT(sounds::toDb(peak), -0.5) << "no room left below full scale";
        if (s.kind == Kind::Loop || s.kind == Kind::Music) continue;
        for (const auto& ch : s.audio.samples) EXPECT_LT(std::fabs(ch.front()), 0.02) << "clicks as it starts";
        std::size_t frames = s.audio.frames(), tail = std::size_t(0.01 * s.audio.rate);
        double end = sounds::rms(s.audio, frames > tail ? frames - tail : 0, frames);
        EXPECT_LT(sounds::toDb(end) - sounds::toDb(peak), -40) << "is cut off instead of fading out";
    }
}

TEST(SoundFiles, LengthsFitWhatTheyAccompany) {
    for (const auto& s : shipped()) {
        SCOPED_TRACE(s.name);
        double seconds = s.audio.seconds();
        switch (s.kind) {
            case Kind::Effect:
                EXPECT_GE(seconds, 0.1);
                EXPECT_LE(seconds, 1.0);
                break;
            case Kind::Voice:
                EXPECT_LT(seconds, 2.0);
                EXPECT_GT(seconds, 0.3);
                break;
            case Kind::Loop:
            case Kind::Music: EXPECT_GE(seconds, 0.5) << "too short to loop without a beat"; break;
        }
    }
}

TEST(SoundFiles, LoopsJoinWithoutAClick) {
    int loops = 0;
    for (const auto& s : shipped()) {
        if (s.kind != Kind::Loop && s.kind != Kind::Music) continue;
        SCOPED_TRACE(s.name);
        ++loops;
        EXPECT_LE(sounds::seamStep(s.audio), 1.0);
        if (s.kind == Kind::Music) continue;  // the music may well swell into its first bar
        // A steady texture is as loud just before the seam as just after it.
        std::size_t frames = s.audio.frames(), near = std::size_t(0.05 * s.audio.rate);
        double before = sounds::rms(s.audio, frames - near, frames), after = sounds::rms(s.audio, 0, near);
        EXPECT_NEAR(sounds::toDb(before), sounds::toDb(after), 3.0);
    }
    EXPECT_EQ(loops, 3);
}

TEST(SoundFiles, AllSoundAboutEquallyLoud) {
    std::vector<std::pair<double, std::string>> levels;
    for (const auto& s : shipped()) levels.emplace_back(sounds::loudness(s.audio), s.name);
    ASSERT_FALSE(levels.empty());
    std::vector<std::pair<double, std::string>> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted[sorted.size() / 2].first;
    for (const auto& [lufs, name] : levels) EXPECT_NEAR(lufs, median, 2.0) << name;
}

// The measures themselves, on sounds made here whose answer is known.
Decoded sine(double hz, double amplitude, double seconds, int rate = 22050) {
    Decoded d;
    d.rate = rate, d.channels = 1;
    d.samples.assign(1, {});
    for (int i = 0; i < int(seconds * rate); ++i)
        d.samples[0].push_back(float(amplitude * std::sin(2 * 3.14159265358979 * hz * i / rate)));
    return d;
}

TEST(SoundMeasures, SeeTheFaultsTheyLookFor) {
    // A full-scale 1 kHz tone in one channel is -3.01 LUFS by the standard's own example.
    EXPECT_NEAR(sounds::loudness(sine(1000, 1.0, 2.0)), -3.01, 0.1);
    EXPECT_NEAR(sounds::loudness(sine(1000, 0.1, 2.0)), -23.01, 0.1);
    // 441 Hz at 22050 Hz: 50 samples a cycle, so 1 s holds whole cycles and 1.01 s does not.
    EXPECT_LE(sounds::seamStep(sine(441, 0.5, 1.0)), 1.0);
    auto cut = sine(441, 0.5, 1.0);
    cut.samples[0].resize(cut.samples[0].size() - 12);  // ends a quarter-cycle early, at the crest
    EXPECT_GT(sounds::seamStep(cut), 1.0);
}

}  // namespace
