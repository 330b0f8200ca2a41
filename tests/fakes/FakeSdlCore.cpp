/*
 * Replaces SDL's core with an event queue, a clock that moves only when read or slept on, and
 * start-up results chosen by the test. Starting a subsystem also notes the environment variables
 * SDL would consult, so a test can check that they were set in time. Sleeping takes no real time,
 * which lets frame loops run at once.
 */
#include "fakes/FakeSdlCore.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdlInput.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace fake {

SdlCore& sdlCore() { return knobs<SdlCore>(); }

}

using fake::call;
using fake::log;
using fake::sdlCore;

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    // std::string cannot be built from null, so an absent variable gets a word of its own.
    return value != nullptr ? value : "unset";
}

int startSubsystems(Uint32 flags)
{
    if ((flags & SDL_INIT_AUDIO) != 0) {
        // Read at every audio start, so a second attempt after the variable changes to "dummy"
        // passes the check below.
        sdlCore().audioDriver = variable("SDL_AUDIODRIVER");
        if (sdlCore().isAudioDriverMissing && sdlCore().audioDriver != "dummy") {
            return -1;
        }
    }
    return sdlCore().initResult;
}

}

extern "C" {

int SDL_Init(Uint32 flags)
{
    log().record(call("SDL_Init", flags));
    // Taken at this moment, so a value set after SDL_Init does not show.
    sdlCore().scalingAtInit = variable("SDL12COMPAT_OPENGL_SCALING");
    return startSubsystems(flags);
}

int SDL_InitSubSystem(Uint32 flags)
{
    log().record(call("SDL_InitSubSystem", flags));
    return startSubsystems(flags);
}

char* SDL_GetError(void) { return sdlCore().error.data(); }

void SDL_QuitSubSystem(Uint32 flags)
{
    log().record(call("SDL_QuitSubSystem", flags));
    if ((flags & SDL_INIT_AUDIO) != 0) {
        sdlCore().audioDriver = "stopped";
    }
}

void SDL_WM_SetCaption(const char* title, const char* icon) { log().record(call("SDL_WM_SetCaption", title, icon)); }

int SDL_ShowCursor(int toggle)
{
    log().record(call("SDL_ShowCursor", toggle));
    const bool wasShown = fake::sdlInput().isCursorShown;
    // SDL_QUERY only reads the state, and the result is the state before the call.
    if (toggle != SDL_QUERY) {
        fake::sdlInput().isCursorShown = toggle == SDL_ENABLE;
    }
    return wasShown ? 1 : 0;
}

int SDL_PollEvent(SDL_Event* event)
{
    auto& events = sdlCore().events;
    if (events.empty()) {
        return 0;
    }
    // With a null pointer the event stays queued, as in SDL.
    if (event != nullptr) {
        *event = events.front();
        events.pop_front();
    }
    return 1;
}

int SDL_PushEvent(SDL_Event* event)
{
    log().record(call("SDL_PushEvent", int(event->type)));
    sdlCore().events.push_back(*event);
    return 0;
}

Uint32 SDL_GetTicks(void)
{
    // The clock moves before it is read, so a loop that waits by polling can end when ticksPerRead
    // is above 0.
    sdlCore().ticks += sdlCore().ticksPerRead;
    return sdlCore().ticks;
}

void SDL_Delay(Uint32 ms)
{
    // With a limit of 100, the 101st sleep fails the test and throws to break out of the loop.
    if (++sdlCore().delayCount > sdlCore().delayLimit) {
        ADD_FAILURE() << "more than " << sdlCore().delayLimit << " sleeps: the loop does not end";
        throw std::runtime_error("a loop that does not end");
    }
    log().record(call("SDL_Delay", ms));
    // The clock moves first, so onDelay sees the time after the sleep.
    sdlCore().ticks += ms;
    if (sdlCore().onDelay) {
        sdlCore().onDelay(ms);
    }
}
}
