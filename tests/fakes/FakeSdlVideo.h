#ifndef TAMO_TESTS_FAKES_FAKESDLVIDEO_H
#define TAMO_TESTS_FAKES_FAKESDLVIDEO_H

#include <SDL.h>
#include <set>
#include <string>
#include <utility>

namespace fake {

// Video modes and the GL window.
struct SdlVideo {
    bool isSetVideoModeRefused = false;
    // Sizes for which SDL_VideoModeOK answers 0; every other mode is usable.
    std::set<std::pair<int, int>> refusedModes;
    SDL_Surface surface{};
    bool hasSurface = false;
    // What SDL_VideoDriverName names: the driver SDL chose when video started.
    std::string driverName = "x11";
};

SdlVideo& sdlVideo();

}

#endif
