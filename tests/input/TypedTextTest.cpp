// The typed text's buffer: whole characters only, never a control character, never more
// than fits.
#include "Impl/Input/TypedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tamo::TypedText;

// Passes the bytes through a fresh buffer in one append and returns what stayed. The size check
// would catch a stored NUL, because the string built from text() ends at the first one.
std::string kept(const std::string& bytes)
{
    TypedText text;
    text.append(bytes.data(), bytes.size());
    EXPECT_EQ(text.size(), std::string(text.text()).size());
    return text.text();
}

struct TextCase {
    const char* name;
    std::string bytes;
    std::string kept;
};

TEST(TypedText, KeepsWellFormedCharactersAndDropsControlsAndMalformedBytes)
{
    // Strings containing NUL need an explicit length. The split literal keeps the letter b out of
    // the hex escape before it, as b is itself a hex digit.
    const TextCase cases[] = {
        {"ASCII", "Tamo 1!", "Tamo 1!"},
        {"Latin, CJK and beyond the BMP", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80",
         "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"},
        {"C0 controls, DEL and NUL", std::string("a\b\r\n\t\x1B\x7F", 7) + std::string(1, '\0') + "b", "ab"},
        {"C1 controls, but U+00A0 stays", "\xC2\x80\xC2\x9F\xC2\xA0", "\xC2\xA0"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         "ab"},
        {"a character cut short", "a\xE3\x81", "a"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF", ""},
        {"UTF-16 surrogates", "\xED\xA0\x80", ""},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80\xF5\x80\x80\x80", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(kept(c.bytes), c.kept) << c.name;
    }
}

TEST(TypedText, ACharacterThatDoesNotFitIsDroppedWholeAndSmallerOnesStillCome)
{
    TypedText text;
    // Leaves room for two bytes: the four-byte character is dropped without leaving a part of
    // itself, then "a" and "b" fill the buffer exactly.
    const std::string filler(TypedText::SIZE_MAX_ - 2, 'x');
    text.append(filler.data(), filler.size());
    const std::string more = "\xF0\x9F\x98\x80"
                             "ab";
    text.append(more.data(), more.size());
    EXPECT_EQ(std::string(text.text()), filler + "ab");
    // SIZE_MAX_ counts text bytes only; the terminating NUL comes on top.
    EXPECT_EQ(text.size(), TypedText::SIZE_MAX_);
    text.clear();
    EXPECT_STREQ(text.text(), "");
}

}
