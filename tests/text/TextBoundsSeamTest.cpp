// Text at the edges of what the numbers hold, against the recording fakes: texts whose
// layout is wider or taller than an int's pixels, and positions that no whole pixel of a float
// can take. Each is worth its run under the sanitizers, which catch an overflow that a build
// without them passes over as a wrong number.
#include "TestFonts.h"

#include "graphics/SeamFixture.h"
#include "rig/Reports.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

using graphics::GraphicSeam;

constexpr int BUILT_IN = 0;
constexpr int SANS = 1;
constexpr int LARGEST = 512;  // the largest size a font loads at
constexpr std::size_t MEBIBYTE = 1u << 20;

const char* const FILE_ = "Impl/GraphicMgrImpl.cpp";
const std::string POSITION_REPORT =
    "isPositionInRange && \"描画位置が不正です。\" (x or y is not a number from -16777215 to 16777215)";

class TextBounds : public GraphicSeam {
protected:
    void SetUp() override
    {
        GraphicSeam::SetUp();
        open(false, 320, 240);
    }

    void loadSans(int pixelHeight)
    {
        const rig::StderrCapture capture;
        ASSERT_TRUE(graphics_->loadFont(SANS, text::latinFont().c_str(), pixelHeight));
    }
};

// The width of a long line is the sum of its advances: 80,000 letters measure 16 times 5,000
// of them, to the rounding of each 5,000.
TEST_F(TextBounds, ALineWiderThanAnIntsFixedPointMeasuresItsWholeWidth)
{
    loadSans(LARGEST);
    const int part = graphics_->measureText(SANS, std::string(5000, 'M').c_str(), 0).x;
    const Tamo::Vector2i whole = graphics_->measureText(SANS, std::string(80000, 'M').c_str(), 0);
    EXPECT_NEAR(whole.x, 16.0 * part, 16.0);
    EXPECT_EQ(whole.y, graphics_->measureText(SANS, "M", 0).y);
}

TEST_F(TextBounds, FourMebibytesOfTheBuiltInFontMeasureEightPixelsACharacter)
{
    const std::string text(4 * MEBIBYTE, 'a');
    EXPECT_EQ(graphics_->measureText(BUILT_IN, text.c_str(), 0).x, 8 * static_cast<int>(text.size()));
}

// A size beyond an int's pixels is the largest int, never a wrong small number; the lines
// still count.
TEST_F(TextBounds, ASizeBeyondAnIntIsTheLargestInt)
{
    loadSans(LARGEST);
    const Tamo::Vector2i line = graphics_->measureText(SANS, "@", 0);
    const std::string newLines(4 * MEBIBYTE, '\n');
    ASSERT_GT((static_cast<double>(newLines.size()) + 1) * line.y, INT_MAX);
    EXPECT_EQ(graphics_->measureText(SANS, newLines.c_str(), 0).y, INT_MAX);
    EXPECT_EQ(graphics_->drawTextBox(SANS, 0, 0, 0, newLines.c_str(), Tamo::Color()),
              static_cast<int>(newLines.size()) + 1);

    const std::string wide(static_cast<std::size_t>(INT_MAX / line.x) + 1, '@');
    EXPECT_EQ(graphics_->measureText(SANS, wide.c_str(), 0).x, INT_MAX);
}

struct Position {
    const char* name;
    float x, y;
};

void PrintTo(const Position& c, std::ostream* out) { *out << c.name; }

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr float FLOAT_MAX = std::numeric_limits<float>::max();
constexpr float TWO_TO_THE_24 = 16777216.0f;
constexpr float TWO_TO_THE_31 = 2147483648.0f;
constexpr float JUST_BELOW_TWO_TO_THE_31 = 2147483520.0f;  // converts to an int; a glyph's offset does not fit

