#include "Impl/Graphics/MessageBox.h"

#include <windows.h>

namespace Tamo {

namespace {

constexpr unsigned int MESSAGEBOX_WARNING = 0x20;

}

// As on the desktop, SDL2's message box, looked up at run time in SDL2.dll, whose names are
// SDL 1.2's too; SDL2 draws it with the system's own MessageBoxW.
void showMessageBox(const char* caption, const std::string& text)
{
    HMODULE sdl2 = LoadLibraryW(L"SDL2.dll");
    if (sdl2 == nullptr) {
        return;
    }
    using ShowSimpleMessageBox = int (*)(unsigned int flags, const char* title, const char* message, void* window);
    const auto show = reinterpret_cast<ShowSimpleMessageBox>(
        reinterpret_cast<void*>(GetProcAddress(sdl2, "SDL_ShowSimpleMessageBox")));
    if (show != nullptr) {
        show(MESSAGEBOX_WARNING, caption, text.c_str(), nullptr);
    }
    FreeLibrary(sdl2);
}

}
