#include "Impl/Graphics/MessageBox.h"

#include <dlfcn.h>

namespace Tamo {

namespace {

constexpr unsigned int MESSAGEBOX_WARNING = 0x20;

}

// SDL 1.2 has no message box, but the SDL2 it runs on has. Its symbols share their names
// with SDL 1.2's, so the function is looked up at run time instead of being linked. Without
// a display SDL2 refuses the box at once.
void showMessageBox(const char* caption, const std::string& text)
{
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (sdl2 == nullptr) {
        return;
    }
    using ShowSimpleMessageBox = int (*)(unsigned int flags, const char* title, const char* message, void* window);
    const auto show = reinterpret_cast<ShowSimpleMessageBox>(dlsym(sdl2, "SDL_ShowSimpleMessageBox"));
    if (show != nullptr) {
        show(MESSAGEBOX_WARNING, caption, text.c_str(), nullptr);
    }
    dlclose(sdl2);
}

}
