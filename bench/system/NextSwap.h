#ifndef TAMO_BENCH_SYSTEM_NEXTSWAP_H
#define TAMO_BENCH_SYSTEM_NEXTSWAP_H

#include <dlfcn.h>

// A benchmark program that defines SDL_GL_SwapBuffers itself (linked with
// -Wl,--export-dynamic-symbol=SDL_GL_SwapBuffers) receives the library's swaps first, and notes
// the moment each swap returns, which is where its peer notes it too; this hands the swap on to SDL.
namespace bench {

inline void swapThroughSdl()
{
    static const auto swap = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers"));
    swap();
}

}

#endif
