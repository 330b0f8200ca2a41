/*
 * Tests of the UTF-8 decoder, Tamo::decodeUtf8, against known tables and generated input. A table
 * pins exact output for well-formed, overlong, surrogate, out-of-range and truncated sequences,
 * and a separate test covers sequences cut off by the terminating zero. The generated tests check
 * two properties: text built by the local encoder decodes back to the same code points, and
 * arbitrary bytes decode to scalar values with an ASCII byte as a clean boundary. Most of them go
 * through one helper that turns the decoder's vector into a comparable string.
 */
#include "Impl/Text/Utf8.h"

#include "rig/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char32_t R = Tamo::REPLACEMENT_CHARACTER;

// The bytes are passed as a C string, so the text ends at the first zero byte. Inputs must hold no
// zero inside them, or the rest would go unchecked.
std::u32string decoded(const std::string& bytes)
{
    std::vector<char32_t> codePoints;
    Tamo::decodeUtf8(bytes.c_str(), codePoints);
    return {codePoints.begin(), codePoints.end()};
}

TEST(Utf8, EachMalformedSequenceIsOneReplacementAndDecodingGoesOn)
{
    // A malformed lead and the continuation bytes it announces make one replacement together, and
    // a surplus continuation makes its own. So FB with five 80 bytes gives two: FB takes four and
    // the fifth is stray. Literals are split where a letter that is also a hex digit follows an
    // escape, since "\xAFb" would be read as a single escape.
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
        // Each length's first and last code points, and the forms just beyond them.
        {"the last of one byte", "\x7F", U"\x7F"},
        {"the first and last of two bytes", "\xC2\x80\xDF\xBF", U"\u0080\u07FF"},
        {"the overlong form of U+007F", "\xC1\xBF", {R}},
        {"the first and last of three bytes", "\xE0\xA0\x80\xEF\xBF\xBF", U"\u0800\uFFFF"},
        {"the overlong form of U+07FF", "\xE0\x9F\xBF", {R}},
        {"the first of four bytes", "\xF0\x90\x80\x80", U"\U00010000"},
        {"the overlong form of U+FFFF", "\xF0\x8F\xBF\xBF", {R}},
        {"around the surrogates", "\xED\x9F\xBF\xED\xBF\xBF\xEE\x80\x80", {U'\uD7FF', R, U'\uE000'}},
        {"F5 to F7 past U+10FFFF", "\xF5\x80\x80\x80\xF7\xBF\xBF\xBF", {R, R}},
        // Each lead byte takes the continuation bytes it announces and no more.
        {"DF takes one", "\xDF\xBF\x80", {U'\u07FF', R}},
        {"EF takes two", "\xEF\xBF\xBF\x80", {U'\uFFFF', R}},
        {"F7 takes three", "\xF7\x80\x80\x80\x80", {R, R}},
        {"F8 and FB take four", "\xF8\x80\x80\x80\x80\xFB\x80\x80\x80\x80\x80", {R, R, R}},
        {"FC and FD take five", "\xFC\x80\x80\x80\x80\x80\xFD\x80\x80\x80\x80\x80\x80", {R, R, R}},
        {"a six-byte form cut short",
         "\xFC\x80\x80"
         "a",
         {R, U'a'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decoded(c.bytes), c.codePoints) << c.name;
    }
}

// The terminating zero ends a sequence like any other byte that is not a continuation: a
// read past it would show under AddressSanitizer, as the bytes end there.
TEST(Utf8, NothingIsReadPastTheTerminatingZero)
{
    // Each entry lacks just one continuation byte: C3 announces one and has none, FC announces
    // five and has four. The zero therefore stands where the last continuation should be, and the
    // whole cut sequence must yield one replacement.
    for (const char* cut : {"\xC3", "\xE3\x81", "\xF0\x9F\x98", "\xFC\x80\x80\x80\x80"}) {
        const std::string bytes(cut);
        // A std::string may keep short text in a buffer inside itself, where a read past the zero
        // can still land in valid memory. Here the zero is the vector's last element.
        std::vector<char> exact(bytes.begin(), bytes.end());
        exact.push_back('\0');
        std::vector<char32_t> codePoints;
        Tamo::decodeUtf8(exact.data(), codePoints);
        EXPECT_EQ(codePoints, std::vector<char32_t>{R}) << bytes.size() << " bytes";
    }
}

