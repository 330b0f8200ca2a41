#ifndef TAMO_IMPL_TEXT_FONTFAMILIES_H
#define TAMO_IMPL_TEXT_FONTFAMILIES_H

#include <string>

namespace Tamo {

// The aliases that stand for whatever fonts there are (fontconfig's configuration maps them on
// the desktop, the page's default set takes them on the web): a pattern of one of them loads
// a font of another name without a notice.
constexpr const char* GENERIC_FONT_FAMILIES[] = {"sans-serif", "sans",    "serif",     "monospace", "mono",
                                                 "cursive",    "fantasy", "system-ui", "emoji"};

// Where no fontconfig reads a pattern (the web, Windows), the catalogue of font files does,
// by these.

// Whether two family names are the same but for the case of ASCII letters.
bool isSameName(const std::string& a, const std::string& b);

bool isGenericFamily(const std::string& family);

// A fontconfig pattern's first family: up to its first ',' or ':', without a size after '-'
// ("DejaVu Sans-12:bold" asks for "DejaVu Sans"). Its escapes ('\-') are taken literally.
std::string familyOf(const std::string& pattern);

}

#endif
