// Text at the edges of what the numbers hold, against the recording fakes: texts whose
// layout is wider or taller than an int's pixels. Each is worth its run under the sanitizers,
// which catch an overflow that a build without them passes over as a wrong number.
#include "TestFonts.h"

#include "graphics/SeamFixture.h"

#include <climits>
#include <string>

namespace {

using graphics::GraphicSeam;

constexpr int BUILT_IN = 0;
constexpr int SANS = 1;
constexpr int LARGEST = 512;  // the largest size a font loads at
constexpr std::size_t MEBIBYTE = 1u << 20;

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

}
