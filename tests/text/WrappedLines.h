#ifndef TAMO_TESTS_TEXT_WRAPPEDLINES_H
#define TAMO_TESTS_TEXT_WRAPPEDLINES_H

// Wrapping at Unicode's break opportunities, seen as the lines that the layout makes of a text:
// the cases, in the committed Gothic font at 16 pixels to the em, whose kana and kanji are all
// one em wide, and the lines of a laid-out text. The desktop's line-break tests and the web's
// text page hold the same cases, both broken by the one libunibreak.
#include "Impl/Text/Font.h"
#include "Impl/Text/Shaper.h"
#include "Impl/Text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace text {

constexpr int WRAPPING_EM = 16;

struct WrappingCase {
    const char* rule;
    const char* text;
    int wrapWidth;
    std::vector<std::string> lines;
};

inline const std::vector<WrappingCase>& wrappingCases()
{
    constexpr int EM = WRAPPING_EM;
    static const std::vector<WrappingCase> cases = {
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
    return cases;
}

inline std::u32string codePointsOf(const std::string& utf8)
{
    std::vector<char32_t> codePoints;
    Tamo::decodeUtf8(utf8.c_str(), codePoints);
    return {codePoints.begin(), codePoints.end()};
}

inline std::string utf8Of(const std::u32string& codePoints)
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

// The lines of `utf8` laid out in `font` and wrapped at `wrapWidth`, each as its text, for texts
// that have a glyph for each character; a layout of another number of glyphs is one line that
// says so, which no case expects.
inline std::vector<std::string> linesOf(Tamo::Shaper& shaper, const Tamo::Font& font, const std::string& utf8,
                                        int wrapWidth)
{
    Tamo::TextLayout layout;
    shaper.layOut(font, utf8.c_str(), wrapWidth, layout);
    std::u32string text = codePointsOf(utf8);
    text.erase(std::remove(text.begin(), text.end(), U'\n'), text.end());
    if (layout.glyphs.size() != text.size()) {
        return {std::to_string(layout.glyphs.size()) + " glyphs for " + std::to_string(text.size()) + " characters"};
    }
    std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount));
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const std::int64_t line = (layout.glyphs[i].y - font.getAscender()) / font.getLineHeight();
        lines.at(static_cast<std::size_t>(line)) += utf8Of(text.substr(i, 1));
    }
    return lines;
}

}

#endif
