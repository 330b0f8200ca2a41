#ifndef TAMO_IMPL_BASE_SDL2LIBRARY_H
#define TAMO_IMPL_BASE_SDL2LIBRARY_H

namespace Tamo {

// SDL2, on which sdl12-compat runs SDL 1.2, has functions that SDL 1.2 lacks (a message box,
// text input). Its other names are SDL 1.2's too, so it is not linked, and they are looked up
// as the library runs.

// SDL2, opened for the caller; with `isLoadedOnly`, only the copy already loaded (the one that
// sdl12-compat queues the window's events in). Null where there is none.
void* openSdl2(bool isLoadedOnly);

// SDL2's function of that name, or null.
void* findInSdl2(void* sdl2, const char* name);

// Lets go of what openSdl2 opened.
void closeSdl2(void* sdl2);

}

#endif
