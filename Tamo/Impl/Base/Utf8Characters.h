#ifndef TAMO_IMPL_BASE_UTF8CHARACTERS_H
#define TAMO_IMPL_BASE_UTF8CHARACTERS_H

#include <cstddef>

namespace Tamo {

// A UTF-8 character is its lead byte and the continuation bytes (10xxxxxx) after it: texts
// are cut, counted and stepped through between characters, never inside one.
inline bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

// The byte after the character that starts at `at` in the zero-terminated `text`.
inline std::size_t characterEnd(const char* text, std::size_t at)
{
    ++at;
    while (isContinuationByte(text[at])) {
        ++at;
    }
    return at;
}

}

#endif
