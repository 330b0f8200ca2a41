// Files that are not sounds, on the real mixer: loading them fails softly.
#include "audio/MixerSession.h"
#include "rig/Files.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <gtest/gtest.h>

namespace {

struct File {
    const char* directory;
    const char* name;
    bool isLoadable;
};

class Files : public ::testing::TestWithParam<File> {
protected:
    std::string path() const { return std::string(GetParam().directory) + "/" + GetParam().name; }

private:
    // For the disk driver's output.
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

TEST_P(Files, LoadAsASoundOnlyWhenTheyHoldOne)
{
    audio::MixerSession session("files.raw");
    EXPECT_EQ(session.audio().getSoundMgr()->loadSound(1, path().c_str()), GetParam().isLoadable);
}

TEST_P(Files, LoadAsMusicOnlyWhenTheyHoldOne)
{
    audio::MixerSession session("files.raw");
    EXPECT_EQ(session.audio().getMusicMgr()->loadMusic(1, path().c_str(), true), GetParam().isLoadable);
}

// The two sounds that load show that the others fail for what they hold.
INSTANTIATE_TEST_SUITE_P(
    MixedOutput, Files,
    ::testing::Values(File{TAMO_AUDIO_TEST_DATA, "missing.wav", false}, File{TAMO_AUDIO_TEST_DATA, "empty.wav", false},
                      File{TAMO_AUDIO_TEST_DATA, "truncated.wav", false}, File{TAMO_AUDIO_TEST_DATA, "text.wav", false},
                      File{TAMO_AUDIO_TEST_DATA, "truncated.ogg", false}, File{TAMO_AUDIO_TEST_DATA, "tone.wav", true},
                      File{TAMO_AUDIO_GAME_DATA, "music.wav", true}));

}
