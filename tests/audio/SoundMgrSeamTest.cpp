// Sound effects against the recording fakes: the exact mixer calls, the registry and its
// reports.
#include "audio/SeamFixture.h"
#include "fakes/FakeMixer.h"
#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/SoundMgr.h>

#include <SDL.h>

namespace {

using Calls = std::vector<std::string>;

// The reports, whose English glosses name the id and the file the game passed.
std::string duplicate(int id, const std::string& file)
{
    // Must follow the manager's report word for word; for id 1 and second.wav it ends in (id 1 is
    // already registered; "second.wav" is dropped).
    return "sounds_.insert(Sounds::value_type(id, pSound)).second && \"指定されたIDは登録済みです。\" (id "
        + std::to_string(id) + " is already registered; \"" + file + "\" is dropped)";
}
std::string unregistered(int id)
{
    return "i != sounds_.end() && \"指定されたIDは登録されていません。\" (id " + std::to_string(id)
        + " is not registered)";
}
const char* const SOURCE = "Impl/SoundMgrImpl.cpp";

class SoundSeam : public audio::AudioSeam {
protected:
    Tamo::SoundMgr& sounds() { return *audio().getSoundMgr(); }
};

TEST_F(SoundSeam, LoadingOpensTheFileAsAStreamThatTheMixerCloses)
{
    // This first call builds the manager, so that forgetCalls() drops its start-up calls; the list
    // below is the full log, not just the Mix_ calls.
    sounds();
    forgetCalls();
    EXPECT_TRUE(sounds().loadSound(1, "shot.wav"));
    // The 1 tells Mix_LoadWAV_RW to close the stream itself, so no close is expected from the
    // manager.
    EXPECT_EQ(fake::log().calls(), (Calls{"SDL_RWFromFile(\"shot.wav\", \"rb\")", "Mix_LoadWAV_RW(\"shot.wav\", 1)"}));
}

// A WAVE file whose data chunk declares 0x10000 bytes and holds 6: the mixer gets a copy in
// memory whose data chunk says 6 (a canonical file of 50 bytes), never the file itself.
TEST_F(SoundSeam, AWaveFileCutShortReachesTheMixerAsARepairedCopyInMemory)
{
    rig::writeFile("cut.wav",
                   rig::bytesOfHex("52494646ffffffff57415645666d7420100000000100010022560000"
                                   "44ac000002001000646174610000010001020304050607"));
    sounds();
    forgetCalls();
    EXPECT_TRUE(sounds().loadSound(1, "cut.wav"));
    // The conversion runs from the file's format, channels and rate to the device's: here mono to
    // stereo at the same rate. The 50 is a 44-byte header plus the 6 bytes of data kept.
    EXPECT_EQ(fake::log().calls(),
              (Calls{"SDL_BuildAudioCVT(32784, 1, 22050, 32784, 2, 22050)", "SDL_RWFromConstMem(50)",
                     "Mix_LoadWAV_RW(\"memory\", 1)"}));
}

// SDL's silent stand-in for a device that does not open may have a format of its own: an
// effect's size is judged by the conversion to the device that opened, not to the one asked for.
TEST_F(SoundSeam, AnEffectIsSizedForTheDeviceThatOpened)
{
    // Set before the first sounds() call, which builds the manager and with it opens the device.
    fake::mixer().openedDevice = fake::Mixer::Device{44100, AUDIO_U8, 1};
    rig::writeFile("mono.wav",
                   rig::bytesOfHex("524946462800000057415645666d7420100000000100010022560000"
                                   "44ac000002001000646174610400000000010203"));
    sounds();
    forgetCalls();
    EXPECT_TRUE(sounds().loadSound(1, "mono.wav"));
    EXPECT_EQ(fake::log().calls().front(), "SDL_BuildAudioCVT(32784, 1, 22050, 8, 1, 44100)");
}

TEST_F(SoundSeam, AWaveFileThatCannotBeMadeSoundNeverReachesTheMixer)
{
    rig::writeFile("empty-data.wav",
                   rig::bytesOfHex("52494646ffffffff57415645666d74201000000001000100225600"
                                   "0044ac00000200100064617461f0ffffff"));
    sounds();
    forgetCalls();
    rig::StderrCapture capture;
    EXPECT_FALSE(sounds().loadSound(1, "empty-data.wav"));
    // The failed sound's cleanup still calls Mix_FreeChunk, with no chunk to free, which SDL_mixer
    // ignores; no stream is opened and nothing is loaded.
    EXPECT_EQ(fake::log().calls(), Calls{"Mix_FreeChunk(NULL)"});
    EXPECT_NE(capture.text().find(rig::loadLineHead("sound", "empty-data.wav")), std::string::npos);
}

struct Level {
    float masterVolume;
    float volume;
    // 1.0 x -0.5 x 128 goes out as -64, unclamped, while 1e30 x 128 fits no int and is held at
    // 2147483647.
    int chunkLevel;
};

class Levels : public SoundSeam, public ::testing::WithParamInterface<Level> {};

// The level is set on the chunk, then the sound goes to the first free channel, once.
TEST_P(Levels, PlayingSetsTheChunkToMasterTimesVolumeAndPlaysItOnce)
{
    audio().setMasterVolume(GetParam().masterVolume);
    sounds().loadSound(1, "shot.wav");
    forgetCalls();
    sounds().playSound(1, GetParam().volume);
    // In Mix_PlayChannelTimed the 0 is the number of repeats and the last -1 means no time limit.
    EXPECT_EQ(mixerCalls(),
              (Calls{"Mix_VolumeChunk(\"shot.wav\", " + std::to_string(GetParam().chunkLevel) + ")",
                     "Mix_PlayChannelTimed(-1, \"shot.wav\", 0, -1)"}));
}

// 0.8 x 0.5 x 128 is 51.2; levels outside 0 ... 128 reach the mixer as they are, up to the
// largest level an int holds.
INSTANTIATE_TEST_SUITE_P(SoundSeam, Levels,
                         ::testing::Values(Level{0.8f, 0.5f, 51}, Level{1.0f, 1.0f, 128}, Level{0.0f, 1.0f, 0},
                                           Level{0.8f, 1.0f, 102}, Level{1.0f, 2.0f, 256}, Level{1.0f, -0.5f, -64},
                                           Level{1.0f, 1e30f, 2147483647}));

TEST_F(SoundSeam, PlayingPicksUpAMasterVolumeSetSinceTheLastPlay)
{
    sounds().loadSound(1, "shot.wav");
    sounds().playSound(1, 1.0f);
    audio().setMasterVolume(0.5f);
    forgetCalls();
    sounds().playSound(1, 1.0f);
    // 0.5 x 1.0 x 128 is 64; a level kept from the first play would still be 102.
    EXPECT_EQ(mixerCalls().front(), "Mix_VolumeChunk(\"shot.wav\", 64)");
}

struct BadFile {
    const char* name;
    bool isMissing;
};

class FailedLoads : public SoundSeam, public ::testing::WithParamInterface<BadFile> {
protected:
    // Leaves id 1 registered without a chunk, the state from which the tests of this fixture go
    // on.
    void failToLoad()
    {
        (GetParam().isMissing ? fake::mixer().missingFiles : fake::mixer().undecodableFiles).insert(GetParam().name);
        EXPECT_FALSE(sounds().loadSound(1, GetParam().name));
    }
};

TEST_P(FailedLoads, ReturnFalseAndLeaveASilentEntryThatRaisesNoReport)
{
    failToLoad();
    forgetCalls();
    // Begins after the failed load, whose load line would otherwise be part of the text.
    rig::StderrCapture capture;
    sounds().playSound(1, 1.0f);
    EXPECT_EQ(mixerCalls(), Calls{});
    EXPECT_EQ(capture.text(), "");
}

TEST_P(FailedLoads, RegisterTheIdSoThatLoadingItAgainIsADuplicate)
{
    failToLoad();
    rig::StderrCapture capture;
    // other.wav is in neither of the fake's sets, so only the taken id can make this load fail.
    EXPECT_FALSE(sounds().loadSound(1, "other.wav"));
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, duplicate(1, "other.wav")));
}

