// The run variables as the environment gives them; a value that cannot be used stops the start.
#include "Impl/Replay/RunOptions.h"

#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"

#include <Tamo/System.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Tamo::RunOptions;

// Sets seven variables in one go, so a value that disturbed the reading of another would show
// here; the tables further down set one variable at a time.
TEST(RunOptions, ValidValuesAreTakenAsGiven)
{
    rig::TemporaryDirectory dir;
    rig::ScopedVariable record("TAMO_RECORD", "new.rec");
    rig::ScopedVariable replay("TAMO_REPLAY", "old.rec");
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    // The directory has to exist and be writable, because a missing one stops the start, as the
    // ScreenshotDirectoryMissing row expects. The frames are out of order, name 30 twice and
    // include 0, which is a valid frame here although TAMO_QUIT_AFTER refuses it.
    rig::ScopedVariable screenshots("TAMO_SCREENSHOTS", dir.path() + ":30,0,500,30");
    rig::ScopedVariable quitAfter("TAMO_QUIT_AFTER", "600");
    rig::ScopedVariable depth("TAMO_GL_DEPTH_SIZE", "24");
    rig::ScopedVariable quiet("TAMO_QUIET", "1");
    // Opened before the options are read, so that anything fromEnvironment writes to stderr is
    // caught.
    rig::StderrCapture stderrText;
    const RunOptions options = RunOptions::fromEnvironment();
    EXPECT_EQ(stderrText.text(), "");
    EXPECT_EQ(options.recordFile, "new.rec");
    EXPECT_EQ(options.replayFile, "old.rec");
    EXPECT_TRUE(options.isUnpaced);
    EXPECT_EQ(options.screenshotDirectory, dir.path());
    // The given list 30,0,500,30 comes back in ascending order with the second 30 dropped.
    EXPECT_EQ(options.screenshotFrames, (std::vector<std::uint32_t>{0, 30, 500}));
    EXPECT_TRUE(options.hasFrameLimit);
    EXPECT_EQ(options.frameLimit, 600u);
    EXPECT_EQ(options.depthBits, 24);
}

TEST(RunOptions, NoVariableIsTheOrdinaryRun)
{
    // The test sets and clears nothing itself, so it relies on the process environment holding no
    // value for these variables.
    const RunOptions options = RunOptions::fromEnvironment();
    EXPECT_TRUE(options.recordFile.empty() && options.replayFile.empty() && options.screenshotDirectory.empty());
    EXPECT_FALSE(options.isUnpaced || options.hasFrameLimit);
    EXPECT_EQ(options.depthBits, 0);
}

// A value set empty, as `TAMO_UNPACED= game` does, is the variable unset.
TEST(RunOptions, AnEmptyValueIsTheVariableUnset)
{
    // The checks below look at no field for TAMO_GL_DEPTH_SIZE, TAMO_QUIET, TAMO_HEADLESS,
    // TAMO_REQUIRE_AUDIO or TAMO_FONT_FILES. For those the test is that fromEnvironment returns at
    // all: an empty value refused as "neither 1 nor 0", say, would throw and fail the test.
    for (const char* name :
         {"TAMO_RECORD", "TAMO_REPLAY", "TAMO_UNPACED", "TAMO_SCREENSHOTS", "TAMO_QUIT_AFTER", "TAMO_GL_DEPTH_SIZE",
          "TAMO_QUIET", "TAMO_HEADLESS", "TAMO_REQUIRE_AUDIO", "TAMO_FONT_FILES"}) {
        SCOPED_TRACE(name);
        // Declared inside the loop, so that its scope ends before the next name is tried and one
        // name at a time is set empty.
        rig::ScopedVariable empty(name, "");
        const RunOptions options = RunOptions::fromEnvironment();
        EXPECT_TRUE(options.recordFile.empty() && options.replayFile.empty() && options.screenshotDirectory.empty());
        EXPECT_FALSE(options.isUnpaced || options.hasFrameLimit);
    }
}

// One row of the table of accepted values. The name becomes part of the test's name, so it must be
// unique in the table and hold only letters, digits and underscores, as GoogleTest requires.
struct GoodValue {
    const char* name;
    const char* variable;
    const char* value;
    const char* taken;  // the options as takenAs prints them
};

// GoogleTest finds this overload through the argument's namespace and uses it when it prints the
// parameter; without it the struct would be shown as raw bytes.
void PrintTo(const GoodValue& good, std::ostream* out) { *out << good.name; }

// Puts three options into one string, so that each row also checks that the options it did not set
// kept their defaults: TAMO_QUIT_AFTER=1 must give "unpaced 0, frames 1, depth 0". The frame limit
// is read only when hasFrameLimit is set.
std::string takenAs(const RunOptions& options)
{
    return "unpaced " + std::to_string(options.isUnpaced) + ", frames "
        + (options.hasFrameLimit ? std::to_string(options.frameLimit) : std::string("unlimited")) + ", depth "
        + std::to_string(options.depthBits);
}

