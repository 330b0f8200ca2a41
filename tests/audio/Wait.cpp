/*
 * Polls a condition every 5 ms for up to 30 s.
 */
#include "audio/Wait.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace audio {

bool waitUntil(const std::function<bool()>& isDone, const std::string& what)
{
    const Uint32 limitMs = 30000;
    const Uint32 start = SDL_GetTicks();
    while (!isDone()) {
        // Unsigned subtraction stays right when the tick counter wraps to zero.
        if (SDL_GetTicks() - start > limitMs) {
            ADD_FAILURE() << "gave up waiting for " << what;
            return false;
        }
        SDL_Delay(5);
    }
    return true;
}

}
