/*
 * Converts CP932 text to UTF-8 through iconv, at most 256 bytes of output a round, with '?' for a
 * byte it cannot convert.
 */
#include "Impl/Base/Cp932.h"

#include <iconv.h>

namespace Tamo {

namespace {

// glibc knows CP932; musl, the web build's C library, only Shift_JIS, which holds every
// character of the library's messages.
iconv_t openConverter()
{
    iconv_t converter = iconv_open("UTF-8", "CP932");
    return converter != reinterpret_cast<iconv_t>(-1) ? converter : iconv_open("UTF-8", "SHIFT_JIS");
}

}

std::string utf8FromCp932(const char* text)
{
    iconv_t converter = openConverter();
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        // With neither converter the text goes back as it came.
        return text;
    }
    std::string in(text);
    std::string out;
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // iconv also fails when the buffer is full or after good characters; only a round that
        // wrote nothing has stopped at a bad byte, which is skipped.
        if (result == static_cast<std::size_t>(-1) && outLeft == sizeof buffer) {
            out += '?';
            ++inPtr;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

}
