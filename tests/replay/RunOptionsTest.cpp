// Run variables that cannot be used: each gives one line on standard error and is left out.
#include "Impl/Replay/RunOptions.h"

#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Tamo::RunOptions;

TEST(RunOptions, ValidValuesAreTakenAsGiven)
{
    rig::TemporaryDirectory dir;
    rig::ScopedVariable record("TAMO_RECORD", "new.rec");
    rig::ScopedVariable replay("TAMO_REPLAY", "old.rec");
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    rig::ScopedVariable screenshots("TAMO_SCREENSHOTS", dir.path() + ":30,0,500,30");
    rig::ScopedVariable quitAfter("TAMO_QUIT_AFTER", "600");
    rig::StderrCapture stderrText;
    const RunOptions options = RunOptions::fromEnvironment();
    EXPECT_EQ(stderrText.text(), "");
    EXPECT_EQ(options.recordFile, "new.rec");
    EXPECT_EQ(options.replayFile, "old.rec");
    EXPECT_TRUE(options.isUnpaced);
    EXPECT_EQ(options.screenshotDirectory, dir.path());
    EXPECT_EQ(options.screenshotFrames, (std::vector<std::uint32_t>{0, 30, 500}));
    EXPECT_TRUE(options.hasFrameLimit);
    EXPECT_EQ(options.frameLimit, 600u);
}

TEST(RunOptions, NoVariableIsTheOrdinaryRun)
{
    const RunOptions options = RunOptions::fromEnvironment();
    EXPECT_TRUE(options.recordFile.empty() && options.replayFile.empty() && options.screenshotDirectory.empty());
    EXPECT_FALSE(options.isUnpaced || options.hasFrameLimit);
}

struct BadValue {
    const char* name;
    const char* variable;
    const char* value;
    const char* report;
};

void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.name; }

const BadValue BAD_VALUES[] = {
    {"UnpacedWord", "TAMO_UNPACED", "yes", "TAMO_UNPACED=\"yes\" is neither 1 nor 0"},
    {"QuitAfterWord", "TAMO_QUIT_AFTER", "ten", "TAMO_QUIT_AFTER=\"ten\" is not a number of frames"},
    {"QuitAfterNegative", "TAMO_QUIT_AFTER", "-3", "TAMO_QUIT_AFTER=\"-3\" is not a number of frames"},
    {"QuitAfterBeyondTheCounter", "TAMO_QUIT_AFTER", "2147483648", "is not a number of frames"},
    {"ScreenshotsWithoutFrames", "TAMO_SCREENSHOTS", "shots", "is not DIRECTORY:FRAME,FRAME,..."},
    {"ScreenshotFrameWord", "TAMO_SCREENSHOTS", "/tmp:10,x", "\"10,x\" is not a list of frame numbers"},
    {"ScreenshotFrameEmpty", "TAMO_SCREENSHOTS", "/tmp:10,,20", "\"10,,20\" is not a list of frame numbers"},
    {"ScreenshotDirectoryMissing", "TAMO_SCREENSHOTS", "/nonexistent/shots:10",
     "\"/nonexistent/shots\" is not a writable directory"},
    {"ScreenshotDirectoryAFile", "TAMO_SCREENSHOTS", "/dev/null:10", "\"/dev/null\" is not a writable directory"},
};

class UnusableRunVariable : public testing::TestWithParam<BadValue> {};

TEST_P(UnusableRunVariable, GivesOneLineAndIsLeftOut)
{
    rig::ScopedVariable bad(GetParam().variable, GetParam().value);
    rig::StderrCapture stderrText;
    const RunOptions options = RunOptions::fromEnvironment();
    const std::string report = stderrText.text();
    EXPECT_NE(report.find(GetParam().report), std::string::npos) << report;
    EXPECT_EQ(report.rfind("Tamo: ", 0), 0u) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_FALSE(options.isUnpaced || options.hasFrameLimit);
    EXPECT_TRUE(options.screenshotDirectory.empty() && options.screenshotFrames.empty());
}

INSTANTIATE_TEST_SUITE_P(RunOptions, UnusableRunVariable, testing::ValuesIn(BAD_VALUES),
                         [](const testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

// Recording over the file being replayed would destroy it.
TEST(RunOptions, ARecordingOverTheReplayIsLeftOut)
{
    rig::ScopedVariable record("TAMO_RECORD", "same.rec");
    rig::ScopedVariable replay("TAMO_REPLAY", "same.rec");
    rig::StderrCapture stderrText;
    const RunOptions options = RunOptions::fromEnvironment();
    EXPECT_EQ(options.recordFile, "");
    EXPECT_EQ(options.replayFile, "same.rec");
    EXPECT_NE(stderrText.text().find("TAMO_RECORD names the file of TAMO_REPLAY"), std::string::npos);
}

}
