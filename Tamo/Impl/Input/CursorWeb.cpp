#include "Impl/Input/Cursor.h"

// web/tamo-library.js: the canvas's CSS cursor, the browser's own for an empty one.
extern "C" void tamo_set_canvas_cursor(const char* cursor);

// Emscripten's SDL has no cursors to make: the web build's cursors are the canvas's CSS
// cursors, of which the transparent one is "none".
struct SDL_Cursor {
    const char* css;
};

namespace Tamo::Cursor {

namespace {

SDL_Cursor browserCursor{""};
SDL_Cursor noCursor{"none"};

}

SDL_Cursor* createBlank() { return &noCursor; }

SDL_Cursor* current() { return &browserCursor; }

void show(SDL_Cursor* cursor) { tamo_set_canvas_cursor(cursor->css); }

void release(SDL_Cursor*) {}

}
