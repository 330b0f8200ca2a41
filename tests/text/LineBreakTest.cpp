// Wrapping at Unicode's break opportunities, seen as the lines that the layout makes of a text:
// Japanese in the committed Gothic font, whose kana and kanji are all 16 pixels wide at 16
// pixels to the em, and Latin letters through fallback to the committed sans.
#include "TestFonts.h"
#include "WrappedLines.h"

#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/Shaper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int EM = text::WRAPPING_EM;

class LineBreak : public testing::Test {
protected:
    void SetUp() override
    {
        std::unique_ptr<Tamo::FontFace> face = library_.load(text::japaneseFont().c_str(), EM);
        ASSERT_NE(face, nullptr);
        font_ = std::make_unique<Tamo::Font>(std::move(face));
    }

    std::vector<std::string> linesOf(const std::string& utf8, int wrapWidth)
    {
        return text::linesOf(shaper_, *font_, utf8, wrapWidth);
    }

    std::int64_t widthOf(const std::string& utf8)
    {
        Tamo::TextLayout layout;
        shaper_.layOut(*font_, utf8.c_str(), 0, layout);
        return layout.width;
    }

    Tamo::FontLibrary library_;
    Tamo::Shaper shaper_{library_};
    std::unique_ptr<Tamo::Font> font_;
};

TEST_F(LineBreak, LinesBreakAtTheOpportunitiesOfUnicodesRules)
{
    for (const text::WrappingCase& c : text::wrappingCases()) {
        EXPECT_EQ(linesOf(c.text, c.wrapWidth), c.lines) << c.rule;
    }
}

// Latin words keep together and break after their spaces, which take no room at the line's end;
// Japanese around them breaks between its characters.
// The widths come from the lines laid out unwrapped.
TEST_F(LineBreak, AMixedParagraphBreaksAtSpacesInLatinAndBetweenJapaneseCharacters)
{
    const std::int64_t firstLine = widthOf("吾輩はcat");
    const int withNextWord = static_cast<int>(widthOf("吾輩はcat and"));
    ASSERT_LT(firstLine, withNextWord);
    EXPECT_EQ(linesOf("吾輩はcat and dogです。", withNextWord - 1),
              (std::vector<std::string>{"吾輩はcat ", "and dogで", "す。"}));
    EXPECT_EQ(linesOf("吾輩はcat and dogです。", withNextWord),
              (std::vector<std::string>{"吾輩はcat and ", "dogです。"}));
}

}
