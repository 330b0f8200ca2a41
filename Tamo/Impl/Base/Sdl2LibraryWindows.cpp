#include "Impl/Base/Sdl2Library.h"

#include <windows.h>

namespace Tamo {

// GetModuleHandleExW counts the copy already loaded as opened, as LoadLibraryW does, so that
// FreeLibrary closes either.
void* openSdl2(bool isLoadedOnly)
{
    HMODULE sdl2 = nullptr;
    if (isLoadedOnly) {
        GetModuleHandleExW(0, L"SDL2.dll", &sdl2);
    } else {
        sdl2 = LoadLibraryW(L"SDL2.dll");
    }
    return reinterpret_cast<void*>(sdl2);
}

void* findInSdl2(void* sdl2, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(sdl2), name));
}

void closeSdl2(void* sdl2) { FreeLibrary(static_cast<HMODULE>(sdl2)); }

}
