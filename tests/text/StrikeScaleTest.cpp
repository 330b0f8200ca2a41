// A font of bitmaps alone, of one strike 8 pixels to the em, asked at other heights: its glyph,
// its advances and its lines scale with the height, as an outline's would; at its own height it
// stays as the strike draws it.
#include "MadeFonts.h"

#include "Impl/Text/Font.h"
#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/Shaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int STRIKE = 8;
constexpr int ASCENT = 6;
constexpr int ADVANCE = 5;

// Two squares of `side` pixels on a diagonal, the lower one on the baseline: the glyph "A" at
// `side` 2 and at any scale of it.
std::vector<std::uint8_t> diagonal(int side)
{
    std::vector<std::uint8_t> coverage;
    for (int y = 0; y < 2 * side; ++y) {
        for (int x = 0; x < 2 * side; ++x) {
            coverage.push_back((x < side) == (y < side) ? 255 : 0);
        }
    }
    return coverage;
}

struct Height {
    const char* name;
    int pixelHeight;
    int squareSide;  // of the glyph drawn
    int widthOfAA;
    int ascender;
    int lineHeight;
};

void PrintTo(const Height& c, std::ostream* out) { *out << c.name; }

const Height HEIGHTS[] = {
    {"ItsOwn", 8, 2, 10, 6, 8},
    {"Twice", 16, 4, 20, 12, 16},
    {"Half", 4, 1, 5, 3, 4},
    {"OneAndAHalf", 12, 3, 15, 9, 12},
};

// The font at the height asked, with "AA" laid out in it.
class OneStrike : public testing::TestWithParam<Height> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(FT_Init_FreeType(&freeType_), 0);
        const std::string bdf = text::oneStrikeBdf(STRIKE, ASCENT, {"##..", "##..", "..##", "..##"}, ADVANCE);
        std::string error;
        std::unique_ptr<Tamo::FontFace> face =
            Tamo::FontFace::load(freeType_, std::make_shared<const std::vector<std::uint8_t>>(bdf.begin(), bdf.end()),
                                 0, GetParam().pixelHeight, error);
        ASSERT_NE(face, nullptr) << error;
        font_ = std::make_unique<Tamo::Font>(std::move(face));
        shaper_.layOut(*font_, "AA", 0, layout_);
        ASSERT_EQ(layout_.glyphs.size(), 2u);
    }

    void TearDown() override
    {
        font_.reset();
        FT_Done_FreeType(freeType_);
    }

    FT_Library freeType_ = nullptr;
    Tamo::FontLibrary library_;
    Tamo::Shaper shaper_{library_};
    std::unique_ptr<Tamo::Font> font_;
    Tamo::TextLayout layout_;
};

TEST_P(OneStrike, DrawsItsGlyphAtTheHeightAsked)
{
    const Height& c = GetParam();
    Tamo::GlyphImage image;
    ASSERT_TRUE(font_->getFace()->render(layout_.glyphs[0].glyph, 1024, image));
    EXPECT_EQ(image.width, 2 * c.squareSide);
    EXPECT_EQ(image.height, 2 * c.squareSide);
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 2 * c.squareSide);
    EXPECT_EQ(image.coverage, diagonal(c.squareSide));
}

TEST_P(OneStrike, MeasuresItsAdvancesAndLinesAtTheHeightAsked)
{
    const Height& c = GetParam();
    EXPECT_EQ(font_->getAscender(), c.ascender);
    EXPECT_EQ(font_->getLineHeight(), c.lineHeight);
    EXPECT_EQ(layout_.width, c.widthOfAA);
    EXPECT_EQ(layout_.height, c.lineHeight);
}

INSTANTIATE_TEST_SUITE_P(Text, OneStrike, testing::ValuesIn(HEIGHTS),
                         [](const testing::TestParamInfo<Height>& info) { return std::string(info.param.name); });

}
