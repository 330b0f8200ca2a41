#include "Impl/Graphics/VideoMode.h"

#include <Tamo/System.h>

#include "Impl/Base/Messages.h"
#include "Impl/Base/Sdl2Library.h"

#include <SDL.h>
#include <cstdlib>
#include <string>

namespace Tamo::VideoMode {

namespace {

std::string displayVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(name) + "=\"" + value + "\""
                                              : std::string(name) + " is not set";
}

}

// Without a display SDL2 falls back to a driver that draws where nobody sees it, and the game
// would run on for ever without a word. That is a video mode that cannot be set, unless the
// user asked for such a driver in SDL_VIDEODRIVER. The driver decides, not DISPLAY, which a
// Wayland session does without.
void refuseUnseenDriver()
{
    char name[32] = "";
    if (SDL_VideoDriverName(name, sizeof name) == nullptr) {
        return;
    }
    const std::string driver = name;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver != "offscreen" && driver != "dummy") || (requested != nullptr && *requested != '\0')) {
        return;
    }
    throw EnvironmentError(Messages::SCREEN_INIT_FAILED, Messages::SCREEN_INIT_FAILED_EXPLANATION,
                           "no display to show the window on (" + displayVariable("DISPLAY") + ", "
                               + displayVariable("WAYLAND_DISPLAY") + "; SDL chose its " + driver + " video driver)");
}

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
    void* sdl2 = openSdl2(true);
    if (sdl2 == nullptr) {
        return;
    }
    using CurrentWindow = void* (*)();
    using WindowChange = void (*)(void* window);
    const auto current = reinterpret_cast<CurrentWindow>(findInSdl2(sdl2, "SDL_GL_GetCurrentWindow"));
    const auto change = reinterpret_cast<WindowChange>(findInSdl2(sdl2, isShown ? "SDL_ShowWindow" : "SDL_HideWindow"));
    void* window = current != nullptr ? current() : nullptr;
    if (window != nullptr && change != nullptr) {
        change(window);
    }
    closeSdl2(sdl2);
}

}
