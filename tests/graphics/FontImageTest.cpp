// The committed font image holds what drawString expects of it.
#include "Impl/Graphics/BuiltInFont.h"
#include "Impl/Graphics/PngImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reads the committed font image afresh for each fixture test and checks its grid: cells of 8 by
// 16 pixels, 16 to a row, placed by character code. A last test decodes the built-in copy and
// compares it with the file's pixels.
constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;

class FontImage : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test looks at pixels that
    // were not read.
    void SetUp() override { ASSERT_TRUE(font_.read("tamolibfont.png", 4096)); }

    const std::uint8_t* pixel(int x, int y) const
    {
        return font_.getPixels() + (static_cast<std::size_t>(y) * font_.getWidth() + x) * 4;
    }

    int opaquePixelsOfCell(int code) const
    {
        int count = 0;
        for (int y = 0; y < GLYPH_HEIGHT; ++y) {
            for (int x = 0; x < GLYPH_WIDTH; ++x) {
                // Code 65 is in column 1 of row 4, so its cell starts at x 8, y 64; byte 3 of a
                // pixel is its alpha.
                count += pixel((code % 16) * GLYPH_WIDTH + x, (code / 16) * GLYPH_HEIGHT + y)[3] != 0 ? 1 : 0;
            }
        }
        return count;
    }

    Tamo::PngImage font_;
};

TEST_F(FontImage, HoldsTheCellsOfCodesZeroTo127)
{
    EXPECT_GE(font_.getWidth(), 16 * GLYPH_WIDTH);
    EXPECT_GE(font_.getHeight(), 8 * GLYPH_HEIGHT);
}

TEST_F(FontImage, EveryPixelIsOpaqueWhiteOrFullyTransparent)
{
    for (int y = 0; y < font_.getHeight(); ++y) {
        for (int x = 0; x < font_.getWidth(); ++x) {
            const std::uint8_t* p = pixel(x, y);
            const bool isWhite = p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
            // The colour under a fully transparent pixel is free; the first bad pixel ends the
            // test.
            ASSERT_TRUE(isWhite || p[3] == 0) << "at " << x << ", " << y;
        }
    }
}

TEST_F(FontImage, PrintableCodesHaveGlyphsAndTheSpaceAndControlCodesAreEmpty)
{
    for (int code = 0; code < 128; ++code) {
        // 32 is the space and 127 is DEL, so 33 to 126 must show something.
        const bool isVisible = code > 32 && code < 127;
        EXPECT_EQ(opaquePixelsOfCell(code) > 0, isVisible) << "code " << code;
    }
}

}

namespace {

// The copy built into the library is the committed image, byte for byte once decoded.
TEST(BuiltInFont, DecodesToThePixelsOfTheFontFile)
{
    Tamo::PngImage file;
    ASSERT_TRUE(file.read("tamolibfont.png", 4096));
    const Tamo::ImageBytes builtIn = Tamo::builtInFontImage();
    Tamo::PngImage copy;
    ASSERT_TRUE(copy.readMemory(builtIn.data, builtIn.size, 4096)) << copy.getError();
    // Equal dimensions come first because std::equal gets no end for the file's pixels.
    ASSERT_EQ(copy.getWidth(), file.getWidth());
    ASSERT_EQ(copy.getHeight(), file.getHeight());
    const std::size_t size = static_cast<std::size_t>(file.getWidth()) * file.getHeight() * 4;
    EXPECT_TRUE(std::equal(copy.getPixels(), copy.getPixels() + size, file.getPixels()));
}

}
