#include "Impl/Graphics/VideoMode.h"

#include <SDL.h>

// web/tamo-library.js: the page's full screen asked for or left, and whether the page is in
// it (1), out of it (0) or still changing (-1).
extern "C" void tamo_show_full_screen(int isFullScreen);
extern "C" int tamo_page_full_screen();

namespace Tamo::VideoMode {

// The browser's SDL has one video driver, the page's canvas.
void refuseUnseenDriver() {}

bool set(int width, int height, int bitsPerPixel, std::uint32_t flags)
{
    if (SDL_SetVideoMode(width, height, bitsPerPixel, flags) == nullptr) {
        return false;
    }
    tamo_show_full_screen((flags & SDL_FULLSCREEN) != 0 ? 1 : 0);
    return true;
}

// A change under way is left to finish: the page's answer to a request comes frames later.
bool isSwitchDue(bool /*isF11Triggered*/, bool isFullScreen)
{
    const int page = tamo_page_full_screen();
    return page >= 0 && (page == 1) != isFullScreen;
}

// The canvas is the page's: it stays where the page put it.
void setWindowShown(bool /*isShown*/) {}

}
