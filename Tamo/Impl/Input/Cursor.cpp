#include "Impl/Input/Cursor.h"

#include <SDL.h>

namespace Tamo::Cursor {

namespace {

// A cursor of one transparent 8x8 cell: SDL's bitmaps are 8 pixels wide at the least.
constexpr int BLANK_CURSOR_SIZE = 8;
Uint8 blankCursorBits[BLANK_CURSOR_SIZE] = {};

}

SDL_Cursor* createBlank()
{
    return SDL_CreateCursor(blankCursorBits, blankCursorBits, BLANK_CURSOR_SIZE, BLANK_CURSOR_SIZE, 0, 0);
}

SDL_Cursor* current() { return SDL_GetCursor(); }

void show(SDL_Cursor* cursor) { SDL_SetCursor(cursor); }

void release(SDL_Cursor* cursor) { SDL_FreeCursor(cursor); }

}
