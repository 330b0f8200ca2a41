// The edges of a line as measureText and drawTextBox give them, against the recording fakes:
// an empty text, the line feeds, the spaces at a line's end, a word longer than the line. The
// built-in font's cells are 8 x 16 pixels, so its sizes are known exactly; a loaded font's
// are stated against the same text unwrapped. And measuring is drawing without the pixels.
#include "TestFonts.h"

#include "graphics/SeamFixture.h"
#include "rig/Generator.h"
#include "rig/StderrCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamo::Color;

constexpr int BUILT_IN = 0;
constexpr int SANS = 1;
constexpr int GOTHIC = 2;

std::string sizeOf(Tamo::Vector2i size) { return "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"; }

class TextEdges : public graphics::GraphicSeam {
protected:
    void SetUp() override
    {
        GraphicSeam::SetUp();
        open(false, 320, 240);
        const rig::StderrCapture capture;
        ASSERT_TRUE(graphics_->loadFont(SANS, text::latinFont().c_str(), 16));
        ASSERT_TRUE(graphics_->loadFont(GOTHIC, text::japaneseFont().c_str(), 16));
    }

    std::string measured(int font, const std::string& utf8, int wrapWidth)
    {
        return sizeOf(graphics_->measureText(font, utf8.c_str(), wrapWidth));
    }

    int drawnLines(int font, const std::string& utf8, int wrapWidth)
    {
        return graphics_->drawTextBox(font, 0, 0, wrapWidth, utf8.c_str(), Color());
    }
};

struct Edge {
    const char* name;
    std::string text;
    int wrapWidth;
    const char* size;
    int lines;
};

void PrintTo(const Edge& edge, std::ostream* out) { *out << edge.name; }

const Edge BUILT_IN_EDGES[] = {
    {"Empty", "", 0, "(0, 0)", 0},
    {"EmptyWrapped", "", 100, "(0, 0)", 0},
    {"ALineFeed", "\n", 0, "(0, 32)", 2},
    {"ALineFeedWrapped", "\n", 100, "(0, 32)", 2},
    {"ALineFeedAtTheEnd", "AB\n", 0, "(16, 32)", 2},
    {"ALineFeedAtTheEndWrapped", "AB\n", 100, "(16, 32)", 2},
    {"ALineFeedAtTheStartWrapped", "\nAB", 100, "(16, 32)", 2},
    {"ASpaceAtTheEndOfAnUnwrappedLine", "A ", 0, "(16, 16)", 1},
    {"ASpaceAtTheEndOfALineThatFits", "A ", 100, "(16, 16)", 1},
    {"ASpaceBeforeALineFeed", "A \nB", 0, "(16, 32)", 2},
    {"ASpaceBeforeALineFeedWrapped", "A \nB", 100, "(16, 32)", 2},
    {"OnlySpaces", "   ", 0, "(24, 16)", 1},
    {"TheSpacesWhereALineWasBroken", "AB   CD", 24, "(16, 32)", 2},
    {"ALineThatFitsExactly", "AB CD", 40, "(40, 16)", 1},
    {"OnePixelTooNarrow", "AB CD", 39, "(16, 32)", 2},
    {"AWordLongerThanTheLine", "ABCDE", 16, "(16, 48)", 3},
    {"OnePixelWide", "ABC", 1, "(8, 48)", 3},
    {"ANegativeWidthWrapsNothing", "AB CD", -5, "(40, 16)", 1},
};

class BuiltInFontEdge : public TextEdges, public testing::WithParamInterface<Edge> {};

TEST_P(BuiltInFontEdge, MeasuresAndDrawsAsItsCellsSay)
{
    const Edge& edge = GetParam();
    EXPECT_EQ(measured(BUILT_IN, edge.text, edge.wrapWidth), edge.size);
    EXPECT_EQ(drawnLines(BUILT_IN, edge.text, edge.wrapWidth), edge.lines);
}

