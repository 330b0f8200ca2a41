// tamo-compare-png, as a game's replay test runs it: what it says and its status for pictures
// that are the same, that differ in pixels or in size, and for a file that is no picture.
#include "PngFile.h"

#include "rig/Commands.h"
#include "rig/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>

namespace {

// A picture of one colour.
assets::RgbaImage filled(int width, int height, std::uint8_t grey)
{
    assets::RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.set(x, y, grey, grey, grey, 255);
        }
    }
    return image;
}

struct Comparison {
    // The name also ends the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    assets::RgbaImage actual;
    int status;
    // What standard error says, after the program's name; empty for nothing.
    std::string said;
    // True only where the sizes match and pixels differ; a size mismatch must leave no
    // difference.png behind.
    bool isDifferenceWritten;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name on a failure
// instead of the struct's raw bytes.
void PrintTo(const Comparison& c, std::ostream* out) { *out << c.name; }

assets::RgbaImage withOnePixelChanged()
{
    assets::RgbaImage image = filled(4, 4, 100);
    // Pixel (2, 1) goes from grey 100 to black, so 1 of the 16 pixels differs.
    image.set(2, 1, 0, 0, 0, 255);
    return image;
}

// Against a 4 x 4 reference in grey 100.
const Comparison COMPARISONS[] = {
    {"TheSamePicture", filled(4, 4, 100), 0, "", false},
    {"OnePixelChanged", withOnePixelChanged(), 1, ": 1 pixels differ from expected.png", true},
    {"EveryPixelChanged", filled(4, 4, 101), 1, ": 16 pixels differ from expected.png", true},
    {"LargerOnBothSides", filled(5, 5, 100), 3,
     ": the sizes differ: actual.png is 5x5, expected.png is 4x4; no pixel compared", false},
    {"NarrowerOfTheSameArea", filled(2, 8, 100), 3,
     ": the sizes differ: actual.png is 2x8, expected.png is 4x4; no pixel compared", false},
};

class PictureComparison : public testing::Test {
protected:
    // Runs inside the temporary directory, so the messages can be matched with bare file names.
    // Standard error is folded into the output, so one string holds all that the program printed.
    rig::CommandRun compare() const
    {
        return rig::runInDirectory(directory_.path(), "",
                                   TAMO_COMPARE_PNG " expected.png actual.png difference.png 2>&1");
    }

    rig::TemporaryDirectory directory_;
};

class ComparePng : public PictureComparison, public testing::WithParamInterface<Comparison> {};

TEST_P(ComparePng, SaysWhatDiffersAndExitsWithItsStatus)
{
    const Comparison& c = GetParam();
    ASSERT_TRUE(assets::writePng(directory_.path("expected.png"), filled(4, 4, 100)));
    ASSERT_TRUE(assets::writePng(directory_.path("actual.png"), c.actual));
    const rig::CommandRun run = compare();
    // WEXITSTATUS has a meaning only after a normal exit, so a run ended by a signal stops here.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.output;
    // Searching for an empty string would succeed on any output, so silence needs a comparison of
    // its own.
    if (c.said.empty()) {
        EXPECT_EQ(run.output, "");
    } else {
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
    // Reading the file doubles as the check that it exists: it must fail when no difference was to
    // be written.
    assets::RgbaImage difference(0, 0);
    EXPECT_EQ(assets::readPng(directory_.path("difference.png"), difference), c.isDifferenceWritten);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ComparePng, testing::ValuesIn(COMPARISONS),
                         [](const testing::TestParamInfo<Comparison>& info) { return std::string(info.param.name); });

TEST_F(PictureComparison, AFileThatIsNoPictureIsStatusTwo)
{
    ASSERT_TRUE(assets::writePng(directory_.path("expected.png"), filled(4, 4, 100)));
    // The file has the name of a PNG, so only its content can give it away.
    rig::writeFile(directory_.path("actual.png"), "not a picture\n");
    const rig::CommandRun run = compare();
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
    EXPECT_NE(run.output.find("cannot read expected.png or actual.png as PNG"), std::string::npos) << run.output;
}

}
