#include "Impl/Input/KeyTable.h"

#include <Tamo/InputMgr.h>

#include <SDL.h>
#include <array>
#include <cstddef>

namespace Tamo {

namespace {

// SDL 1.2 key codes 0 ... 309 are read; the codes from 310 on are never looked at.
constexpr std::size_t KEY_CODE_COUNT = 310;

// The input identifier that each SDL key code drives, indexed by key code; INPUT_NONE for
// the keys the library ignores.
using KeyTable = std::array<unsigned char, KEY_CODE_COUNT>;

constexpr void drive(KeyTable& table, int keyCode, int id)
{
    table[static_cast<std::size_t>(keyCode)] = static_cast<unsigned char>(id);
}

// Runs of keys whose codes and identifiers both count up together.
constexpr void driveRun(KeyTable& table, int firstKeyCode, int firstId, int count)
{
    for (int i = 0; i < count; ++i) {
        drive(table, firstKeyCode + i, firstId + i);
    }
}

// K_SHIFT, K_CTRL, K_ALT and K_F16 ... K_F24 have no key: the generic modifiers are not the
// union of their left and right keys, and SDL 1.2 has no F16 and above.
constexpr KeyTable makeKeyTable()
{
    KeyTable table{};
    driveRun(table, SDLK_0, K_0, 10);
    driveRun(table, SDLK_a, K_A, 26);
    drive(table, SDLK_LEFT, K_LEFT);
    drive(table, SDLK_RIGHT, K_RIGHT);
    drive(table, SDLK_UP, K_UP);
    drive(table, SDLK_DOWN, K_DOWN);
    drive(table, SDLK_RETURN, K_ENTER);
    drive(table, SDLK_ESCAPE, K_ESC);
    drive(table, SDLK_SPACE, K_SPACE);
    drive(table, SDLK_TAB, K_TAB);
    drive(table, SDLK_LSHIFT, K_LSHIFT);
    drive(table, SDLK_RSHIFT, K_RSHIFT);
    drive(table, SDLK_LCTRL, K_LCTRL);
    drive(table, SDLK_RCTRL, K_RCTRL);
    drive(table, SDLK_LALT, K_LALT);
    drive(table, SDLK_RALT, K_RALT);
    driveRun(table, SDLK_KP0, K_NUM0, 10);
    drive(table, SDLK_KP_PLUS, K_NUMPLUS);
    drive(table, SDLK_KP_MINUS, K_NUMMINUS);
    drive(table, SDLK_KP_MULTIPLY, K_NUMSTAR);
    drive(table, SDLK_KP_DIVIDE, K_NUMSLASH);
    drive(table, SDLK_KP_PERIOD, K_NUMDOT);
    drive(table, SDLK_KP_ENTER, K_NUMENTER);
    driveRun(table, SDLK_F1, K_F1, 15);
    return table;
}

constexpr KeyTable KEY_TABLE = makeKeyTable();

}

void markHeldKeys(unsigned char* inputs)
{
    const Uint8* keys = SDL_GetKeyState(nullptr);
    for (std::size_t keyCode = 0; keyCode < KEY_CODE_COUNT; ++keyCode) {
        if (keys[keyCode] == 1) {
            inputs[KEY_TABLE[keyCode]] = 1;
        }
    }
}

}
