// The one line on standard error for a sound or music file that does not load, against the
// recording fakes: the file, the current directory and the reason.
#include "audio/SeamFixture.h"
#include "fakes/FakeMixer.h"
#include "fakes/FakeSdlCore.h"
#include "rig/Environment.h"
#include "rig/Fifo.h"
#include "rig/Files.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

namespace {

// One row of a case table. Holding the loader as a function pointer lets sound and music share the
// same test bodies; kind and reason supply the parts of the expected line that differ.
struct Cause {
    const char* name;
    const char* kind;
    bool (*load)(Tamo::AudioMgr& audio, const char* file);
    // On disk, but the mixer does not decode it; otherwise there is no such file.
    bool isOnDisk;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the struct's bytes.
void PrintTo(const Cause& c, std::ostream* out) { *out << c.name; }

// These two wrappers give both managers' loaders the one signature that Cause::load needs.
bool loadSound(Tamo::AudioMgr& audio, const char* file) { return audio.getSoundMgr()->loadSound(1, file); }
bool loadMusic(Tamo::AudioMgr& audio, const char* file) { return audio.getMusicMgr()->loadMusic(1, file, true); }

const char MIXER_ERROR[] = "Unrecognized audio format";

const Cause CAUSES[] = {
    {"MissingSound", "sound", loadSound, false, "No such file or directory"},
    {"UndecodableSound", "sound", loadSound, true, MIXER_ERROR},
    {"MissingMusic", "music", loadMusic, false, "No such file or directory"},
    {"UndecodableMusic", "music", loadMusic, true, MIXER_ERROR},
};

class AudioLoadLine : public audio::AudioSeam, public ::testing::WithParamInterface<Cause> {
protected:
    void SetUp() override
    {
        // Runs first because it resets the fakes, which would undo the entries made below.
        AudioSeam::SetUp();
        if (GetParam().isOnDisk) {
            rig::writeFile(FILE_, "not a sound\n");
            fake::mixer().undecodableFiles.insert(FILE_);
        } else {
            fake::mixer().missingFiles.insert(FILE_);
        }
        // Set for the missing files too, so their rows also prove that a pending SDL error does
        // not replace the system's reason.
        fake::sdlCore().error = MIXER_ERROR;
        // Builds the manager now, before a test starts its capture, so that the captured text
        // holds only what the load prints.
        audio();
    }

    bool load() { return GetParam().load(audio(), FILE_); }

    static constexpr const char* FILE_ = "bad.sound";
};

TEST_P(AudioLoadLine, NamesTheFileTheDirectoryAndTheReasonOnOneLine)
{
    rig::StderrCapture capture;
    EXPECT_FALSE(load());
    // Compares the whole text, so a second line or a missing newline fails as well.
    EXPECT_EQ(capture.text(), rig::loadLineHead(GetParam().kind, "bad.sound") + GetParam().reason + "\n");
}

TEST_P(AudioLoadLine, IsSilencedByTamoQuiet)
{
    // Only the line is silenced: the load must still return false.
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    rig::StderrCapture capture;
    EXPECT_FALSE(load());
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioLoadLine, ::testing::ValuesIn(CAUSES),
                         [](const ::testing::TestParamInfo<Cause>& info) { return std::string(info.param.name); });

// Before the mixer opens the file, which would wait on a FIFO for a writer for ever.
const Cause FIFOS[] = {
    {"Sound", "sound", loadSound, true, "it is not a regular file"},
    {"Music", "music", loadMusic, true, "it is not a regular file"},
};

class AudioFifo : public audio::AudioSeam, public ::testing::WithParamInterface<Cause> {};

TEST_P(AudioFifo, IsRefusedAtOnceAsNoRegularFile)
{
    audio();
    const rig::TemporaryDirectory directory;
    const std::string fifo = directory.path("fifo.sound");
    rig::StderrCapture capture;
    // Starts as true so that a load that never ran fails the check below.
    bool isLoaded = true;
    EXPECT_TRUE(rig::returnsWithoutAWriter(fifo, [&] { isLoaded = GetParam().load(audio(), fifo.c_str()); }));
    EXPECT_FALSE(isLoaded);
    EXPECT_EQ(capture.text(), rig::loadLineHead(GetParam().kind, fifo) + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioFifo, ::testing::ValuesIn(FIFOS),
                         [](const ::testing::TestParamInfo<Cause>& info) { return std::string(info.param.name); });

using AudioLoad = audio::AudioSeam;

// The counterpart to the failures: neither name is entered as missing or undecodable, so both
// loads succeed.
TEST_F(AudioLoad, AFileThatLoadsPrintsNothing)
{
    rig::StderrCapture capture;
    EXPECT_TRUE(audio().getSoundMgr()->loadSound(1, "shot.wav"));
    EXPECT_TRUE(audio().getMusicMgr()->loadMusic(1, "theme.ogg", true));
    EXPECT_EQ(capture.text(), "");
}

}
