// Bitmaps as FreeType's loaders and renderers may hand them over, in every pixel mode and
// both flows, made by hand: the coverage drawn from each, and the bitmaps that do not hold
// their rows, refused without a byte read.
#include "Impl/Text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct BitmapCase {
    const char* name;
    unsigned char pixelMode;
    unsigned width;
    unsigned rows;
    int pitch;
    std::vector<unsigned char> bytes;  // none: a null buffer
    bool isDrawn;
    std::vector<std::uint8_t> coverage;  // row by row, top first
};

void PrintTo(const BitmapCase& c, std::ostream* out) { *out << c.name; }

const BitmapCase BITMAPS[] = {
    {"Mono", FT_PIXEL_MODE_MONO, 10, 2, 2, {0xA0, 0x40, 0xFF, 0xC0}, true, {255, 0,   255, 0,   0,   0,   0,
                                                                            0,   0,   255, 255, 255, 255, 255,
                                                                            255, 255, 255, 255, 255, 255}},
    {"Gray2", FT_PIXEL_MODE_GRAY2, 3, 1, 1, {0xE4}, true, {255, 170, 85}},
    {"Gray4", FT_PIXEL_MODE_GRAY4, 3, 1, 2, {0xF8, 0x10}, true, {255, 136, 17}},
    {"GrayWithPaddedRows", FT_PIXEL_MODE_GRAY, 2, 2, 4, {10, 20, 99, 99, 30, 40, 99, 99}, true, {10, 20, 30, 40}},
    // Going up, the top row is the last in memory.
    {"GrayGoingUp", FT_PIXEL_MODE_GRAY, 2, 2, -2, {30, 40, 10, 20}, true, {10, 20, 30, 40}},
    {"MonoGoingUp", FT_PIXEL_MODE_MONO, 3, 2, -1, {0x20, 0xC0}, true, {255, 255, 0, 0, 0, 255}},
    {"OpaqueBlackAndClearBgra", FT_PIXEL_MODE_BGRA, 2, 1, 8, {0, 0, 0, 255, 0, 0, 0, 0}, true, {255, 0}},
    {"EmptyWithoutABuffer", FT_PIXEL_MODE_GRAY, 0, 0, 0, {}, true, {}},
    {"NoBuffer", FT_PIXEL_MODE_MONO, 4, 4, 1, {}, false, {}},
    {"NoBufferGoingUp", FT_PIXEL_MODE_GRAY, 4, 4, -4, {}, false, {}},
    {"ZeroPitch", FT_PIXEL_MODE_GRAY, 2, 2, 0, {1, 2, 3, 4}, false, {}},
    {"PitchShorterThanAGrayRow", FT_PIXEL_MODE_GRAY, 4, 2, 3, {1, 2, 3, 4, 5, 6}, false, {}},
    {"PitchShorterThanAMonoRow", FT_PIXEL_MODE_MONO, 9, 2, 1, {0xFF, 0xFF}, false, {}},
    {"PitchShorterThanAnUpwardRow", FT_PIXEL_MODE_GRAY4, 4, 2, -1, {0xFF, 0xFF}, false, {}},
    {"LcdSubpixels", FT_PIXEL_MODE_LCD, 3, 1, 3, {1, 2, 3}, false, {}},
    {"VerticalLcdSubpixels", FT_PIXEL_MODE_LCD_V, 1, 3, 1, {1, 2, 3}, false, {}},
    {"NoMode", FT_PIXEL_MODE_NONE, 1, 1, 1, {1}, false, {}},
};

class GlyphCoverage : public testing::TestWithParam<BitmapCase> {
protected:
    void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library_), 0); }
    void TearDown() override { FT_Done_FreeType(library_); }

    FT_Library library_ = nullptr;
};

// The image is filled with stale coverage first, as the atlas's reused image is.
TEST_P(GlyphCoverage, IsEveryPixelsLevelOrARefusal)
{
    const BitmapCase& c = GetParam();
    std::vector<unsigned char> bytes = c.bytes;
    FT_Bitmap bitmap{};
    bitmap.pixel_mode = c.pixelMode;
    bitmap.width = c.width;
    bitmap.rows = c.rows;
    bitmap.pitch = c.pitch;
    bitmap.buffer = bytes.empty() ? nullptr : bytes.data();
    bitmap.num_grays = 256;
    Tamo::GlyphImage image{7, 7, 1, 1, std::vector<std::uint8_t>(49, 9)};
    ASSERT_EQ(Tamo::copyCoverage(library_, bitmap, image), c.isDrawn);
    if (c.isDrawn) {
        EXPECT_EQ(image.width, static_cast<int>(c.width));
        EXPECT_EQ(image.height, static_cast<int>(c.rows));
        EXPECT_EQ(image.coverage, c.coverage);
    }
}

INSTANTIATE_TEST_SUITE_P(Text, GlyphCoverage, testing::ValuesIn(BITMAPS),
                         [](const testing::TestParamInfo<BitmapCase>& info) { return std::string(info.param.name); });

}
