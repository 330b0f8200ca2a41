#include "Impl/Text/Utf8.h"

#include <cstdint>

namespace Tamo {

namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// How many continuation bytes the lead byte announces, and its bits of the code point; the
// five- and six-byte forms of old are read whole so that each becomes one replacement.
struct Lead {
    int continuations;
    char32_t bits;
};

Lead leadOf(std::uint8_t byte)
{
    if (byte < 0xE0) {
        return {1, byte & 0x1Fu};
    }
    if (byte < 0xF0) {
        return {2, byte & 0x0Fu};
    }
    if (byte < 0xF8) {
        return {3, byte & 0x07u};
    }
    if (byte < 0xFC) {
        return {4, byte & 0x03u};
    }
    return {5, byte & 0x01u};
}

// The smallest code point each length may encode; anything below is an overlong form.
char32_t shortestOf(int continuations)
{
    constexpr char32_t SHORTEST[] = {0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
    return SHORTEST[continuations];
}

bool isScalarValue(char32_t codePoint)
{
    return codePoint <= LAST_CODE_POINT && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}

void decodeUtf8(const char* text, std::vector<char32_t>& codePoints, std::vector<std::size_t>* starts)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    while (*bytes != 0) {
        if (starts != nullptr) {
            starts->push_back(static_cast<std::size_t>(reinterpret_cast<const char*>(bytes) - text));
        }
        const std::uint8_t first = *bytes++;
        if (first < 0x80) {
            codePoints.push_back(first);
            continue;
        }
        if (isContinuation(first) || first >= 0xFE) {
            codePoints.push_back(REPLACEMENT_CHARACTER);
            continue;
        }
        const Lead lead = leadOf(first);
        char32_t codePoint = lead.bits;
        int read = 0;
        for (; read < lead.continuations && isContinuation(*bytes); ++read) {
            codePoint = (codePoint << 6) | (*bytes++ & 0x3Fu);
        }
        const bool isWhole = read == lead.continuations;
        const bool isValid = isWhole && codePoint >= shortestOf(lead.continuations) && isScalarValue(codePoint);
        codePoints.push_back(isValid ? codePoint : REPLACEMENT_CHARACTER);
    }
}

}
