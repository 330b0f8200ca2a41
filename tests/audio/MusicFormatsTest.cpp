// Every format the mixer reads, on the real mixer through SDL's disk audio driver: each loads
// as music and is heard, and the effects' formats are heard as voices; a change of music is
// heard as the next piece.
#include "audio/MixerSession.h"
#include "rig/CaseNames.h"
#include "rig/Files.h"

#include "Impl/MusicMgrImpl.h"
#include "Impl/SoundMgrImpl.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

// About a tenth of a second, and a level that no silence reaches.
constexpr std::size_t WINDOW = 4096;
constexpr int AUDIBLE = 1000;

std::string testFile(const char* name) { return std::string(TAMO_AUDIO_TEST_DATA) + "/" + name; }

struct Format {
    const char* name;
    const char* fileName;
};

class Heard : public testing::TestWithParam<Format> {
protected:
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

class MusicFormats : public Heard {};

// MIDI plays through FluidSynth with the General MIDI SoundFont that Debian's SDL_mixer
// depends on (default-GM.sf2).
TEST_P(MusicFormats, LoadAndAreHeard)
{
    audio::MixerSession session("music.raw");
    Tamo::MusicMgr& music = *session.audio().getMusicMgr();
    ASSERT_TRUE(music.loadMusic(1, testFile(GetParam().fileName).c_str(), true));
    music.playMusic(1);
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
}

INSTANTIATE_TEST_SUITE_P(Formats, MusicFormats,
                         testing::Values(Format{"wav", "tone.wav"}, Format{"ogg", "tone.ogg"},
                                         Format{"flac", "tone.flac"}, Format{"mp3", "tone.mp3"},
                                         Format{"mod", "tone.mod"}, Format{"midi", "tone.mid"}),
                         rig::nameOfCase<Format>);

class EffectFormats : public Heard {};

TEST_P(EffectFormats, AreHeardAsVoices)
{
    audio::MixerSession session("effects.raw");
    Tamo::SoundMgr& sounds = *session.audio().getSoundMgr();
    ASSERT_TRUE(sounds.loadSound(1, testFile(GetParam().fileName).c_str()));
    EXPECT_NE(sounds.playVoice(1, 1.0f, 0.0f, -1), Tamo::Voice::NONE);
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
}

INSTANTIATE_TEST_SUITE_P(Formats, EffectFormats,
                         testing::Values(Format{"wav", "tone.wav"}, Format{"ogg", "tone.ogg"},
                                         Format{"flac", "tone.flac"}, Format{"aiff", "tone.aiff"},
                                         Format{"voc", "tone.voc"}),
                         rig::nameOfCase<Format>);

class MusicChange : public testing::Test {
protected:
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

// The tone fades out by the game's clock, then the module comes in: a different music.
TEST_F(MusicChange, FadesOutThenPlaysTheNextPiece)
{
    audio::MixerSession session("change.raw");
    Tamo::MusicMgrImpl& music = session.audio().getMusicMgrImpl();
    ASSERT_TRUE(music.loadMusic(1, testFile("tone.wav").c_str(), true));
    ASSERT_TRUE(music.loadMusic(2, testFile("tone.mod").c_str(), true));
    music.playMusic(1);
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
    music.changeMusic(2, 160, 0);
    EXPECT_TRUE(music.isMusicPlaying());
    for (int frame = 0; frame < 10; ++frame) {
        music.passFrame(16);
    }
    EXPECT_TRUE(music.isMusicPlaying());
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MOD);
    EXPECT_GT(session.output().peakOfNext(WINDOW), AUDIBLE);
}

}