// A game can release an id without knowing whether its load succeeded; a report here would mean
// that the id was not registered.
TEST_P(FailedLoads, RegisterTheIdSoThatReleasingItIsQuiet)
{
    failToLoad();
    rig::StderrCapture capture;
    sounds().releaseSound(1);
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(SoundSeam, FailedLoads,
                         ::testing::Values(BadFile{"missing.wav", true}, BadFile{"garbage.wav", false}));

TEST_F(SoundSeam, ADuplicateIdIsReportedReturnsFalseKeepsTheFirstSoundAndFreesTheNewOne)
{
    sounds().loadSound(1, "first.wav");
    rig::StderrCapture capture;
    EXPECT_FALSE(sounds().loadSound(1, "second.wav"));
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, duplicate(1, "second.wav")));
    // The new chunk is loaded before the id turns out to be taken, so it must be freed or it would
    // leak.
    EXPECT_TRUE(fake::log().contains("Mix_FreeChunk(\"second.wav\")"));
    forgetCalls();
    sounds().playSound(1, 1.0f);
    EXPECT_EQ(mixerCalls().back(), "Mix_PlayChannelTimed(-1, \"first.wav\", 0, -1)");
}

TEST_F(SoundSeam, ADuplicateIdWhoseFileFailsReturnsFalse)
{
    sounds().loadSound(1, "first.wav");
    fake::mixer().missingFiles.insert("missing.wav");
    // Keeps the load line out of the capture, which must hold a single report; the precondition
    // report still appears under TAMO_QUIET.
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");  // the load line has its own table
    rig::StderrCapture capture;
    EXPECT_FALSE(sounds().loadSound(1, "missing.wav"));
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, duplicate(1, "missing.wav")));
}

TEST_F(SoundSeam, ReleasingFreesTheChunkAndUnregistersTheId)
{
    sounds().loadSound(1, "shot.wav");
    forgetCalls();
    sounds().releaseSound(1);
    EXPECT_EQ(mixerCalls(), Calls{"Mix_FreeChunk(\"shot.wav\")"});
    rig::StderrCapture capture;
    // A failed load leaves an entry that plays silently and raises no report; a released id is
    // gone, so playing it is reported.
    sounds().playSound(1, 1.0f);
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, unregistered(1)));
}

TEST_F(SoundSeam, ReleasingAnUnregisteredIdIsReportedAndFreesNothing)
{
    // With a sound under id 1, a release that took the wrong entry would show as a Mix_FreeChunk
    // call.
    sounds().loadSound(1, "shot.wav");
    forgetCalls();
    rig::StderrCapture capture;
    sounds().releaseSound(2);
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, unregistered(2)));
    EXPECT_EQ(mixerCalls(), Calls{});
}

TEST_F(SoundSeam, PlayingAnUnregisteredIdIsReportedAndPlaysNothing)
{
    sounds().loadSound(1, "shot.wav");
    forgetCalls();
    rig::StderrCapture capture;
    sounds().playSound(2, 1.0f);
    EXPECT_TRUE(rig::isOneReport(capture.text(), SOURCE, unregistered(2)));
    // Not even the Mix_VolumeChunk that opens a normal play is sent: the id is looked up before
    // the mixer is touched.
    EXPECT_EQ(mixerCalls(), Calls{});
}

}
