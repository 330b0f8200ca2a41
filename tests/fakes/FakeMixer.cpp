#include "fakes/FakeMixer.h"

#include "fakes/FakeLog.h"

#include <SDL_mixer.h>

namespace fake {

Mixer& mixer()
{
    static Mixer state;
    return state;
}

namespace {
Resetter resetter([] { mixer() = Mixer(); });
}

}

using fake::call;
using fake::log;

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunkSize)
{
    log().record(call("Mix_OpenAudio", frequency, int(format), channels, chunkSize));
    return fake::mixer().openResult;
}

void Mix_CloseAudio(void) { log().record(call("Mix_CloseAudio")); }

}
