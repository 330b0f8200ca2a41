#include "fakes/FakeSdlVideo.h"

#include "fakes/FakeLog.h"

namespace fake {

SdlVideo& sdlVideo()
{
    static SdlVideo state;
    return state;
}

namespace {
Resetter resetter([] { sdlVideo() = SdlVideo(); });
}

}

using fake::call;
using fake::log;
using fake::sdlVideo;

extern "C" {

int SDL_GL_SetAttribute(SDL_GLattr attribute, int value)
{
    log().record(call("SDL_GL_SetAttribute", int(attribute), value));
    return 0;
}

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags)
{
    log().record(call("SDL_SetVideoMode", width, height, bpp, flags));
    if (sdlVideo().isSetVideoModeRefused) {
        return nullptr;
    }
    sdlVideo().surface.w = width;
    sdlVideo().surface.h = height;
    return &sdlVideo().surface;
}

void SDL_GL_SwapBuffers(void) { log().record(call("SDL_GL_SwapBuffers")); }

}
