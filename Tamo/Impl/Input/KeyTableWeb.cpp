// The keyboard of Emscripten's SDL: its state is indexed by the key code that its event
// handler makes of the browser's key code, which is neither SDL 1.2's nor the SDLK_ values of
// its own headers (scan codes with bit 30 set): lower-case ASCII for letters, digits and the
// keys that type a control character, and the SDL scan code plus 1024 for the other keys.
#include "Impl/Input/KeyTable.h"

#include "Impl/Input/KeyCodeTable.h"

#include <Tamo/InputMgr.h>

#include <SDL.h>
#include <cstddef>

namespace Tamo {

namespace {

constexpr int SCAN_CODE_OFFSET = 1 << 10;
// Every scan code below 256 plus the offset: the highest code the handler makes for a key
// that Tamo reads is the right Windows key's, 1255.
constexpr std::size_t KEY_CODE_COUNT = SCAN_CODE_OFFSET + 256;

using KeyTable = KeyCodeTable<KEY_CODE_COUNT>;

constexpr void driveScanCode(KeyTable& table, SDL_Scancode scanCode, int id)
{
    table.drive(SCAN_CODE_OFFSET + scanCode, id);
}

// Keys that are not driven by their scan code come by the code the browser gives them, which
// for some punctuation differs between browsers (Chrome's 189 and Firefox's 173, made 45, for
// the minus key), and for Print Screen is SDL 1.2's. The browser has no key code of its own
// for AltGr (it is the right Alt) nor for the keypad's equals sign, so K_ALTGR and
// K_NUMEQUALS are never down.
constexpr void driveMoreKeys(KeyTable& table)
{
    table.drive('\b', K_BACKSPACE);
    table.drive('\x7f', K_DELETE);
    driveScanCode(table, SDL_SCANCODE_INSERT, K_INSERT);
    driveScanCode(table, SDL_SCANCODE_HOME, K_HOME);
    driveScanCode(table, SDL_SCANCODE_END, K_END);
    driveScanCode(table, SDL_SCANCODE_PAGEUP, K_PAGEUP);
    driveScanCode(table, SDL_SCANCODE_PAGEDOWN, K_PAGEDOWN);
    driveScanCode(table, SDL_SCANCODE_CAPSLOCK, K_CAPSLOCK);
    driveScanCode(table, SDL_SCANCODE_NUMLOCKCLEAR, K_NUMLOCK);
    table.drive(145, K_SCROLLLOCK);
    table.drive(316, K_PRINTSCREEN);
    table.drive(19, K_PAUSE);
    driveScanCode(table, SDL_SCANCODE_LGUI, K_LSUPER);
    driveScanCode(table, SDL_SCANCODE_RGUI, K_RSUPER);
    driveScanCode(table, SDL_SCANCODE_APPLICATION, K_MENU);
    table.drive('-', K_MINUS);
    table.drive(189, K_MINUS);
    table.drive('=', K_EQUALS);
    table.drive(187, K_EQUALS);
    table.drive(';', K_SEMICOLON);
    table.drive(186, K_SEMICOLON);
    table.drive('[', K_LBRACKET);
    table.drive(']', K_RBRACKET);
    table.drive('\'', K_QUOTE);
    table.drive(',', K_COMMA);
    table.drive('.', K_PERIOD);
    table.drive('/', K_SLASH);
    table.drive('\\', K_BACKSLASH);
    table.drive('`', K_BACKQUOTE);
    table.drive(226, K_LESS);
}

// The scan codes of the keypad run 1 ... 9 and then 0, and those of F1 ... F15 break after
// F12. The browser gives the keypad's Enter the key code of Return, so K_NUMENTER is driven
// only by a browser that tells them apart. As on the desktop, K_SHIFT, K_CTRL, K_ALT and
// K_F16 ... K_F24 have no key.
constexpr KeyTable makeKeyTable()
{
    KeyTable table{};
    table.driveRun('0', K_0, 10);
    table.driveRun('a', K_A, 26);
    table.drive('\r', K_ENTER);
    table.drive('\x1b', K_ESC);
    table.drive(' ', K_SPACE);
    table.drive('\t', K_TAB);
    driveScanCode(table, SDL_SCANCODE_LEFT, K_LEFT);
    driveScanCode(table, SDL_SCANCODE_RIGHT, K_RIGHT);
    driveScanCode(table, SDL_SCANCODE_UP, K_UP);
    driveScanCode(table, SDL_SCANCODE_DOWN, K_DOWN);
    driveScanCode(table, SDL_SCANCODE_LSHIFT, K_LSHIFT);
    driveScanCode(table, SDL_SCANCODE_RSHIFT, K_RSHIFT);
    driveScanCode(table, SDL_SCANCODE_LCTRL, K_LCTRL);
    driveScanCode(table, SDL_SCANCODE_RCTRL, K_RCTRL);
    driveScanCode(table, SDL_SCANCODE_LALT, K_LALT);
    driveScanCode(table, SDL_SCANCODE_RALT, K_RALT);
    driveScanCode(table, SDL_SCANCODE_KP_0, K_NUM0);
    table.driveRun(SCAN_CODE_OFFSET + SDL_SCANCODE_KP_1, K_NUM1, 9);
    driveScanCode(table, SDL_SCANCODE_KP_PLUS, K_NUMPLUS);
    driveScanCode(table, SDL_SCANCODE_KP_MINUS, K_NUMMINUS);
    driveScanCode(table, SDL_SCANCODE_KP_MULTIPLY, K_NUMSTAR);
    driveScanCode(table, SDL_SCANCODE_KP_DIVIDE, K_NUMSLASH);
    driveScanCode(table, SDL_SCANCODE_KP_PERIOD, K_NUMDOT);
    driveScanCode(table, SDL_SCANCODE_KP_ENTER, K_NUMENTER);
    table.driveRun(SCAN_CODE_OFFSET + SDL_SCANCODE_F1, K_F1, 12);
    table.driveRun(SCAN_CODE_OFFSET + SDL_SCANCODE_F13, K_F13, 3);
    driveMoreKeys(table);
    return table;
}

constexpr KeyTable KEY_TABLE = makeKeyTable();

}

void markHeldKeys(unsigned char* inputs) { KEY_TABLE.markHeld(SDL_GetKeyboardState(nullptr), inputs); }

int keyOfCode(int keyCode) { return KEY_TABLE.idOf(keyCode); }

}
