#ifndef TAMO_TESTS_FAKES_FAKESDLCORE_H
#define TAMO_TESTS_FAKES_FAKESDLCORE_H

#include <SDL.h>
#include <deque>
#include <functional>
#include <string>

namespace fake {

// SDL start-up, the event queue and the clock.
struct SdlCore {
    int initResult = 0;
    // SDL12COMPAT_OPENGL_SCALING as SDL_Init found it ("unset" when it was not set).
    std::string scalingAtInit;
    // The audio's driver: SDL_AUDIODRIVER as the audio started ("unset" when it was not set),
    // "stopped" once it was quit.
    std::string audioDriver = "stopped";
    // Audio fails to start on every driver but the dummy one, as with an unknown driver.
    bool isAudioDriverMissing = false;
    std::deque<SDL_Event> events;
    // The tick clock: SDL_Delay advances it; each SDL_GetTicks adds ticksPerRead.
    Uint32 ticks = 0;
    Uint32 ticksPerRead = 0;
    // Runs in every SDL_Delay after the clock has moved: a way into the loop's wait, where
    // a test can press keys or queue events between frames, whatever mode the loop is in.
    std::function<void(Uint32 ms)> onDelay;
    // What SDL_GetError (and so Mix_GetError) returns.
    std::string error;
    // A loop that sleeps more often than this is taken to hang: the next SDL_Delay fails the
    // test and throws, which ends the loop. Far more sleeps than any test's run needs.
    int delayLimit = 100000;
    int delayCount = 0;
};

SdlCore& sdlCore();

}

#endif
