/*
 * Compares family names without regard to ASCII case, and cuts the family out of a font pattern.
 */
#include "Impl/Text/FontFamilies.h"

namespace Tamo {

namespace {

// Bytes outside A to Z pass unchanged, so names in UTF-8 compare exactly beyond ASCII.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}

bool isSameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool isGenericFamily(const std::string& family)
{
    for (const char* generic : GENERIC_FONT_FAMILIES) {
        if (isSameName(family, generic)) {
            return true;
        }
    }
    return false;
}

// Stops at an unescaped comma, colon or hyphen before a digit: "Noto Sans-12:bold" gives "Noto
// Sans", while "Semi-Bold" stays whole and "A\-1" gives "A-1".
std::string familyOf(const std::string& pattern)
{
    std::string family;
    for (std::size_t i = 0; i < pattern.size() && pattern[i] != ',' && pattern[i] != ':'; ++i) {
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
            family += pattern[++i];
        } else if (pattern[i] == '-' && i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            break;
        } else {
            family += pattern[i];
        }
    }
    return family;
}

}
