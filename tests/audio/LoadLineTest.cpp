// The load line of a sound or music file that does not load, on the real mixer: a missing
// file says so; a file that is there but holds no sound gives SDL_mixer's own message.
#include "audio/MixerSession.h"
#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/MusicMgr.h>
#include <Tamo/SoundMgr.h>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* file;
    // Empty where the line gives the mixer's own message, whatever its words.
    const char* reason;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RealLoadLine : public ::testing::TestWithParam<Case> {
protected:
    std::string path() const { return std::string(TAMO_AUDIO_TEST_DATA) + "/" + GetParam().file; }

    // The captured text must be the one line for `kind`, with the expected reason.
    void expectLine(const std::string& captured, const std::string& kind) const
    {
        const std::string head = rig::loadLineHead(kind, path());
        ASSERT_EQ(captured.compare(0, head.size(), head), 0) << captured;
        const std::string reason = captured.substr(head.size());
        EXPECT_EQ(reason.find('\n'), reason.size() - 1) << captured;
        if (*GetParam().reason != '\0') {
            EXPECT_EQ(reason, std::string(GetParam().reason) + "\n");
        } else {
            EXPECT_GT(reason.size(), 1u);
        }
    }

private:
    // For the disk driver's output.
    rig::TemporaryDirectory directory_;
    rig::CurrentDirectory current_{directory_.path()};
};

TEST_P(RealLoadLine, ASoundThatFailsSaysWhyOnOneLine)
{
    audio::MixerSession session("lines.raw");
    rig::StderrCapture capture;
    EXPECT_FALSE(session.audio().getSoundMgr()->loadSound(1, path().c_str()));
    expectLine(capture.text(), "sound");
}

TEST_P(RealLoadLine, MusicThatFailsSaysWhyOnOneLine)
{
    audio::MixerSession session("lines.raw");
    rig::StderrCapture capture;
    EXPECT_FALSE(session.audio().getMusicMgr()->loadMusic(1, path().c_str(), true));
    expectLine(capture.text(), "music");
}

TEST_P(RealLoadLine, TamoQuietSilencesTheLine)
{
    const rig::ScopedVariable quiet("TAMO_QUIET", "1");
    audio::MixerSession session("lines.raw");
    rig::StderrCapture capture;
    session.audio().getSoundMgr()->loadSound(1, path().c_str());
    session.audio().getMusicMgr()->loadMusic(1, path().c_str(), true);
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(MixedOutput, RealLoadLine,
                         ::testing::Values(Case{"Missing", "missing.wav", "No such file or directory"},
                                           Case{"Text", "text.wav", ""}, Case{"Empty", "empty.wav", ""},
                                           Case{"TruncatedOgg", "truncated.ogg", ""}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}
