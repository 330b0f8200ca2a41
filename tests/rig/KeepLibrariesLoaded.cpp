// Linked into every test executable. SDL and Mesa unload the libraries they opened (the
// SDL2 under SDL 1.2, the GL driver) when they shut down; the leak checker then meets
// allocations of modules that are gone and can neither name nor suppress them. Keeping
// every library loaded until the process ends keeps its reports readable. A test that
// must really unload a library calls rig::unloadLibrary.
#include "rig/KeepLibrariesLoaded.h"

#include <dlfcn.h>

extern "C" int dlclose(void*) { return 0; }

namespace rig {

int unloadLibrary(void* handle)
{
    using Close = int (*)(void*);
    static const Close realClose = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    return realClose(handle);
}

}
