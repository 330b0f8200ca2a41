#ifndef TAMO_TESTS_FAKES_FAKESDLINPUT_H
#define TAMO_TESTS_FAKES_FAKESDLINPUT_H

#include <SDL.h>

namespace fake {

// The keyboard state array.
struct SdlInput {
    Uint8 keys[SDLK_LAST] = {};
};

SdlInput& sdlInput();

}

#endif