// The ends of each range are taken.
const GoodValue GOOD_VALUES[] = {
    {"QuitAfterOne", "TAMO_QUIT_AFTER", "1", "unpaced 0, frames 1, depth 0"},
    {"QuitAfterTheLargest", "TAMO_QUIT_AFTER", "2147483647", "unpaced 0, frames 2147483647, depth 0"},
    {"DepthZero", "TAMO_GL_DEPTH_SIZE", "0", "unpaced 0, frames unlimited, depth 0"},
    {"DepthThirtyTwo", "TAMO_GL_DEPTH_SIZE", "32", "unpaced 0, frames unlimited, depth 32"},
    {"UnpacedZero", "TAMO_UNPACED", "0", "unpaced 0, frames unlimited, depth 0"},
    {"UnpacedOne", "TAMO_UNPACED", "1", "unpaced 1, frames unlimited, depth 0"},
};

class UsableRunVariable : public testing::TestWithParam<GoodValue> {};

TEST_P(UsableRunVariable, IsTakenWithoutAWord)
{
    rig::ScopedVariable good(GetParam().variable, GetParam().value);
    rig::StderrCapture stderrText;
    EXPECT_EQ(takenAs(RunOptions::fromEnvironment()), GetParam().taken);
    EXPECT_EQ(stderrText.text(), "");
}

// The last argument names each test after its row instead of its index, which keeps a failure
// readable and a filter valid when rows are added or moved.
INSTANTIATE_TEST_SUITE_P(RunOptions, UsableRunVariable, testing::ValuesIn(GOOD_VALUES),
                         [](const testing::TestParamInfo<GoodValue>& info) { return std::string(info.param.name); });

// One row of the table of refused values. The report is looked for as a part of the explanation,
// so a row may give the message from the variable's name on or just the reason.
struct BadValue {
    const char* name;
    const char* variable;
    const char* value;
    const char* report;
};

void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.name; }

// Several rows sit just past an accepted end: 33 bits, and 2147483648 frames, one more than the
// largest count taken. 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits
// before the range check. The /dev/null rows name something that exists but is no directory.
const BadValue BAD_VALUES[] = {
    {"UnpacedWord", "TAMO_UNPACED", "yes", "TAMO_UNPACED=\"yes\" cannot be used: it is neither 1 nor 0"},
    {"QuietWord", "TAMO_QUIET", "true", "TAMO_QUIET=\"true\" cannot be used: it is neither 1 nor 0"},
    {"HeadlessWord", "TAMO_HEADLESS", "yes", "TAMO_HEADLESS=\"yes\" cannot be used: it is neither 1 nor 0"},
    {"RequireAudioTwo", "TAMO_REQUIRE_AUDIO", "2", "TAMO_REQUIRE_AUDIO=\"2\" cannot be used: it is neither 1 nor 0"},
    {"QuitAfterWord", "TAMO_QUIT_AFTER", "ten",
     "TAMO_QUIT_AFTER=\"ten\" cannot be used: it is not a positive number of frames"},
    {"QuitAfterNegative", "TAMO_QUIT_AFTER", "-1",
     "TAMO_QUIT_AFTER=\"-1\" cannot be used: it is not a positive number of frames"},
    {"QuitAfterExponent", "TAMO_QUIT_AFTER", "1e3",
     "TAMO_QUIT_AFTER=\"1e3\" cannot be used: it is not a positive number of frames"},
    {"QuitAfterZero", "TAMO_QUIT_AFTER", "0",
     "TAMO_QUIT_AFTER=\"0\" cannot be used: it is not a positive number of frames"},
    {"QuitAfterBeyondTheCounter", "TAMO_QUIT_AFTER", "2147483648", "it is not a positive number of frames"},
    {"QuitAfterBeyond32Bits", "TAMO_QUIT_AFTER", "4294967297", "it is not a positive number of frames"},
    {"ScreenshotsWithoutFrames", "TAMO_SCREENSHOTS", "shots",
     "TAMO_SCREENSHOTS=\"shots\" cannot be used: it is not DIRECTORY:FRAME,FRAME,..."},
    {"ScreenshotFrameWord", "TAMO_SCREENSHOTS", "/tmp:10,x", "\"10,x\" is not a list of frame numbers"},
    {"ScreenshotFrameEmpty", "TAMO_SCREENSHOTS", "/tmp:10,,20", "\"10,,20\" is not a list of frame numbers"},
    {"ScreenshotDirectoryMissing", "TAMO_SCREENSHOTS", "/nonexistent/shots:10",
     "\"/nonexistent/shots\" is not a writable directory"},
    {"ScreenshotDirectoryAFile", "TAMO_SCREENSHOTS", "/dev/null:10", "\"/dev/null\" is not a writable directory"},
    {"FontFilesDirectoryMissing", "TAMO_FONT_FILES", "/nonexistent/fonts.txt",
     "TAMO_FONT_FILES=\"/nonexistent/fonts.txt\" cannot be used: \"/nonexistent\" is not a writable directory"},
    {"FontFilesBesideAFile", "TAMO_FONT_FILES", "/dev/null/fonts.txt", "\"/dev/null\" is not a writable directory"},
    {"DepthBeyondThirtyTwo", "TAMO_GL_DEPTH_SIZE", "33",
     "TAMO_GL_DEPTH_SIZE=\"33\" cannot be used: it is not a number of bits from 0 to 32"},
    {"DepthNegative", "TAMO_GL_DEPTH_SIZE", "-1", "it is not a number of bits from 0 to 32"},
    {"DepthWithText", "TAMO_GL_DEPTH_SIZE", "24x", "it is not a number of bits from 0 to 32"},
    {"DepthHundred", "TAMO_GL_DEPTH_SIZE", "100", "it is not a number of bits from 0 to 32"},
    {"ControlBytesPrintedEscaped", "TAMO_UNPACED", "\x1b[2J", "TAMO_UNPACED=\"\\x1b[2J\" cannot be used"},
};

