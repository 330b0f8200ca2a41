#include "Impl/Base/Cp932.h"

#include <windows.h>

#include <cstring>

namespace Tamo {

namespace {

constexpr UINT CP932 = 932;

// Windows' code page 932 takes four single bytes that CP932 leaves undefined, as the
// desktop's iconv does: 0x80 as U+0080, and 0xA0 and 0xFD to 0xFF as U+F8F0 to U+F8F3.
bool isWindowsOwn(wchar_t character) { return character == 0x80 || (character >= 0xF8F0 && character <= 0xF8F3); }

// The UTF-8 of one CP932 character of `size` bytes, or nothing when those bytes are not one.
std::string utf8FromCharacter(const char* character, int size)
{
    wchar_t wide[2];
    const int wideSize = MultiByteToWideChar(CP932, MB_ERR_INVALID_CHARS, character, size, wide, 2);
    if (wideSize <= 0 || (wideSize == 1 && isWindowsOwn(wide[0]))) {
        return {};
    }
    char utf8[8];
    const int utf8Size = WideCharToMultiByte(CP_UTF8, 0, wide, wideSize, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, static_cast<std::size_t>(utf8Size > 0 ? utf8Size : 0));
}

}

// Character by character, so that a byte that is not CP932 becomes '?' as on the desktop:
// MultiByteToWideChar would put the code page's own default character in its place.
std::string utf8FromCp932(const char* text)
{
    std::string out;
    const std::size_t size = std::strlen(text);
    for (std::size_t i = 0; i < size;) {
        const int characterSize = IsDBCSLeadByteEx(CP932, static_cast<BYTE>(text[i])) && i + 1 < size ? 2 : 1;
        const std::string character = utf8FromCharacter(text + i, characterSize);
        if (character.empty()) {
            out += '?';
            ++i;
        } else {
            out += character;
            i += static_cast<std::size_t>(characterSize);
        }
    }
    return out;
}

}
