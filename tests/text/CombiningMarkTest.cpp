// Runs of combining marks, whose shaping grows with the square of a run's length: a letter
// keeps 30 marks in a row, as many as Unicode's stream-safe text format allows, and the rest
// are left out before shaping. In the committed sans, which has U+0301 and no precomposed
// letter for "Z" with it, and in the built-in font, whose marks come from the sans by fallback.
#include "TestFonts.h"

#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/Shaper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int EM = 24;

std::string marks(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\xCC\x81";  // U+0301 COMBINING ACUTE ACCENT
    }
    return text;
}

class CombiningMark : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            std::unique_ptr<Tamo::FontFace> face = library_.load(text::latinFont().c_str(), EM);
            ASSERT_NE(face, nullptr);
            font_ = Tamo::Font(std::move(face));
        }
    }

    const Tamo::TextLayout& layOut(const std::string& text)
    {
        shaper_.layOut(font_, text.c_str(), 0, layout_);
        return layout_;
    }

    // The glyphs, the lines and the size, as text that a comparison shows.
    std::string described(const std::string& text)
    {
        const Tamo::TextLayout& layout = layOut(text);
        std::string description = std::to_string(layout.lineCount) + " lines, " + std::to_string(layout.width) + " x "
            + std::to_string(layout.height) + ":";
        for (const Tamo::PlacedGlyph& glyph : layout.glyphs) {
            description += " " + std::string(glyph.face != nullptr ? "face" : "cell") + std::to_string(glyph.glyph)
                + "@" + std::to_string(glyph.x) + "," + std::to_string(glyph.y);
        }
        return description;
    }

    Tamo::FontLibrary library_;
    Tamo::Shaper shaper_{library_};
    Tamo::Font font_;
    Tamo::TextLayout layout_;
};

TEST_P(CombiningMark, MarksBeyondThirtyInARowAreLeftOut)
{
    const std::string thirty = described("Z" + marks(30) + "a");
    EXPECT_NE(described("Z" + marks(29) + "a"), thirty);
    EXPECT_EQ(described("Z" + marks(31) + "a"), thirty);
    EXPECT_EQ(described("Z" + marks(100) + "a"), thirty);
}

// Each letter, and each line, starts a run of its own.
TEST_P(CombiningMark, EachLetterKeepsThirtyMarks)
{
    EXPECT_EQ(described("Z" + marks(40) + "Z" + marks(40) + "\n" + marks(40)),
              described("Z" + marks(30) + "Z" + marks(30) + "\n" + marks(30)));
}

TEST_P(CombiningMark, TwentyThousandMarksLayOutToALetterAndThirtyMarks)
{
    EXPECT_EQ(layOut("Z" + marks(20000)).glyphs.size(), 31u);
}

INSTANTIATE_TEST_SUITE_P(Text, CombiningMark, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "Sans" : "BuiltInFont");
});

}
