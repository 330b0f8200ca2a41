#include <Tamo/System.h>

#include "Impl/Graphics/MessageBox.h"
#include "Impl/Replay/RunOptions.h"

#include <cstdio>
#include <iconv.h>
#include <string>

namespace Tamo {

namespace {

constexpr char CAPTION[] = "TAMOLIB";

// glibc knows CP932; musl, the web build's C library, only Shift_JIS, which holds every
// character of the library's messages.
iconv_t openConverter()
{
    iconv_t converter = iconv_open("UTF-8", "CP932");
    return converter != reinterpret_cast<iconv_t>(-1) ? converter : iconv_open("UTF-8", "SHIFT_JIS");
}

// The library's messages are CP932, the code page of the shipped library; the message
// box and standard error here take UTF-8. A byte that is not CP932 becomes '?'.
std::string utf8FromCp932(const char* text)
{
    iconv_t converter = openConverter();
    if (converter == reinterpret_cast<iconv_t>(-1)) {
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
        if (result == static_cast<std::size_t>(-1) && outLeft == sizeof buffer) {
            out += '?';
            ++inPtr;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

// The Japanese line, and for an environment failure a second line in English that ends with
// what SDL or SDL_mixer said.
std::string textOf(const std::exception& error)
{
    std::string text = utf8FromCp932(error.what());
    const auto* environmentError = dynamic_cast<const EnvironmentError*>(&error);
    if (environmentError != nullptr) {
        text += "\n" + environmentError->getExplanation();
        if (!environmentError->getPlatformError().empty()) {
            text += ": " + environmentError->getPlatformError();
        }
    }
    return text;
}

}

// Standard error first: a box can wait for ever where nobody sees it (an X server of
// xvfb-run), and the terminal or the log then still has the message.
void showError(const std::exception& error)
{
    const std::string text = textOf(error);
    std::fprintf(stderr, "%s: %s\n", CAPTION, text.c_str());
    std::fflush(stderr);
    if (!isRunUnattended()) {
        showMessageBox(CAPTION, text);
    }
}

}
