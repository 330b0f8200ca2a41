#ifndef TAMO_IMPL_TEXT_FONTFAMILIES_H
#define TAMO_IMPL_TEXT_FONTFAMILIES_H

namespace Tamo {

// The aliases that stand for whatever fonts there are (fontconfig's configuration maps them on
// the desktop, the page's default set takes them on the web): a pattern of one of them loads
// a font of another name without a notice.
constexpr const char* GENERIC_FONT_FAMILIES[] = {"sans-serif", "sans",    "serif",     "monospace", "mono",
                                                 "cursive",    "fantasy", "system-ui", "emoji"};

}

#endif
