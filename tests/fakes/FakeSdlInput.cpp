#include "fakes/FakeSdlInput.h"

#include "fakes/FakeLog.h"

namespace fake {

SdlInput& sdlInput()
{
    static SdlInput state;
    return state;
}

namespace {
Resetter resetter([] { sdlInput() = SdlInput(); });
}

}

extern "C" {

Uint8* SDL_GetKeyState(int* count)
{
    if (count != nullptr) {
        *count = SDLK_LAST;
    }
    return fake::sdlInput().keys;
}

}
