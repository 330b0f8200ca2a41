#ifndef TAMO_IMPL_INPUT_CURSOR_H
#define TAMO_IMPL_INPUT_CURSOR_H

typedef struct SDL_Cursor SDL_Cursor;

namespace Tamo::Cursor {

// SDL's cursors, which Emscripten's SDL lacks: there, no cursor is ever made, and the pointer
// stays the browser's.

// A transparent cursor, or null where none can be made (without a window).
SDL_Cursor* createBlank();
SDL_Cursor* current();
void show(SDL_Cursor* cursor);
void release(SDL_Cursor* cursor);

}

#endif
