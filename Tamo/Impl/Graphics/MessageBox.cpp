#include "Impl/Graphics/MessageBox.h"

#include "Impl/Base/Sdl2Library.h"

namespace Tamo {

namespace {

constexpr unsigned int MESSAGEBOX_WARNING = 0x20;

}

// SDL 1.2 has no message box, but the SDL2 it runs on has. Without a display SDL2 refuses the
// box at once.
void showMessageBox(const char* caption, const std::string& text)
{
    void* sdl2 = openSdl2(false);
    if (sdl2 == nullptr) {
        return;
    }
    using ShowSimpleMessageBox = int (*)(unsigned int flags, const char* title, const char* message, void* window);
    const auto show = reinterpret_cast<ShowSimpleMessageBox>(findInSdl2(sdl2, "SDL_ShowSimpleMessageBox"));
    if (show != nullptr) {
        show(MESSAGEBOX_WARNING, caption, text.c_str(), nullptr);
    }
    closeSdl2(sdl2);
}

}
