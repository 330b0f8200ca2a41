// Voices on the real mixer, heard through SDL's disk audio driver: what stopping, panning,
// fading, pausing and the volumes do to the mixed output, and which handles still reach a
// voice.
#include "audio/MixerSession.h"
#include "audio/Wait.h"
#include "rig/Files.h"

#include "Impl/SoundMgrImpl.h"

#include <Tamo/SoundMgr.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

using Tamo::Voice;

// A second of a 440 Hz tone at half of full scale.
const std::string TONE = std::string(TAMO_AUDIO_TEST_DATA) + "/tone.wav";
constexpr int TONE_ID = 1;

// About a tenth of a second, and a level that no silence reaches.
constexpr std::size_t WINDOW = 4096;
constexpr int AUDIBLE = 1000;
constexpr int FOR_EVER = -1;

class Voices : public testing::Test {
protected:
    Voices() { EXPECT_TRUE(sounds().loadSound(TONE_ID, TONE.c_str())); }

    Tamo::AudioMgrImpl& session() { return session_.audio(); }
    Tamo::SoundMgrImpl& sounds() { return session_.audio().getSoundMgrImpl(); }
    const audio::DiskOutput& output() const { return session_.output(); }
    // The game's clock, a frame at a time, as the main loop moves it.
    void passMilliseconds(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 16) {
            sounds().passFrame(16);
        }
    }

private:
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
    audio::MixerSession session_{"voices.raw"};
};

TEST_F(Voices, ALoopingVoiceStoppedLeavesSilenceAfterIt)
{
    const Voice voice = sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    ASSERT_NE(voice, Voice::NONE);
    passMilliseconds(3000);
    EXPECT_TRUE(sounds().isVoicePlaying(voice));
    EXPECT_GT(output().peakOfNext(WINDOW), AUDIBLE);
    sounds().stopVoice(voice, 0);
    EXPECT_FALSE(sounds().isVoicePlaying(voice));
    EXPECT_EQ(output().peakOfNext(WINDOW), 0);
}

TEST_F(Voices, APanOfMinusOnePutsTheSoundInTheLeftChannelOnly)
{
    sounds().playVoice(TONE_ID, 1.0f, -1.0f, FOR_EVER);
    const audio::DiskOutput::Sides sides = output().sidesOfNext(WINDOW);
    EXPECT_GT(sides.left, AUDIBLE);
    EXPECT_EQ(sides.right, 0);
}

// Equal power: centred, each side carries 1/√2 of the level; at master volume 0.8 the tone's
// half scale is 0.8 × 16384.
TEST_F(Voices, ACentredVoiceCarriesSeventyOnePercentOnEachSide)
{
    sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    const audio::DiskOutput::Sides sides = output().sidesOfNext(WINDOW);
    EXPECT_NEAR(sides.left, 0.8 * 16384 * 0.7071, 200);
    EXPECT_NEAR(sides.right, sides.left, 200);
}

TEST_F(Voices, AFadeOutFallsOffMonotonicallyToSilence)
{
    const Voice voice = sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    EXPECT_GT(output().peakOfNext(WINDOW), AUDIBLE);
    sounds().stopVoice(voice, 500);
    // The mixer fades by SDL's clock, a step at each of its chunks of 1024 frames (46 ms),
    // while the disk driver may write faster than a device plays: windows of one chunk, for
    // well beyond the fade.
    const std::vector<int> peaks = output().peaksOfNext(40, 2048);
    ASSERT_EQ(peaks.size(), 40u);
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        EXPECT_LE(peaks[i], peaks[i - 1] + 100) << "window " << i;
    }
    EXPECT_EQ(peaks.back(), 0);
    EXPECT_TRUE(sounds().isVoicePlaying(voice));
    passMilliseconds(500);
    EXPECT_FALSE(sounds().isVoicePlaying(voice));
}

// The first voice ends by the game's clock, and the second takes its channel: the first's
// handle must reach nothing.
TEST_F(Voices, AStaleHandleStopsNothing)
{
    const Voice first = sounds().playVoice(TONE_ID, 1.0f, 0.0f, 0);
    passMilliseconds(1100);
    EXPECT_FALSE(sounds().isVoicePlaying(first));
    audio::waitUntil([] { return Mix_Playing(-1) == 0; }, "the tone to end");
    const Voice second = sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    EXPECT_NE(second, first);
    sounds().stopVoice(first, 0);
    sounds().setVoiceVolume(first, 0.0f);
    EXPECT_TRUE(sounds().isVoicePlaying(second));
    EXPECT_GT(output().peakOfNext(WINDOW), AUDIBLE);
}

TEST_F(Voices, WithTwoVoicesAThirdPlayGetsNone)
{
    sounds().setVoiceCount(2);
    const Voice first = sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    const Voice second = sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    const Voice third = sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    EXPECT_NE(first, Voice::NONE);
    EXPECT_NE(second, Voice::NONE);
    EXPECT_EQ(third, Voice::NONE);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // playSound keeps channels of its own.
    sounds().playSound(TONE_ID, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(Voices, PausedSoundsAreSilentKeepTheirTimeAndAreHeardAgainWhenResumed)
{
    const Voice voice = sounds().playVoice(TONE_ID, 1.0f, 0.0f, 0);
    sounds().playSound(TONE_ID, 1.0f);
    // The mixer marks a paused channel with the time, which reads 0 in SDL's first
    // millisecond: no game pauses that early, and the test waits until it is past.
    audio::waitUntil([] { return SDL_GetTicks() > 0; }, "SDL's clock to start");
    sounds().pauseAllSounds();
    EXPECT_EQ(output().peakOfNext(WINDOW), 0);
    passMilliseconds(2000);
    EXPECT_TRUE(sounds().isVoicePlaying(voice));
    sounds().resumeAllSounds();
    EXPECT_GT(output().peakOfNext(WINDOW), AUDIBLE);
    sounds().stopAllSounds();
    EXPECT_FALSE(sounds().isVoicePlaying(voice));
    EXPECT_EQ(output().peakOfNext(WINDOW), 0);
}

TEST_F(Voices, TheMasterVolumeReachesALoopingVoiceWhilePlaying)
{
    sounds().playVoice(TONE_ID, 1.0f, 0.0f, FOR_EVER);
    const int before = output().peakOfNext(WINDOW);
    session().setMasterVolume(0.4f);
    EXPECT_NEAR(output().peakOfNext(WINDOW), before / 2.0, before * 0.02);
}

// playSound sets the level of the sound's own plays; a voice keeps its level.
TEST_F(Voices, APlaySoundOfTheSameSoundLeavesAVoiceAtItsLevel)
{
    const Voice voice = sounds().playVoice(TONE_ID, 0.5f, 0.0f, FOR_EVER);
    const int before = output().peakOfNext(WINDOW);
    sounds().playSound(TONE_ID, 0.0f);
    EXPECT_NEAR(output().peakOfNext(WINDOW), before, before * 0.02);
    sounds().setVoiceVolume(voice, 1.0f);
    EXPECT_NEAR(output().peakOfNext(WINDOW), before * 2.0, before * 0.04);
}

}
