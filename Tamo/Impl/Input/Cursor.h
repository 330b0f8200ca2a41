#ifndef TAMO_IMPL_INPUT_CURSOR_H
#define TAMO_IMPL_INPUT_CURSOR_H

typedef struct SDL_Cursor SDL_Cursor;

namespace Tamo::Cursor {

// SDL's cursors, which Emscripten's SDL lacks: there, the canvas's CSS cursors stand in for them
// (Input/CursorWeb.cpp).

// A transparent cursor, or null where none can be made (without a window).
SDL_Cursor* createBlank();
SDL_Cursor* current();
void show(SDL_Cursor* cursor);
void release(SDL_Cursor* cursor);

}

#endif
