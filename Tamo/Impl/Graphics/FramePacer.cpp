#include "Impl/Graphics/FramePacer.h"

#include <SDL.h>

namespace Tamo::FramePacer {

// The elapsed time is compared, not the end time, so that a sleep across the wrap of the
// 32-bit tick counter ends on time instead of after 49 days.
void sleepFor(std::uint32_t milliseconds)
{
    const Uint32 start = SDL_GetTicks();
    do {
        SDL_Delay(1);
    } while (SDL_GetTicks() - start < milliseconds);
}

void askForSwapControl(bool isControlled) { SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, isControlled ? 1 : 0); }

// An overrun gives a negative remainder, which sleeps no more.
void finishFrame(std::uint32_t frameStart, std::uint32_t budget)
{
    SDL_Delay(1);
    const auto remaining = static_cast<std::int32_t>(budget - (SDL_GetTicks() - frameStart));
    if (remaining > 0) {
        sleepFor(static_cast<std::uint32_t>(remaining));
    }
}

}
