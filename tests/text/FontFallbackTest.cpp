// The fallback face for a character a font lacks, by character and by size: each size gets a
// face of its own size, found once, and a character no font has gets none.
#include "LaidOutText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char32_t KANJI = U'\u65E5';
constexpr char32_t OTHER_KANJI = U'\u672C';
constexpr char32_t IN_NO_FONT = U'\U0010FFFD';

struct FallbackCase {
    const char* name;
    char32_t codePoint;
    std::vector<int> pixelHeights;  // asked for in this order
};

void PrintTo(const FallbackCase& c, std::ostream* out) { *out << c.name; }

const FallbackCase FALLBACK_CASES[] = {
    {"KanjiAt16Then32", KANJI, {16, 32}},
    {"KanjiAt32Then16", KANJI, {32, 16}},
    {"LatinAt12Then40Then12", U'A', {12, 40, 12}},
};

using Fallback = text::LoadedFonts;

class FallbackSize : public Fallback, public testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackSize, IsTheSizeAskedFor)
{
    for (const int pixelHeight : GetParam().pixelHeights) {
        const Tamo::FontFace* face = library_.findFallback(GetParam().codePoint, pixelHeight);
        ASSERT_NE(face, nullptr) << pixelHeight << " pixels";
        EXPECT_EQ(face->getPixelHeight(), pixelHeight);
        EXPECT_TRUE(face->hasGlyphFor(GetParam().codePoint)) << pixelHeight << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Text, FallbackSize, testing::ValuesIn(FALLBACK_CASES),
                         [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

// The Gothic font's kanji are one em wide, so that a font's fallback shows its size.
TEST_F(Fallback, IsLaidOutAtTheSizeOfTheFontItStandsIn)
{
    int id = 0;
    for (const int pixelHeight : {16, 32, 16}) {
        Tamo::TextLayout layout;
        shaper_.layOut(load(++id, text::latinFont(), pixelHeight), "\xE6\x97\xA5\xE6\x9C\xAC", 0, layout);
        EXPECT_EQ(layout.width, 2 * pixelHeight) << pixelHeight << " pixels";
    }
}

// The faces stay as long as the library; a face of a file at a size serves every character
// of it.
TEST_F(Fallback, AFallbackFaceIsFoundOncePerFileAndSize)
{
    const Tamo::FontFace* face = library_.findFallback(KANJI, 16);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(library_.findFallback(KANJI, 16), face);
    EXPECT_EQ(library_.findFallback(OTHER_KANJI, 16), face);
    EXPECT_NE(library_.findFallback(KANJI, 17), face);
}

TEST_F(Fallback, ACharacterThatNoFontHasHasNoFallback)
{
    for (const int pixelHeight : {16, 32, 16}) {
        EXPECT_EQ(library_.findFallback(IN_NO_FONT, pixelHeight), nullptr) << pixelHeight << " pixels";
    }
}

}
