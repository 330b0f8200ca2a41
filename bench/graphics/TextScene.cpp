/*
 * Walks code points upward from a start, keeps those the font has a glyph for, and packs them as
 * UTF-8 into lines. If FreeType or the font fails to open, the list is empty.
 */
#include "TextScene.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace bench {

namespace {

void appendUtf8(std::string& text, char32_t c)
{
    // Only the three- and four-byte forms are written, so c must be at least 0x800: 0x3042 becomes
    // E3 81 82.
    if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    }
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
}

}

std::vector<std::string> japaneseLines(int count, int perLine, char32_t first)
{
    std::vector<std::string> lines;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, JAPANESE_FONT, 0, &face) != 0) {
        return lines;
    }
    int taken = 0;
    for (char32_t c = first; taken < count && c < 0x2FFFF; ++c) {
        if (FT_Get_Char_Index(face, c) == 0) {
            continue;
        }
        if (taken % perLine == 0) {
            lines.emplace_back();
        }
        appendUtf8(lines.back(), c);
        ++taken;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return lines;
}

}
