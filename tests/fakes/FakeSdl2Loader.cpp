// Compiled into each executable that links the SDL2 stand-in, ahead of every library (the
// sanitizers' own dlopen too): the library's look for the SDL2 that sdl12-compat loaded finds
// the stand-in instead. Only that look asks for an SDL2 already loaded; sdl12-compat's own
// load of the real one goes on as before.
#include <cstring>
#include <dlfcn.h>

extern "C" void* dlopen(const char* file, int mode)
{
    using Open = void* (*)(const char*, int);
    static const Open realOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    const bool isLookForSdl2 =
        file != nullptr && std::strcmp(file, "libSDL2-2.0.so.0") == 0 && (mode & RTLD_NOLOAD) != 0;
    return realOpen(isLookForSdl2 ? "libtamo-fake-sdl2.so" : file, mode);
}
