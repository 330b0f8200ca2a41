/*
 * Desktop side of the mode switch: SDL gets the flags unchanged, and F11 alone triggers a switch.
 */
#include "Impl/Graphics/VideoMode.h"

#include <SDL.h>

namespace Tamo::VideoMode {

bool set(int width, int height, int bitsPerPixel, std::uint32_t flags)
{
    return SDL_SetVideoMode(width, height, bitsPerPixel, flags) != nullptr;
}

bool isSwitchDue(bool isF11Triggered, bool /*isFullScreen*/) { return isF11Triggered; }

}
