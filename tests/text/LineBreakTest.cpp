// Wrapping at Unicode's break opportunities, seen as the lines that the layout makes of a text:
// Japanese in the committed Gothic font, whose kana and kanji are all 16 pixels wide at 16
// pixels to the em, and Latin letters through fallback to the committed sans.
#include "TestFonts.h"

#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/Shaper.h"
#include "Impl/Text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int EM = 16;

std::u32string codePointsOf(const std::string& utf8)
{
    std::vector<char32_t> codePoints;
    Tamo::decodeUtf8(utf8.c_str(), codePoints);
    return {codePoints.begin(), codePoints.end()};
}

std::string utf8Of(const std::u32string& codePoints)
{
    std::string bytes;
    for (const char32_t c : codePoints) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

class LineBreak : public testing::Test {
protected:
    void SetUp() override
    {
        std::unique_ptr<Tamo::FontFace> face = library_.load(text::japaneseFont().c_str(), EM);
        ASSERT_NE(face, nullptr);
        font_ = std::make_unique<Tamo::Font>(std::move(face));
    }

    // The lines of `text` wrapped at `wrapWidth`, each as its text: the texts drawn here have a
    // glyph for each character.
    std::vector<std::string> linesOf(const std::string& utf8, int wrapWidth)
    {
        Tamo::TextLayout layout;
        shaper_.layOut(*font_, utf8.c_str(), wrapWidth, layout);
        std::u32string text = codePointsOf(utf8);
        text.erase(std::remove(text.begin(), text.end(), U'\n'), text.end());
        EXPECT_EQ(layout.glyphs.size(), text.size()) << utf8;
        std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount));
        for (std::size_t i = 0; i < layout.glyphs.size() && i < text.size(); ++i) {
            const int line = (layout.glyphs[i].y - font_->getAscender()) / font_->getLineHeight();
            lines.at(static_cast<std::size_t>(line)) += utf8Of(text.substr(i, 1));
        }
        return lines;
    }

    int widthOf(const std::string& utf8)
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
    const struct {
        const char* rule;
        const char* text;
        int wrapWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"between kana, never before 。 or after 「",
         "これは「テスト」です。",
         5 * EM,
         {"これは「テ", "スト」で", "す。"}},
        {"never before 、 nor before 」", "ねこ、いぬ」です", 2 * EM, {"ね", "こ、", "い", "ぬ」", "です"}},
        {"never before a small kana", "あきゃあ", 2 * EM, {"あ", "きゃ", "あ"}},
        {"never before the prolonged sound mark", "ゲームです", 2 * EM, {"ゲー", "ムで", "す"}},
        {"never before ！", "ああっ！", 3 * EM, {"あ", "あっ！"}},
        {"a line that fits stays whole", "吾輩は猫である。", 8 * EM, {"吾輩は猫である。"}},
        {"no wrapping at 0", "吾輩は猫である。名前はまだ無い。", 0, {"吾輩は猫である。名前はまだ無い。"}},
        {"a new line always breaks", "ねこ\nいぬ", 0, {"ねこ", "いぬ"}},
        {"an empty line between", "ね\n\nこ", 0, {"ね", "", "こ"}},
        {"a word longer than the line fills each line", "あっっっっ", 2 * EM, {"あっ", "っっ", "っ"}},
        {"at 1 pixel each character is a line", "あいう", 1, {"あ", "い", "う"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(c.text, c.wrapWidth), c.lines) << c.rule;
    }
}

// Latin words keep together and break after their spaces, which take no room at the line's end;
// Japanese around them breaks between its characters.
// The widths come from the lines laid out unwrapped.
TEST_F(LineBreak, AMixedParagraphBreaksAtSpacesInLatinAndBetweenJapaneseCharacters)
{
    const int firstLine = widthOf("吾輩はcat");
    const int withNextWord = widthOf("吾輩はcat and");
    ASSERT_LT(firstLine, withNextWord);
    EXPECT_EQ(linesOf("吾輩はcat and dogです。", withNextWord - 1),
              (std::vector<std::string>{"吾輩はcat ", "and dogで", "す。"}));
    EXPECT_EQ(linesOf("吾輩はcat and dogです。", withNextWord),
              (std::vector<std::string>{"吾輩はcat and ", "dogです。"}));
}

}
