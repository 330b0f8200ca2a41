#include "Impl/Graphics/VideoMode.h"

#include <SDL.h>
#include <dlfcn.h>

namespace Tamo::VideoMode {

bool set(int width, int height, int bitsPerPixel, std::uint32_t flags)
{
    return SDL_SetVideoMode(width, height, bitsPerPixel, flags) != nullptr;
}

bool isSwitchDue(bool isF11Triggered, bool /*isFullScreen*/) { return isF11Triggered; }

// SDL 1.2 cannot hide a window; the SDL2 that sdl12-compat runs on can, and keeps its account
// of the window (and, with no window manager, of the keyboard's focus) as it does. Its names
// are SDL 1.2's too, so they are looked up at run time in the copy already loaded; without one
// (another SDL 1.2, the tests' fakes) the window stays until the video ends.
void setWindowShown(bool isShown)
{
    void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (sdl2 == nullptr) {
        return;
    }
    using CurrentWindow = void* (*)();
    using WindowChange = void (*)(void* window);
    const auto current = reinterpret_cast<CurrentWindow>(dlsym(sdl2, "SDL_GL_GetCurrentWindow"));
    const auto change = reinterpret_cast<WindowChange>(dlsym(sdl2, isShown ? "SDL_ShowWindow" : "SDL_HideWindow"));
    void* window = current != nullptr ? current() : nullptr;
    if (window != nullptr && change != nullptr) {
        change(window);
    }
    dlclose(sdl2);
}

}
