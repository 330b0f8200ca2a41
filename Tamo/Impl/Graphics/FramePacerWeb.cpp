#include "Impl/Graphics/FramePacer.h"

#include <SDL.h>

namespace Tamo::FramePacer {

// Emscripten's SDL_Delay is one sleep through the browser's event loop, which lasts at least
// as long as asked.
void sleepFor(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

void askForSwapControl(bool) {}

// An overran frame still sleeps, for nothing, so that the browser shows it and keeps the page
// alive.
void finishFrame(std::uint32_t frameStart, std::uint32_t budget)
{
    const auto remaining = static_cast<std::int32_t>(budget - (SDL_GetTicks() - frameStart));
    SDL_Delay(remaining > 0 ? static_cast<Uint32>(remaining) : 0);
}

}
