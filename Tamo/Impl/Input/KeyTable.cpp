#include "Impl/Input/KeyTable.h"

#include "Impl/Input/KeyCodeTable.h"

#include <Tamo/InputMgr.h>

#include <SDL.h>
#include <cstddef>

namespace Tamo {

namespace {

// SDL 1.2 key codes 0 ... 309 are read; the codes from 310 on are never looked at.
constexpr std::size_t KEY_CODE_COUNT = 310;

using KeyTable = KeyCodeTable<KEY_CODE_COUNT>;

// K_SHIFT, K_CTRL, K_ALT and K_F16 ... K_F24 have no key: the generic modifiers are not the
// union of their left and right keys, and SDL 1.2 has no F16 and above.
constexpr KeyTable makeKeyTable()
{
    KeyTable table{};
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
    return table;
}

constexpr KeyTable KEY_TABLE = makeKeyTable();

}

void markHeldKeys(unsigned char* inputs) { KEY_TABLE.markHeld(SDL_GetKeyState(nullptr), inputs); }

int keyOfCode(int keyCode) { return KEY_TABLE.idOf(keyCode); }

}