class UnusableRunVariable : public testing::TestWithParam<BadValue> {};

// Said at once, before anything starts, with the variable and its value.
TEST_P(UnusableRunVariable, StopsTheStartNamingTheVariableAndTheValue)
{
    rig::ScopedVariable bad(GetParam().variable, GetParam().value);
    rig::StderrCapture stderrText;
    try {
        RunOptions::fromEnvironment();
        // Reached only when nothing was thrown; without it a value wrongly accepted would let the
        // test pass.
        ADD_FAILURE() << "the value was taken";
    } catch (const Tamo::EnvironmentError& error) {
        EXPECT_NE(error.getExplanation().find(GetParam().report), std::string::npos) << error.getExplanation();
        // No system error text goes with the refusal; the explanation carries the whole reason.
        EXPECT_EQ(error.getPlatformError(), "");
    }
    // The refusal travels in the exception alone, so whoever catches it decides how it is shown.
    EXPECT_EQ(stderrText.text(), "");
}

INSTANTIATE_TEST_SUITE_P(RunOptions, UnusableRunVariable, testing::ValuesIn(BAD_VALUES),
                         [](const testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

// Recording over the file being replayed would destroy it, however its name is spelled.
TEST(RunOptions, ARecordingOverTheReplayStopsTheStart)
{
    rig::TemporaryDirectory dir;
    rig::writeFile(dir.path("run.rec"), "recorded");
    // The hard link is a second name for the same file and the symbolic link leads to it. Together
    // with the "/./" spelling, they make three of the four names below differ from the replay's as
    // text, so comparing the strings would miss them.
    ASSERT_EQ(link(dir.path("run.rec").c_str(), dir.path("hard.rec").c_str()), 0);
    ASSERT_EQ(symlink(dir.path("run.rec").c_str(), dir.path("soft.rec").c_str()), 0);
    rig::ScopedVariable replay("TAMO_REPLAY", dir.path("run.rec"));
    for (const std::string& record :
         {dir.path("run.rec"), dir.path() + "/./run.rec", dir.path("hard.rec"), dir.path("soft.rec")}) {
        SCOPED_TRACE(record);
        rig::ScopedVariable recordVariable("TAMO_RECORD", record);
        try {
            RunOptions::fromEnvironment();
            ADD_FAILURE() << "the recording over the replay was taken";
        } catch (const Tamo::EnvironmentError& error) {
            EXPECT_NE(error.getExplanation().find("it is the file of TAMO_REPLAY"), std::string::npos)
                << error.getExplanation();
        }
    }
    // The content must survive all four attempts, which shows that the recording was not opened
    // for truncation before the check refused it.
    EXPECT_EQ(rig::readFile(dir.path("run.rec")), "recorded");
}

// A recording may go to a new file, or over another one, beside the replay.
TEST(RunOptions, ARecordingBesideTheReplayIsTaken)
{
    rig::TemporaryDirectory dir;
    rig::writeFile(dir.path("old.rec"), "recorded");
    rig::writeFile(dir.path("other.rec"), "other");
    rig::ScopedVariable replay("TAMO_REPLAY", dir.path("old.rec"));
    // new.rec does not exist yet, so the comparison with the replay must cope with a missing file;
    // other.rec exists but is a different file, so existing alone is no ground for refusal.
    for (const std::string& record : {dir.path("new.rec"), dir.path("other.rec")}) {
        rig::ScopedVariable recordVariable("TAMO_RECORD", record);
        EXPECT_EQ(RunOptions::fromEnvironment().recordFile, record);
    }
}

}
