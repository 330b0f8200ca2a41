/*
 * Builds the printable copy byte by byte. The limit counts bytes of the input, so the result can
 * be longer than it: an escaped byte takes four characters, and the dots come on top.
 */
#include "Impl/Base/PrintableText.h"

#include <cstdio>

namespace Tamo {

namespace {

bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

std::string escaped(unsigned char byte)
{
    // Room for the backslash, the x, two hex digits and the terminator.
    char buffer[5];
    std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
    return buffer;
}

}

std::string printableText(const std::string& text, std::size_t limit)
{
    const bool isCut = text.size() > limit;
    std::string printable;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        printable += isControl(byte) ? escaped(byte) : std::string(1, text[i]);
    }
    return isCut ? printable + "..." : printable;
}

}
