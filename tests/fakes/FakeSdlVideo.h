#ifndef TAMO_TESTS_FAKES_FAKESDLVIDEO_H
#define TAMO_TESTS_FAKES_FAKESDLVIDEO_H

#include <SDL.h>

namespace fake {

// Video modes and the GL window.
struct SdlVideo {
    bool isSetVideoModeRefused = false;
    SDL_Surface surface{};
};

SdlVideo& sdlVideo();

}

#endif