// Expects a scalar value, as it checks neither surrogates nor the upper limit. For U+3042 the top
// four bits give E3, the middle six 81 and the low six 82.
std::string encoded(char32_t c)
{
    if (c < 0x80) {
        return {static_cast<char>(c)};
    }
    if (c < 0x800) {
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    if (c < 0x10000) {
        return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }
    return {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Scalar values of every length, near its edges and the surrogates' most often.
char32_t generatedScalarValue(rig::Generator& generator)
{
    static const std::vector<char32_t> EDGES = {1, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF};
    char32_t c = 0;
    do {
        // Half the draws shift an edge by -1, 0 or 1. Some land outside the valid set, such as
        // 0xD7FF + 1 in the surrogates or 1 - 1 at zero, so the loop draws again. Zero must go
        // because it would end the text early in decoded().
        c = generator.below(2) == 0 ? generator.pick(EDGES) + static_cast<char32_t>(generator.below(3)) - 1
                                    : static_cast<char32_t>(1 + generator.below(0x10FFFF));
    } while (!isScalarValue(c) || c == 0);
    return c;
}

TEST(Utf8, GeneratedWellFormedTextDecodesToItsCodePoints)
{
    for (const std::uint64_t seed : {31u, 32u, 33u}) {
        rig::Generator generator(seed);
        for (int i = 0; i < 500; ++i) {
            std::u32string codePoints;
            std::string bytes;
            for (std::size_t count = generator.below(8); count > 0; --count) {
                codePoints += generatedScalarValue(generator);
                bytes += encoded(codePoints.back());
            }
            if (decoded(bytes) != codePoints) {
                ADD_FAILURE() << "seed " << seed << ", case " << i << ": " << rig::quoted(bytes);
                // Leaves only this seed's cases, so one defect is reported once per seed and the
                // other seeds still run.
                break;
            }
        }
    }
}

// Bytes of every kind: ASCII, continuations, and lead bytes at the edges of their ranges.
// Whatever they are, they decode to scalar values, and an ASCII byte ends any sequence, so
// that what follows decodes as if alone.
TEST(Utf8, GeneratedBytesDecodeToScalarValuesAndAnAsciiByteStartsAfresh)
{
    const std::vector<std::string> bytes = {"a",    "\x80", "\x8F", "\x90", "\x9F", "\xA0", "\xBF",
                                            "\xC0", "\xC1", "\xC2", "\xDF", "\xE0", "\xED", "\xEF",
                                            "\xF0", "\xF4", "\xF5", "\xF8", "\xFC", "\xFE", "\xFF"};
    for (const std::uint64_t seed : {41u, 42u, 43u}) {
        rig::Generator generator(seed);
        for (int i = 0; i < 500; ++i) {
            // The "x" keeps a sequence from spanning the join. Without it, C2 ending one half and
            // 80 starting the other would decode as U+0080 in the whole but as two replacements
            // apart.
            const std::string before = generator.join(bytes, 10) + "x";
            const std::string after = generator.join(bytes, 10);
            const std::u32string whole = decoded(before + after);
            const bool isScalar = std::all_of(whole.begin(), whole.end(), isScalarValue);
            if (!isScalar || whole != decoded(before) + decoded(after)) {
                ADD_FAILURE() << "seed " << seed << ", case " << i << ": " << rig::quoted(before) << " then "
                              << rig::quoted(after);
                break;
            }
        }
    }
}

}
