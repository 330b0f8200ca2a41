/*
 * Filters incoming UTF-8 so that a text buffer holds only whole, well-formed characters without
 * controls. Appending measures each character, then copies or drops it as a unit; the cutting
 * function relies on that form to find a character's start by looking at continuation bytes alone.
 */
#include "Impl/Input/TypedText.h"

#include <cstring>

namespace Tamo {

namespace {

// Plain char may be signed, which would make bytes from 0x80 up compare as negative.
unsigned char byteAt(const char* bytes, std::size_t index) { return static_cast<unsigned char>(bytes[index]); }

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the well-formed character that starts `bytes` (at most `count` of them), 0
// for a malformed one. The second byte's range rules out overlong forms, UTF-16 surrogates
// and code points beyond U+10FFFF.
std::size_t characterLength(const char* bytes, std::size_t count)
{
    const unsigned char lead = byteAt(bytes, 0);
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The count is tested first, so a character cut off by the end of the input is never read past
    // it.
    if (count < length || byteAt(bytes, 1) < secondMin || byteAt(bytes, 1) > secondMax) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byteAt(bytes, i))) {
            return 0;
        }
    }
    return length;
}

// C0 controls and DEL in one byte, C1 controls (U+0080 ... U+009F) in two.
bool isControl(const char* character, std::size_t length)
{
    const unsigned char lead = byteAt(character, 0);
    if (length == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    return length == 2 && lead == 0xC2 && byteAt(character, 1) < 0xA0;
}

}

std::size_t TypedCharacters::append(char* bytes, std::size_t size, std::size_t sizeMax, const char* utf8,
                                    std::size_t count)
{
    std::size_t offset = 0;
    while (offset < count) {
        const std::size_t length = characterLength(utf8 + offset, count - offset);
        if (length == 0) {
            // Skipping one byte finds the next good character: E2 82 41 drops E2, then 82, and
            // keeps 41.
            ++offset;
            continue;
        }
        // A character that doesn't fit is dropped, but a shorter one after it may still go in.
        if (!isControl(utf8 + offset, length) && size + length <= sizeMax) {
            std::memcpy(bytes + size, utf8 + offset, length);
            size += length;
        }
        offset += length;
    }
    // The terminator comes on top of sizeMax, so the buffer needs sizeMax + 1 bytes.
    bytes[size] = '\0';
    return size;
}

std::size_t TypedCharacters::wholeWithin(const char* text, std::size_t size, std::size_t room)
{
    if (size <= room) {
        return size;
    }
    // Steps back from a cut inside a character: for 61 C3 A9 with room 2, A9 is a continuation, so
    // the cut moves to 1 and only 61 stays.
    std::size_t cut = room;
    while (cut > 0 && isContinuation(byteAt(text, cut))) {
        --cut;
    }
    return cut;
}

}