const Position OUT_OF_RANGE[] = {
    {"NotANumberX", NOT_A_NUMBER, 10},
    {"NotANumberY", 10, NOT_A_NUMBER},
    {"NotANumberBoth", NOT_A_NUMBER, NOT_A_NUMBER},
    {"NegativeNotANumberX", -NOT_A_NUMBER, 10},
    {"InfiniteX", INFINITE, 10},
    {"MinusInfiniteX", -INFINITE, 10},
    {"InfiniteY", 10, INFINITE},
    {"MinusInfiniteY", 10, -INFINITE},
    {"LargestFloatX", FLOAT_MAX, 10},
    {"LowestFloatY", 10, -FLOAT_MAX},
    {"TenToThe30X", 1e30f, 10},
    {"MinusTenToThe30X", -1e30f, 10},
    {"TenToThe30Y", 10, 1e30f},
    {"MinusTenToThe30Y", 10, -1e30f},
    {"TwoToThe31X", TWO_TO_THE_31, 10},
    {"MinusTwoToThe31X", -TWO_TO_THE_31, 10},
    {"TwoToThe31Y", 10, TWO_TO_THE_31},
    {"MinusTwoToThe31Y", 10, -TWO_TO_THE_31},
    {"JustBelowTwoToThe31X", JUST_BELOW_TWO_TO_THE_31, 10},
    {"JustBelowTwoToThe31Y", 10, JUST_BELOW_TWO_TO_THE_31},
    {"MinusTwoToThe31PlusGlyphBearingX", -JUST_BELOW_TWO_TO_THE_31, 10},
    {"MinusTwoToThe31PlusGlyphBearingY", 10, -JUST_BELOW_TWO_TO_THE_31},
    {"TwoToThe30X", 1073741824.0f, 10},
    {"TwoToThe30Y", 10, 1073741824.0f},
    {"TwoToThe24X", TWO_TO_THE_24, 10},
    {"MinusTwoToThe24X", -TWO_TO_THE_24, 10},
    {"TwoToThe24Y", 10, TWO_TO_THE_24},
    {"MinusTwoToThe24Y", 10, -TWO_TO_THE_24},
    {"BothFarOff", 1e20f, -1e20f},
    {"InRangeXWithNotANumberY", 100.5f, NOT_A_NUMBER},
};

class TextPosition : public TextBounds, public testing::WithParamInterface<Position> {};

// Through both operations, immediate and held, in the built-in font and a loaded one: not a
// call reaches GL, and the one report names the position.
TEST_P(TextPosition, OutOfRangeDrawsNothingWithOneReport)
{
    loadSans(24);
    const Position& c = GetParam();
    for (const int font : {BUILT_IN, SANS}) {
        for (const bool isBoxed : {false, true}) {
            for (const bool isHeld : {false, true}) {
                const std::string where = std::string(isBoxed ? "drawTextBox" : "drawText") + ", font "
                    + std::to_string(font) + (isHeld ? ", held" : ", immediate");
                const rig::StderrCapture capture;
                const int start = logSize();
                graphics_->holdDrawing(isHeld);
                if (isBoxed) {
                    EXPECT_EQ(graphics_->drawTextBox(font, c.x, c.y, 40, "AVé Wavy\njig", Tamo::Color()), 0) << where;
                } else {
                    graphics_->drawText(font, c.x, c.y, "AVé Wavy\njig", Tamo::Color());
                }
                graphics_->holdDrawing(false);
                EXPECT_EQ(callsFrom(start), std::vector<std::string>{}) << where;
                EXPECT_TRUE(rig::isOneReport(capture.text(), FILE_, POSITION_REPORT)) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Text, TextPosition, testing::ValuesIn(OUT_OF_RANGE),
                         [](const testing::TestParamInfo<Position>& info) { return std::string(info.param.name); });

// The last whole pixels inside the range draw as any other, with no report: immediate drawing
// hands them to GL, and held drawing leaves them out as off the screen.
TEST_F(TextBounds, PositionsJustInsideTheRangeDrawWithoutAReport)
{
    loadSans(24);
    const float inside = std::nextafter(TWO_TO_THE_24, 0.0f);
    for (const float x : {-inside, inside}) {
        for (const bool isHeld : {false, true}) {
            const rig::StderrCapture capture;
            const int start = logSize();
            graphics_->holdDrawing(isHeld);
            graphics_->drawText(SANS, x, -x, "AV", Tamo::Color());
            graphics_->holdDrawing(false);
            EXPECT_EQ(callsSince(start, "glBegin(").size(), isHeld ? 0u : 2u) << x << (isHeld ? ", held" : "");
            EXPECT_EQ(capture.text(), "") << x << (isHeld ? ", held" : "");
        }
    }
}

}
