/*
 * Turns SDL 1.2's keyboard into the library's input identifiers. A table indexed by key code is
 * filled during compilation and is constant afterwards. Both public functions read it: one marks
 * the inputs of all held keys in a caller's array, the other looks up a single event's code. A
 * code that no entry drives stays at 0.
 */
#include "Impl/Input/KeyTable.h"

#include "Impl/Input/KeyCodeTable.h"

#include <Tamo/InputMgr.h>

#include <SDL.h>
#include <cstddef>

namespace Tamo {

namespace {

// Every SDL 1.2 key code.
constexpr std::size_t KEY_CODE_COUNT = SDLK_LAST;

using KeyTable = KeyCodeTable<KEY_CODE_COUNT>;

// K_SHIFT, K_CTRL, K_ALT and K_F16 ... K_F24 have no key: the generic modifiers are not the
// union of their left and right keys, and SDL 1.2 has no F16 and above. The Windows keys are
// SDL 1.2's "super" keys, and its "meta" keys under sdl12-compat.
constexpr void driveMoreKeys(KeyTable& table)
{
    table.drive(SDLK_BACKSPACE, K_BACKSPACE);
    table.drive(SDLK_DELETE, K_DELETE);
    table.drive(SDLK_INSERT, K_INSERT);
    table.drive(SDLK_HOME, K_HOME);
    table.drive(SDLK_END, K_END);
    table.drive(SDLK_PAGEUP, K_PAGEUP);
    table.drive(SDLK_PAGEDOWN, K_PAGEDOWN);
    table.drive(SDLK_CAPSLOCK, K_CAPSLOCK);
    table.drive(SDLK_NUMLOCK, K_NUMLOCK);
    table.drive(SDLK_SCROLLOCK, K_SCROLLLOCK);
    table.drive(SDLK_PRINT, K_PRINTSCREEN);
    table.drive(SDLK_PAUSE, K_PAUSE);
    // Two key codes share each of these identifiers, so the input is down while either code is
    // held.
    table.drive(SDLK_LSUPER, K_LSUPER);
    table.drive(SDLK_LMETA, K_LSUPER);
    table.drive(SDLK_RSUPER, K_RSUPER);
    table.drive(SDLK_RMETA, K_RSUPER);
    table.drive(SDLK_MENU, K_MENU);
    table.drive(SDLK_MODE, K_ALTGR);
    table.drive(SDLK_MINUS, K_MINUS);
    table.drive(SDLK_EQUALS, K_EQUALS);
    table.drive(SDLK_LEFTBRACKET, K_LBRACKET);
    table.drive(SDLK_RIGHTBRACKET, K_RBRACKET);
    table.drive(SDLK_SEMICOLON, K_SEMICOLON);
    table.drive(SDLK_QUOTE, K_QUOTE);
    table.drive(SDLK_COMMA, K_COMMA);
    table.drive(SDLK_PERIOD, K_PERIOD);
    table.drive(SDLK_SLASH, K_SLASH);
    table.drive(SDLK_BACKSLASH, K_BACKSLASH);
    table.drive(SDLK_BACKQUOTE, K_BACKQUOTE);
    table.drive(SDLK_LESS, K_LESS);
    table.drive(SDLK_KP_EQUALS, K_NUMEQUALS);
}

constexpr KeyTable makeKeyTable()
{
    KeyTable table{};
    // Runs rely on SDL's codes and the identifiers counting up in step: SDLK_a + 2 is SDLK_c and
    // must drive K_A + 2, so neither numbering may be reordered.
    table.driveRun(SDLK_0, K_0, 10);
    table.driveRun(SDLK_a, K_A, 26);
    table.drive(SDLK_LEFT, K_LEFT);
    table.drive(SDLK_RIGHT, K_RIGHT);
    table.drive(SDLK_UP, K_UP);
    table.drive(SDLK_DOWN, K_DOWN);
    table.drive(SDLK_RETURN, K_ENTER);
    table.drive(SDLK_ESCAPE, K_ESC);
    table.drive(SDLK_SPACE, K_SPACE);
    table.drive(SDLK_TAB, K_TAB);
    table.drive(SDLK_LSHIFT, K_LSHIFT);
    table.drive(SDLK_RSHIFT, K_RSHIFT);
    table.drive(SDLK_LCTRL, K_LCTRL);
    table.drive(SDLK_RCTRL, K_RCTRL);
    table.drive(SDLK_LALT, K_LALT);
    table.drive(SDLK_RALT, K_RALT);
    table.driveRun(SDLK_KP0, K_NUM0, 10);
    table.drive(SDLK_KP_PLUS, K_NUMPLUS);
    table.drive(SDLK_KP_MINUS, K_NUMMINUS);
    table.drive(SDLK_KP_MULTIPLY, K_NUMSTAR);
    table.drive(SDLK_KP_DIVIDE, K_NUMSLASH);
    table.drive(SDLK_KP_PERIOD, K_NUMDOT);
    table.drive(SDLK_KP_ENTER, K_NUMENTER);
    table.driveRun(SDLK_F1, K_F1, 15);
    driveMoreKeys(table);
    return table;
}

// Evaluated by the compiler, so a key code beyond the table stops the build instead of writing out
// of bounds.
constexpr KeyTable KEY_TABLE = makeKeyTable();

}

// The null argument declines SDL's key count, as the table already spans every code below
// SDLK_LAST. A held key that drives nothing still writes entry 0, so that entry tells of no real
// input.
void markHeldKeys(unsigned char* inputs) { KEY_TABLE.markHeld(SDL_GetKeyState(nullptr), inputs); }

int keyOfCode(int keyCode) { return KEY_TABLE.idOf(keyCode); }

}
