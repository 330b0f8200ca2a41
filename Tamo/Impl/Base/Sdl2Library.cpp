/*
 * Reaches SDL2 through the dynamic loader at run time.
 */
#include "Impl/Base/Sdl2Library.h"

#include <dlfcn.h>

namespace Tamo {

void* openSdl2(bool isLoadedOnly)
{
    // RTLD_NOLOAD still counts a reference, so closeSdl2 must balance either kind of successful
    // open.
    return dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL | (isLoadedOnly ? RTLD_NOLOAD : 0));
}

void* findInSdl2(void* sdl2, const char* name) { return dlsym(sdl2, name); }

void closeSdl2(void* sdl2) { dlclose(sdl2); }

}
