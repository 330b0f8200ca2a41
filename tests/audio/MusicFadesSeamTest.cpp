// Music fades, starts within a piece and changes against the recording fakes: the exact mixer
// calls, and the frames at which a fade ends, which a replay repeats.
#include "audio/SeamFixture.h"
#include "fakes/FakeMixer.h"
#include "rig/CaseNames.h"

#include "Impl/MusicMgrImpl.h"

#include <SDL_mixer.h>

namespace {

using Calls = std::vector<std::string>;

// Two looping pieces, 1 and 2, on the fakes. Time moves only through passFrames, so a test can
// stop exactly one frame before a fade ends.
class MusicFadeSeam : public audio::AudioSeam {
protected:
    void SetUp() override
    {
        AudioSeam::SetUp();
        music().loadMusic(1, "theme.ogg", true);
        music().loadMusic(2, "boss.ogg", true);
        // Drops the calls made while loading, so that the tests can compare complete call lists.
        forgetCalls();
    }

    Tamo::MusicMgrImpl& music() { return audio().getMusicMgrImpl(); }
    void passFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            music().passFrame(16);
        }
    }
};

// 480 ms are 30 frames: the next piece fades in at the thirtieth, and the music counts as
// playing throughout.
TEST_F(MusicFadeSeam, AChangeFadesOutThenFadesTheNextPieceIn)
{
    music().playMusic(1);
    forgetCalls();
    music().changeMusic(2, 480, 200);
    EXPECT_EQ(mixerCalls(), Calls{"Mix_FadeOutMusic(480)"});
    // 29 frames of 16 ms are 464 ms, still short of 480, so no new call may appear.
    passFrames(29);
    EXPECT_TRUE(music().isMusicPlaying());
    EXPECT_EQ(mixerCalls(), Calls{"Mix_FadeOutMusic(480)"});
    passFrames(1);
    // The log still holds the first call. The volume is the default master volume 0.8 of the
    // mixer's 128, 102.4 cut to 102, and is set before the new piece starts.
    EXPECT_EQ(mixerCalls(),
              (Calls{"Mix_FadeOutMusic(480)", "Mix_HaltMusic()", "Mix_VolumeMusic(102)",
                     "Mix_FadeInMusic(\"boss.ogg\", -1, 200)"}));
    EXPECT_TRUE(music().isMusicPlaying());
}

// 160 ms are ten frames of 16 ms: at nine (144 ms) the piece still counts as playing, at the tenth
// it does not.
TEST_F(MusicFadeSeam, AFadeOutEndsThePieceAtItsFrame)
{
    music().playMusic(1);
    music().fadeOutMusic(160);
    passFrames(9);
    EXPECT_TRUE(music().isMusicPlaying());
    passFrames(1);
    EXPECT_FALSE(music().isMusicPlaying());
}

// With nothing to fade out, the 480 ms are skipped: both calls come without a frame passing.
TEST_F(MusicFadeSeam, AChangeWithNoMusicPlayingFadesTheNextPieceInAtOnce)
{
    music().changeMusic(2, 480, 200);
    EXPECT_EQ(mixerCalls(), (Calls{"Mix_VolumeMusic(102)", "Mix_FadeInMusic(\"boss.ogg\", -1, 200)"}));
}

struct Start {
    const char* name;
    int musicType;
    const char* call;
};

class MusicStartSeam : public MusicFadeSeam, public testing::WithParamInterface<Start> {};

TEST_P(MusicStartSeam, StartsWithinThePieceWhereItsFormatCan)
{
    // The file is theme.ogg in every row, so the type the mixer reports decides the call, not the
    // file's extension.
    fake::mixer().musicType = GetParam().musicType;
    music().playMusicFrom(1, 100, 12.5);
    // Looks at the last call only, as others such as the volume may come before it.
    EXPECT_EQ(mixerCalls().back(), GetParam().call);
}

// For wav, flac and midi the position 12.5 is dropped and the piece fades in from its beginning,
// still over 100 ms.
INSTANTIATE_TEST_SUITE_P(MusicFadeSeam, MusicStartSeam,
                         testing::Values(Start{"ogg", MUS_OGG, "Mix_FadeInMusicPos(\"theme.ogg\", -1, 100, 12.5)"},
                                         Start{"mp3", MUS_MP3_MAD, "Mix_FadeInMusicPos(\"theme.ogg\", -1, 100, 12.5)"},
                                         Start{"module", MUS_MOD, "Mix_FadeInMusicPos(\"theme.ogg\", -1, 100, 12.5)"},
                                         Start{"wav", MUS_WAV, "Mix_FadeInMusic(\"theme.ogg\", -1, 100)"},
                                         Start{"flac", MUS_FLAC, "Mix_FadeInMusic(\"theme.ogg\", -1, 100)"},
                                         Start{"midi", MUS_MID, "Mix_FadeInMusic(\"theme.ogg\", -1, 100)"}),
                         rig::nameOfCase<Start>);

}
