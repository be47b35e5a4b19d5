/*
 * Checks the effects and music players and the cycling voices through the events they leave in a
 * trace. Each test starts from a reset run with five registered sounds, plays or stops some of
 * them, and then counts the recorded starts and stops or reads the last one. The players are
 * reached through static calls, so their state would carry over between tests without that reset.
 */
#include <gtest/gtest.h>

#include "GameEntry.h"

#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "com/sounds/MusicSound.h"
#include "com/sounds/VoiceCycle.h"
#include "support/TestRuntime.h"
#include "support/TraceRecorder.h"

using namespace game;

class SoundPlayers : public ::testing::Test {
protected:
    // Fixture members are built before SetUp runs, so the runtime and the recorder already exist
    // when the sounds are registered.
    void SetUp() override {
        game::resetRun();
        for (const char* name : {"click", "loop", "voice1", "voice2", "voice3"})
            rt::library().addSound(name, std::string(name) + ".ogg");
    }
    test::TestRuntime t;
    test::TraceRecorder trace;
};

TEST_F(SoundPlayers, OneShotsRestartLoopsStartOnce) {
    // With the argument 1 a sound is a one-shot; without it the sound loops and is flagged as
    // playing.
    FxSound::PlaySound("click", 1);
    FxSound::PlaySound("click", 1);
    FxSound::PlaySound("loop");
    FxSound::PlaySound("loop");
    // A looping sound still flagged as playing is not turned into a one-shot either.
    FxSound::PlaySound("loop", 1);
    EXPECT_EQ(trace.count("sound", "click"), 2);
    EXPECT_EQ(trace.count("soundStop", "click"), 1);  // the second cut the first off
    EXPECT_EQ(trace.count("sound", "loop"), 1);
    EXPECT_TRUE(FxSound::player().isFlaggedPlaying("loop"));
}

TEST_F(SoundPlayers, StoppingALoopLetsItStartAgainFromTheBeginning) {
    FxSound::PlaySound("loop");
    FxSound::StopSound("loop");
    EXPECT_FALSE(FxSound::player().isFlaggedPlaying("loop"));
    // Stopping by name cleared the flag, and that is why this call is a real second start.
    FxSound::PlaySound("loop");
    EXPECT_EQ(trace.count("sound", "loop"), 2);
    // A name never played is ignored.
    FxSound::StopSound("never");
    EXPECT_EQ(trace.count("soundStop", "never"), 0);
}

TEST_F(SoundPlayers, StopWithoutANameSilencesEverythingButKeepsTheBookkeeping) {
    FxSound::PlaySound("loop");
    MusicSound::StopSound();
    EXPECT_EQ(trace.count("soundStop", ""), 1);
    // The stop went through the music player and gave no name, yet the effects player still flags
    // its loop as playing.
    EXPECT_TRUE(FxSound::player().isFlaggedPlaying("loop"));
}

TEST_F(SoundPlayers, AMissingSoundFailsAndStoresNothing) {
    EXPECT_THROW(FxSound::PlaySound("nothing", 1), SoundNotFound);
    EXPECT_EQ(trace.count("sound", "nothing"), 0);
}

TEST_F(SoundPlayers, VolumeOutsideTheRangeFallsBackToHalf) {
    FxSound::PlaySound("loop");
    try {
        FxSound::SetVolume(1.5);
        FAIL() << "expected a range error";
    } catch (const VolumeOutOfRange& e) {
        EXPECT_STREQ(e.what(), "Volume Value Should be Between 0 and 1 : Volume set to 0.5");
    }
    // The error does not leave the old volume in place: the player already holds 0.5 when the
    // exception arrives.
    EXPECT_DOUBLE_EQ(FxSound::player().volume(), 0.5);
    EXPECT_THROW(MusicSound::SetVolume(-0.1), VolumeOutOfRange);
    EXPECT_DOUBLE_EQ(MusicSound::player().volume(), 0.5);
}

TEST_F(SoundPlayers, TheFirstUseTakesTheGlobalVolumeAndSetVolumeIsReported) {
    // This has to come before the first PlaySound, because the player picks up the global volume
    // at its first use.
    Repository::FX_VOLUME = 0.25;
    FxSound::PlaySound("click", 1);
    // The fallback of -1 is no valid volume, so a missing field cannot pass for a real one, least
    // of all for the 0 expected below.
    EXPECT_EQ(trace.last("sound").value("volume", -1.0), 0.25);
    FxSound::SetVolume(0);
    EXPECT_EQ(trace.last("volume").value("player", ""), "fx");
    EXPECT_EQ(trace.last("volume").value("value", -1.0), 0.0);
    FxSound::PlaySound("click", 1);
    EXPECT_EQ(trace.last("sound").value("volume", -1.0), 0.0);
}

TEST_F(SoundPlayers, AVoiceFamilyCyclesThroughWhatTheAssetsHold) {
    VoiceCycle voices("voice");
    std::vector<std::string> heard;
    // Six calls over three registered voices make two full rounds, which shows the wrap from
    // voice3 back to voice1.
    for (int i = 0; i < 6; ++i) voices.playNext();
    for (const auto& line : trace.all("sound")) heard.push_back(line.value("name", ""));
    EXPECT_EQ(heard, (std::vector<std::string>{"voice1", "voice2", "voice3", "voice1", "voice2", "voice3"}));
}
