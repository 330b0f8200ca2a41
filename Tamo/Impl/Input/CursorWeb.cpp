#include "Impl/Input/Cursor.h"

namespace Tamo::Cursor {

// Emscripten's SDL has no cursors to make: the input manager, given none, leaves the
// browser's pointer as it is.
SDL_Cursor* createBlank() { return nullptr; }

SDL_Cursor* current() { return nullptr; }

void show(SDL_Cursor*) {}

void release(SDL_Cursor*) {}

}
