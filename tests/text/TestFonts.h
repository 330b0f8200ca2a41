#ifndef TAMO_TESTS_TEXT_TESTFONTS_H
#define TAMO_TESTS_TEXT_TESTFONTS_H

#include <string>

// The text tests' fonts, which are the text example's (tools/subset-fonts.sh cuts them), and
// the fontconfig set-up that lets patterns and fallback find these two alone (FONTCONFIG_FILE,
// set by the tests' CMake).
namespace text {

inline const std::string& latinFont()
{
    static const std::string path = std::string(TAMO_TEST_SOURCE_DIR) + "/../examples/text/TitleSans.ttf";
    return path;
}

// Kana, a few kanji and Japanese punctuation, and no Latin letters but the space.
inline const std::string& japaneseFont()
{
    static const std::string path = std::string(TAMO_TEST_SOURCE_DIR) + "/../examples/text/DialogueGothic.ttf";
    return path;
}

// Fonts made to break a loader or a renderer, by name, outside what fontconfig is shown.
inline std::string hostileFont(const std::string& name)
{
    return std::string(TAMO_TEST_SOURCE_DIR) + "/text/data/hostile/" + name;
}

}

#endif
