// The real mixer, heard through SDL's disk audio driver: what the library's volumes and
// commands do to the mixed output.
#include "audio/MixerSession.h"
#include "audio/Wait.h"
#include "rig/Files.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

using audio::MixerSession;
using audio::waitUntil;

const std::string TONE = std::string(TAMO_AUDIO_TEST_DATA) + "/tone.wav";
const std::string MUSIC = std::string(TAMO_AUDIO_GAME_DATA) + "/music.wav";

// A stretch of about a tenth of a second, and a level no silence reaches.
const std::size_t WINDOW = 4096;
const int AUDIBLE = 1000;

bool isAnyChannelPlaying() { return Mix_Playing(-1) > 0; }

// The disk driver's output files go into a new directory.
class MixedOutput : public ::testing::Test {
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

// The tone's samples peak at half of full scale.
int peakOfToneAtMasterVolume(float masterVolume)
{
    MixerSession session("tone.raw");
    session.audio().setMasterVolume(masterVolume);
    Tamo::SoundMgr& sounds = *session.audio().getSoundMgr();
    EXPECT_TRUE(sounds.loadSound(1, TONE.c_str()));
    sounds.playSound(1, 1.0f);
    waitUntil([] { return !isAnyChannelPlaying(); }, "the tone to end");
    session.close();
    return session.output().peakOfAll();
}

TEST_F(MixedOutput, HalvingTheMasterVolumeHalvesThePeakOfAnEffect)
{
    const int full = peakOfToneAtMasterVolume(1.0f);
    const int half = peakOfToneAtMasterVolume(0.5f);
    EXPECT_NEAR(full, 16384, 16384 * 0.01);
    EXPECT_NEAR(half, full / 2.0, full * 0.01);
}

TEST_F(MixedOutput, PausedMusicGoesSilentAndResumedMusicIsHeardAgain)
{
    MixerSession session("music.raw");
    Tamo::MusicMgr& music = *session.audio().getMusicMgr();
    ASSERT_TRUE(music.loadMusic(1, MUSIC.c_str(), true));
    music.playMusic(1);
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
    music.pauseMusic();
    EXPECT_EQ(session.output().peakOfNext(WINDOW), 0);
    music.resumeMusic();
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
}

TEST_F(MixedOutput, SettingTheMasterVolumeChangesTheLevelOfPlayingMusic)
{
    MixerSession session("music.raw");
    Tamo::MusicMgr& music = *session.audio().getMusicMgr();
    ASSERT_TRUE(music.loadMusic(1, TONE.c_str(), true));
    music.playMusic(1);
    const int before = session.output().peakOfNext(WINDOW);
    session.audio().setMasterVolume(0.4f);
    const int after = session.output().peakOfNext(WINDOW);
    EXPECT_NEAR(after, before / 2.0, before * 0.02);
}

// The mixer stops every channel playing a chunk before it frees it; nothing of the freed
// sound may be heard or touched afterwards, which the sanitizer build checks.
TEST_F(MixedOutput, ReleasingASoundWhileItPlaysSilencesItCleanly)
{
    MixerSession session("release.raw");
    Tamo::SoundMgr& sounds = *session.audio().getSoundMgr();
    ASSERT_TRUE(sounds.loadSound(1, TONE.c_str()));
    sounds.playSound(1, 1.0f);
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
    sounds.releaseSound(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(session.output().peakOfNext(WINDOW), 0);
}

struct Occupancy {
    float masterVolume;
    int plays;
};

class ChannelOccupancy : public MixedOutput, public ::testing::WithParamInterface<Occupancy> {};

// Each play takes a channel of its own, silent or not.
TEST_P(ChannelOccupancy, EveryPlayTakesAFreeChannel)
{
    MixerSession session("channels.raw");
    session.audio().setMasterVolume(GetParam().masterVolume);
    Tamo::SoundMgr& sounds = *session.audio().getSoundMgr();
    ASSERT_TRUE(sounds.loadSound(1, TONE.c_str()));
    for (int i = 0; i < GetParam().plays; ++i) {
        sounds.playSound(1, 1.0f);
    }
    EXPECT_EQ(Mix_Playing(-1), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(MixedOutput, ChannelOccupancy, ::testing::Values(Occupancy{1.0f, 2}, Occupancy{0.0f, 1}));

TEST_F(MixedOutput, APiecePlayedOnceStillCountsAsPlayingAfterItEnds)
{
    MixerSession session("once.raw");
    Tamo::MusicMgr& music = *session.audio().getMusicMgr();
    ASSERT_TRUE(music.loadMusic(1, TONE.c_str(), false));
    music.playMusic(1);
    waitUntil([] { return Mix_PlayingMusic() == 0; }, "the piece to end");
    EXPECT_TRUE(music.isMusicPlaying());
}

}
