/*
 * Turns a failed check into one line of UTF-8 and hands it to writeErrorLine. reportPrecondition
 * passes the UTF-16 report through toUtf8, which joins surrogate pairs into code points and has
 * appendUtf8 encode each one. The file name and the explanation go in as they are.
 */
#include "Impl/Base/Precondition.h"

#include "Impl/Base/ErrorOutput.h"

#include <string>

namespace Tamo {

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+3042 becomes E3 81 82: its top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

std::string toUtf8(const char16_t* text)
{
    std::string out;
    for (const char16_t* p = text; *p != u'\0'; ++p) {
        // Reading p[1] stays in bounds: at the last character it is the terminator.
        if (isHighSurrogate(p[0]) && isLowSurrogate(p[1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((char32_t(p[0]) - 0xD800) << 10) + (char32_t(p[1]) - 0xDC00));
            ++p;
        } else {
            appendUtf8(out, *p);
        }
    }
    return out;
}

}

// Standard error is where a game's programmer looks while developing; the line is UTF-8,
// the narrow form of the UTF-16 text on this platform.
void reportPrecondition(const char16_t* text, const char* explanation, const char* file, int line)
{
    writeErrorLine(std::string(file) + ":" + std::to_string(line) + ": precondition failed: " + toUtf8(text) + " ("
                   + explanation + ")\n");
}

}
