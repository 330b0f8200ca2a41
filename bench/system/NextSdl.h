#ifndef TAMO_BENCH_SYSTEM_NEXTSDL_H
#define TAMO_BENCH_SYSTEM_NEXTSDL_H

#include <dlfcn.h>

// A benchmark program that defines an SDL function itself (and exports it with
// -Wl,--export-dynamic-symbol) receives the library's calls of it first, notes the moment it
// measures, and hands each call on to SDL's own function, found here.
namespace bench {

template <typename Function> Function* nextSdl(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}

#endif
