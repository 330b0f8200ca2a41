#include <Tamo/System.h>

#include "Impl/Replay/RunOptions.h"

#include <cstdio>
#include <dlfcn.h>
#include <iconv.h>
#include <string>

namespace Tamo {

namespace {

constexpr unsigned int MESSAGEBOX_WARNING = 0x20;
constexpr char CAPTION[] = "TAMOLIB";

// The library's messages are CP932, the code page of the shipped library; the message
// box and standard error here take UTF-8. A byte that is not CP932 becomes '?'.
std::string utf8FromCp932(const char* text)
{
    iconv_t converter = iconv_open("UTF-8", "CP932");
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

// SDL 1.2 has no message box, but the SDL2 it runs on has. Its symbols share their names
// with SDL 1.2's, so the function is looked up at run time instead of being linked. Without
// a display SDL2 refuses the box at once.
void showMessageBox(const std::string& text)
{
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (sdl2 == nullptr) {
        return;
    }
    using ShowSimpleMessageBox = int (*)(unsigned int flags, const char* title, const char* message, void* window);
    const auto show = reinterpret_cast<ShowSimpleMessageBox>(dlsym(sdl2, "SDL_ShowSimpleMessageBox"));
    if (show != nullptr) {
        show(MESSAGEBOX_WARNING, CAPTION, text.c_str(), nullptr);
    }
    dlclose(sdl2);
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
        showMessageBox(text);
    }
}

}