INSTANTIATE_TEST_SUITE_P(Text, BuiltInFontEdge, testing::ValuesIn(BUILT_IN_EDGES),
                         [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

// A loaded font's text and the text whose unwrapped size it must have.
struct Likeness {
    const char* name;
    std::string text;
    int wrapWidth;
    std::string like;  // measured unwrapped
};

void PrintTo(const Likeness& c, std::ostream* out) { *out << c.name; }

const Likeness SANS_EDGES[] = {
    {"ASpaceAtTheEndOfAnUnwrappedLineTakesRoom", "A ", 0, "A\xC2\xA0"},
    {"ASpaceAtTheEndOfALineThatFitsTakesRoom", "A ", 1000, "A\xC2\xA0"},
    {"ASpaceBeforeALineFeedTakesRoom", "A \nB", 1000, "A\xC2\xA0\nB"},
    {"ALineFeedWrapped", "\n", 1000, "\n"},
    {"ALineFeedAtTheEndWrapped", "AV\n", 1000, "AV\n"},
};

class SansEdge : public TextEdges, public testing::WithParamInterface<Likeness> {};

TEST_P(SansEdge, MeasuresAsTheLikeTextUnwrapped)
{
    const Likeness& c = GetParam();
    EXPECT_EQ(measured(SANS, c.text, c.wrapWidth), measured(SANS, c.like, 0));
}

INSTANTIATE_TEST_SUITE_P(Text, SansEdge, testing::ValuesIn(SANS_EDGES),
                         [](const testing::TestParamInfo<Likeness>& info) { return std::string(info.param.name); });

TEST_F(TextEdges, AnEmptyTextIsNoLineInEveryFont)
{
    for (const int font : {BUILT_IN, SANS, GOTHIC}) {
        for (const int wrapWidth : {0, 100}) {
            EXPECT_EQ(measured(font, "", wrapWidth), "(0, 0)") << "font " << font << ", wrapped at " << wrapWidth;
            EXPECT_EQ(drawnLines(font, "", wrapWidth), 0) << "font " << font << ", wrapped at " << wrapWidth;
        }
    }
}

// The empty lines are laid out after a longer one, whose pens the layout has just used.
TEST_F(TextEdges, AWrappedEmptyLineTakesNoRoomWhateverCameBefore)
{
    for (const int font : {BUILT_IN, SANS}) {
        measured(font, "AV To Wavy", 1000);
        EXPECT_EQ(measured(font, "\n\n", 1000), measured(font, "\n\n", 0)) << "font " << font;
    }
}

// For generated texts and widths: the size measured is the one of the lines drawn, the same
// before and after drawing, and nothing for no line.
TEST_F(TextEdges, MeasuringIsDrawingWithoutThePixels)
{
    const std::vector<std::string> pieces = {
        "A", "V", "To", " ", "  ", "\n", "\xE6\x97\xA5", "\xE3\x81\xAD", "\xE3\x80\x82", "w"};
    const std::vector<int> wrapWidths = {0, -3, 1, 8, 17, 40, 1000};
    const int lineHeights[] = {16, graphics_->measureText(SANS, "A", 0).y, graphics_->measureText(GOTHIC, "A", 0).y};
    for (const std::uint64_t seed : {11u, 12u, 13u}) {
        rig::Generator generator(seed);
        for (int i = 0; i < 200; ++i) {
            const int font = static_cast<int>(generator.below(3));
            const std::string utf8 = generator.join(pieces, 8);
            const int wrapWidth = generator.pick(wrapWidths);
            const std::string before = measured(font, utf8, wrapWidth);
            const int lines = drawnLines(font, utf8, wrapWidth);
            const Tamo::Vector2i after = graphics_->measureText(font, utf8.c_str(), wrapWidth);
            const bool isAlike = sizeOf(after) == before && after.y == lines * lineHeights[font]
                && (lines > 0 || after.x == 0) && lines >= 0;
            if (!isAlike) {
                ADD_FAILURE() << "seed " << seed << ", case " << i << ": font " << font << ", " << rig::quoted(utf8)
                              << " wrapped at " << wrapWidth << ": measured " << before << ", then " << sizeOf(after)
                              << " around " << lines << " lines drawn";
                break;
            }
        }
    }
}

}
