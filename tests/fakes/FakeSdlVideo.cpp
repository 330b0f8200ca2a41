/*
 * Answers SDL's video calls from the SdlVideo record: a test sets which modes are refused, and
 * SDL_SetVideoMode stores the accepted size in the one surface that SDL_GetVideoSurface then
 * returns.
 */
#include "fakes/FakeSdlVideo.h"

#include "fakes/FakeGl.h"
#include "fakes/FakeLog.h"

#include <algorithm>

namespace fake {

SdlVideo& sdlVideo() { return knobs<SdlVideo>(); }

}

using fake::call;
using fake::log;
using fake::sdlVideo;

extern "C" {

char* SDL_VideoDriverName(char* nameBuffer, int bufferSize)
{
    if (bufferSize <= 0) {
        return nullptr;
    }
    // One byte is kept for the terminator: "x11" in a buffer of 3 becomes "x1". Sizes of 0 or less
    // were turned away above, as a negative one would become huge in the cast.
    const std::size_t length = std::min(sdlVideo().driverName.size(), static_cast<std::size_t>(bufferSize - 1));
    sdlVideo().driverName.copy(nameBuffer, length);
    nameBuffer[length] = '\0';
    return nameBuffer;
}

int SDL_GL_SetAttribute(SDL_GLattr attribute, int value)
{
    log().record(call("SDL_GL_SetAttribute", int(attribute), value));
    return 0;
}

int SDL_VideoModeOK(int width, int height, int bpp, Uint32 flags)
{
    log().record(call("SDL_VideoModeOK", width, height, bpp, flags));
    return sdlVideo().refusedModes.count({width, height}) != 0 ? 0 : bpp;
}

SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags)
{
    log().record(call("SDL_SetVideoMode", width, height, bpp, flags));
    // A refusal leaves any earlier surface and its size untouched.
    if (sdlVideo().isSetVideoModeRefused) {
        return nullptr;
    }
    sdlVideo().surface.w = width;
    sdlVideo().surface.h = height;
    sdlVideo().hasSurface = true;
    return &sdlVideo().surface;
}

SDL_Surface* SDL_GetVideoSurface(void) { return sdlVideo().hasSurface ? &sdlVideo().surface : nullptr; }

void* SDL_GL_GetProcAddress(const char* name) { return fake::glProcAddress(name); }

void SDL_GL_SwapBuffers(void) { log().record(call("SDL_GL_SwapBuffers")); }
}
