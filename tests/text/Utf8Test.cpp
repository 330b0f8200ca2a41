/*
 * Checks decodeUtf8 against tables of byte strings, through a helper that turns its output into a
 * comparable string. Valid text must decode exactly, and malformed text must give replacement
 * characters without swallowing what follows.
 */
#include "Impl/Text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char32_t R = Tamo::REPLACEMENT_CHARACTER;

std::u32string decoded(const std::string& bytes)
{
    std::vector<char32_t> codePoints;
    Tamo::decodeUtf8(bytes.c_str(), codePoints);
    return {codePoints.begin(), codePoints.end()};
}

// A complete but forbidden sequence counts once, not once per byte: the five bytes from F8 give
// one R. A sequence cut short ends before the byte that breaks it, which is then decoded afresh,
// so E3 E3 81 82 gives R and U+3042.
TEST(Utf8, EachMalformedSequenceIsOneReplacementAndDecodingGoesOn)
{
    const struct {
        const char* name;
        std::string bytes;
        std::u32string codePoints;
    } cases[] = {
        {"ASCII", "Ab 1", U"Ab 1"},
        {"two, three and four bytes", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", U"\u00E9\u3042\U0001F600"},
        {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"overlong slash in two bytes",
         "a\xC0\xAF"
         "b",
         {U'a', R, U'b'}},
        {"overlong in three bytes", "\xE0\x80\xAF", {R}},
        {"overlong in four bytes", "\xF0\x80\x80\xAF", {R}},
        {"a surrogate", "\xED\xA0\x80x", {R, U'x'}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"a five-byte form", "\xF8\x88\x80\x80\x80z", {R, U'z'}},
        {"FE and FF", "\xFE\xFF", {R, R}},
        {"stray continuation bytes", "\x80\xBFq", {R, R, U'q'}},
        {"cut short by a letter",
         "\xE3\x81"
         "a",
         {R, U'a'}},
        {"cut short by a new lead", "\xE3\xE3\x81\x82", {R, U'\u3042'}},
        {"cut short by the end", "ok\xF0\x9F\x98", {U'o', U'k', R}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decoded(c.bytes), c.codePoints) << c.name;
    }
}

// The terminating zero ends a sequence like any other byte that is not a continuation: a
// read past it would show under AddressSanitizer, as the bytes end there.
TEST(Utf8, NothingIsReadPastTheTerminatingZero)
{
    // Each entry is one byte short of the length its lead announces, so the zero stands exactly
    // where the last continuation byte would be.
    for (const char* cut : {"\xC3", "\xE3\x81", "\xF0\x9F\x98", "\xFC\x80\x80\x80\x80"}) {
        const std::string bytes(cut);
        std::vector<char> exact(bytes.begin(), bytes.end());
        exact.push_back('\0');
        std::vector<char32_t> codePoints;
        Tamo::decodeUtf8(exact.data(), codePoints);
        EXPECT_EQ(codePoints, std::vector<char32_t>{R}) << bytes.size() << " bytes";
    }
}

}
