/*
 * Checks of the text helpers: formatting, escaping for display, integer parsing and trimming.
 * Apart from the formatting tests, the inputs sit in tables beside their expected results, so a
 * new case is one more row. The parsing and trimming loops print the input of a failing row, since
 * they share one assertion line.
 */
#include "Impl/Base/FormatString.h"
#include "Impl/Base/ParseInt.h"
#include "Impl/Base/PrintableText.h"
#include "Settings/IniFileA.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatString, FormatsSettingsKeysAndValues)
{
    EXPECT_EQ(Tamo::formatString("%s_%d", "VC1_LEFT", 0), "VC1_LEFT_0");
    EXPECT_EQ(Tamo::formatString("%d", -5), "-5");
    EXPECT_EQ(Tamo::formatString("%2d: %s", 3, "K_A"), " 3: K_A");
}

TEST(FormatString, ALongerResultIsCutAt1023Characters)
{
    // The trailing underscore is needed because `long` is a keyword.
    const std::string long_(5000, 'x');
    EXPECT_EQ(Tamo::formatString("%s", long_.c_str()), long_.substr(0, 1023));
}

// Text from a recording or the environment reaches a terminal: no byte of it may act there.
TEST(PrintableText, ControlBytesAreEscapedAndLongTextIsCut)
{
    // The row with an explicit length of 5 holds a NUL, which would otherwise end the string after
    // "a". The 200 and 201 character rows pin the limit from both sides.
    const struct {
        std::string text;
        std::string printable;
    } cases[] = {
        {"Star Catcher", "Star Catcher"},
        {"\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
        {std::string("a\0b\n\x7f", 5), "a\\x00b\\x0a\\x7f"},
        {"ゲーム", "ゲーム"},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(201, 'x'), std::string(200, 'x') + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tamo::printableText(c.text), c.printable);
    }
}

struct ParseCase {
    const char* text;
    int value;
};

TEST(ParseInt, ReadsNumbersAsAtoiDoes)
{
    // Out-of-range text saturates at the limits of int. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const ParseCase cases[] = {
        {"80", 80},
        {"  \t\n42", 42},
        {"-5", -5},
        {"+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"1.9", 1},
        {"99999999999999999999", 2147483647},
        {"-99999999999999999999", -2147483647 - 1},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(Tamo::parseInt(c.text), c.value) << "text: \"" << c.text << "\"";
    }
}

struct TrimCase {
    void (*trim)(std::string&, const std::string&);
    const char* text;
    const char* chars;
    const char* trimmed;
};

TEST(Trim, RemovesTheLongestRunsOfTheGivenCharacters)
{
    const TrimCase cases[] = {
        {Tamo::trim, " \t a b \t ", " \t", "a b"}, {Tamo::trimLeft, "xxaxx", "x", "axx"},
        {Tamo::trimRight, "xxaxx", "x", "xxa"},    {Tamo::trim, " \t ", " \t", ""},
        {Tamo::trimRight, "a\r\n\r", "\n\r", "a"},
    };
    for (const TrimCase& c : cases) {
        // The trim functions change their argument in place, so each row works on a copy.
        std::string text = c.text;
        c.trim(text, c.chars);
        EXPECT_EQ(text, c.trimmed) << "text: \"" << c.text << "\"";
    }
}

}
