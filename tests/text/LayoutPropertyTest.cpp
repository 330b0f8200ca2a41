// Properties of a layout over generated texts of kana, Japanese punctuation, Latin letters
// (from the fallback in the Gothic font), spaces and line feeds, at generated widths: the
// lines cover the text exactly once and in order, each paragraph is wrapped alone, each
// wrapped line fits unless it holds one character, and the layout is as wide as its widest
// line and as high as its lines.
#include "LaidOutText.h"
#include "WrappedLines.h"

#include "rig/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int GOTHIC = 1;
constexpr int SANS = 2;

std::string joined(const std::vector<std::string>& lines, const char* between)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : between) + lines[i];
    }
    return text;
}

// An empty text has none.
std::vector<std::string> paragraphsOf(const std::string& utf8)
{
    if (utf8.empty()) {
        return {};
    }
    std::vector<std::string> paragraphs(1);
    for (const char c : utf8) {
        if (c == '\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

std::string withoutTrailingSpaces(std::string line)
{
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

class LayoutProperty : public text::LoadedFonts {
protected:
    void SetUp() override
    {
        load(GOTHIC, text::japaneseFont(), text::WRAPPING_EM);
        load(SANS, text::latinFont(), text::WRAPPING_EM);
    }

    std::vector<std::string> linesOf(int font, const std::string& utf8, int wrapWidth)
    {
        return text::linesOf(shaper_, this->font(font), utf8, wrapWidth);
    }

    Tamo::TextLayout layOut(int font, const std::string& utf8, int wrapWidth)
    {
        Tamo::TextLayout layout;
        shaper_.layOut(this->font(font), utf8.c_str(), wrapWidth, layout);
        return layout;
    }

    // What is wrong with the layout of `utf8`, or nothing.
    std::string faultOf(int font, const std::string& utf8, int wrapWidth)
    {
        const std::vector<std::string> lines = linesOf(font, utf8, wrapWidth);
        std::string text = utf8;
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        if (joined(lines, "") != text) {
            return "the lines " + rig::quoted(joined(lines, "|")) + " are not the text";
        }
        std::vector<std::string> byParagraph;
        int widest = 0;
        for (const std::string& paragraph : paragraphsOf(utf8)) {
            // An empty text has no line, but an empty paragraph is one.
            const std::vector<std::string> own =
                paragraph.empty() ? std::vector<std::string>{""} : linesOf(font, paragraph, wrapWidth);
            for (std::size_t i = 0; i < own.size(); ++i) {
                // The spaces at the end of a line that wrapping broke take no room.
                const bool isBroken = i + 1 < own.size();
                const int width = layOut(font, isBroken ? withoutTrailingSpaces(own[i]) : own[i], 0).width;
                widest = std::max(widest, width);
                if (wrapWidth > 0 && width > wrapWidth && text::codePointsOf(own[i]).size() > 1) {
                    return "the line " + rig::quoted(own[i]) + " is " + std::to_string(width) + " pixels wide";
                }
            }
            byParagraph.insert(byParagraph.end(), own.begin(), own.end());
        }
        if (lines != byParagraph) {
            return "the lines " + rig::quoted(joined(lines, "|")) + " are not those of its paragraphs, "
                + rig::quoted(joined(byParagraph, "|"));
        }
        const Tamo::TextLayout layout = layOut(font, utf8, wrapWidth);
        if (layout.width != widest || layout.height != layout.lineCount * this->font(font).getLineHeight()) {
            return "the size " + std::to_string(layout.width) + " x " + std::to_string(layout.height) + " for "
                + std::to_string(layout.lineCount) + " lines, the widest " + std::to_string(widest);
        }
        return "";
    }
};

TEST_F(LayoutProperty, GeneratedTextsAreLaidOutInLinesThatCoverThemOnceAndFit)
{
    const std::vector<std::string> pieces = {
        "\xE3\x81\x82",
        "\xE3\x81\x84",
        "\xE3\x81\xA3",
        "\xE3\x82\x83",
        "\xE3\x80\x82",
        "\xE3\x80\x81",
        "\xE3\x80\x8C",
        "\xE3\x80\x8D",
        "\xE3\x83\xBC",
        "\xE6\x97\xA5",
        "n",
        "m",
        "u",
        "nun",
        " ",
        "  ",
        "\n",
    };
    const std::vector<int> wrapWidths = {0, -1, 1, 15, 16, 33, 48, 80, 1000};
    for (const std::uint64_t seed : {21u, 22u, 23u}) {
        rig::Generator generator(seed);
        for (int i = 0; i < 150; ++i) {
            const int font = generator.below(2) == 0 ? GOTHIC : SANS;
            const std::string utf8 = generator.join(pieces, 12);
            const int wrapWidth = generator.pick(wrapWidths);
            const std::string fault = faultOf(font, utf8, wrapWidth);
            if (!fault.empty()) {
                ADD_FAILURE() << "seed " << seed << ", case " << i << ": font " << font << ", " << rig::quoted(utf8)
                              << " wrapped at " << wrapWidth << ": " << fault;
                break;
            }
        }
    }
}

}
