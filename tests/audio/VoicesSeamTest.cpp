// Voices against the recording fakes: the exact mixer calls, and the frames at which a voice
// ends, which a replay repeats.
#include "audio/SeamFixture.h"
#include "fakes/FakeMixer.h"

#include "Impl/SoundMgrImpl.h"

#include <Tamo/SoundMgr.h>

namespace {

using Calls = std::vector<std::string>;
using Tamo::Voice;

// A second of samples on the fakes' device: 22050 stereo frames of 16 bits.
constexpr unsigned SECOND_OF_BYTES = 22050 * 2 * 2;

class VoiceSeam : public audio::AudioSeam {
protected:
    void SetUp() override
    {
        AudioSeam::SetUp();
        fake::mixer().chunkBytes = SECOND_OF_BYTES;
        EXPECT_TRUE(sounds().loadSound(1, "engine.wav"));
        forgetCalls();
    }

    Tamo::SoundMgrImpl& sounds() { return audio().getSoundMgrImpl(); }
    void passFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            sounds().passFrame(16);
        }
    }
};

// The voices' channels come first and are reserved, so that playSound's first free channel is
// never one of them; the voice's chunk is a header of the library's own over the sound's
// samples (NULL to the fakes), at the full level; its level is the channel's panning, here
// the master volume 0.8 all on the left.
TEST_F(VoiceSeam, TheFirstVoiceLaysOutTheChannelsAndPlaysAtItsOwnLevel)
{
    EXPECT_NE(sounds().playVoice(1, 1.0f, -1.0f, 0), Voice::NONE);
    EXPECT_EQ(mixerCalls(),
              (Calls{"Mix_AllocateChannels(16)", "Mix_ReserveChannels(8)", "Mix_HaltChannel(0)",
                     "Mix_SetPanning(0, 204, 0)", "Mix_PlayChannelTimed(0, NULL, 0, -1)"}));
}

TEST_F(VoiceSeam, TheMasterVolumeIsSentAgainToAPlayingVoice)
{
    sounds().playVoice(1, 1.0f, 0.0f, -1);
    forgetCalls();
    audio().setMasterVolume(0.4f);
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_VolumeMusic(51)", "Mix_SetPanning(0, 72, 72)"}));
}

// By the game's clock of 16 ms a frame: a second is over after 63 frames (1008 ms), three
// plays after 188.
TEST_F(VoiceSeam, AVoiceEndsAtTheFrameItsPlaysLast)
{
    const Voice once = sounds().playVoice(1, 1.0f, 0.0f, 0);
    const Voice thrice = sounds().playVoice(1, 1.0f, 0.0f, 2);
    passFrames(62);
    EXPECT_TRUE(sounds().isVoicePlaying(once));
    passFrames(1);
    EXPECT_FALSE(sounds().isVoicePlaying(once));
    passFrames(187 - 63);
    EXPECT_TRUE(sounds().isVoicePlaying(thrice));
    passFrames(1);
    EXPECT_FALSE(sounds().isVoicePlaying(thrice));
}

// Also where the mixer cannot fade (the web) or lags behind the game's clock.
TEST_F(VoiceSeam, AFadedVoiceIsHaltedWhenItsFadeIsOver)
{
    const Voice voice = sounds().playVoice(1, 1.0f, 0.0f, -1);
    sounds().stopVoice(voice, 160);
    forgetCalls();
    passFrames(9);
    EXPECT_TRUE(sounds().isVoicePlaying(voice));
    EXPECT_EQ(mixerCalls(), Calls{});
    passFrames(1);
    EXPECT_FALSE(sounds().isVoicePlaying(voice));
    EXPECT_EQ(mixerCalls(), Calls{"Mix_HaltChannel(0)"});
}

TEST_F(VoiceSeam, AVoiceKeepsItsTimeWhileSoundsArePaused)
{
    const Voice voice = sounds().playVoice(1, 1.0f, 0.0f, 0);
    sounds().pauseAllSounds();
    passFrames(100);
    sounds().resumeAllSounds();
    passFrames(62);
    EXPECT_TRUE(sounds().isVoicePlaying(voice));
}

}
