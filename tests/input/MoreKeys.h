#ifndef TAMO_TESTS_INPUT_MOREKEYS_H
#define TAMO_TESTS_INPUT_MOREKEYS_H

#include <Tamo/InputMgr.h>

#include <SDL.h>

namespace input {

// The keys numbered after the virtual controllers, stated independently of the library's
// tables: the constant's name, SDL 1.2's key code that drives it, and the X key symbol that
// xdotool strikes for it (null where the private X server's keyboard has no such key or
// sdl12-compat reports none).
struct MoreKey {
    const char* name;
    int id;
    int keyCode;
    const char* keysym;
};

inline constexpr MoreKey MORE_KEYS[] = {
    {"K_BACKSPACE", Tamo::K_BACKSPACE, 8, "BackSpace"},
    {"K_DELETE", Tamo::K_DELETE, 127, "Delete"},
    {"K_INSERT", Tamo::K_INSERT, 277, "Insert"},
    {"K_HOME", Tamo::K_HOME, 278, "Home"},
    {"K_END", Tamo::K_END, 279, "End"},
    {"K_PAGEUP", Tamo::K_PAGEUP, 280, "Prior"},
    {"K_PAGEDOWN", Tamo::K_PAGEDOWN, 281, "Next"},
    {"K_CAPSLOCK", Tamo::K_CAPSLOCK, 301, "Caps_Lock"},
    {"K_NUMLOCK", Tamo::K_NUMLOCK, 300, "Num_Lock"},
    {"K_SCROLLLOCK", Tamo::K_SCROLLLOCK, 302, "Scroll_Lock"},
    {"K_PRINTSCREEN", Tamo::K_PRINTSCREEN, 316, "Print"},
    {"K_PAUSE", Tamo::K_PAUSE, 19, "Pause"},
    {"K_LSUPER", Tamo::K_LSUPER, 311, "Super_L"},
    {"K_RSUPER", Tamo::K_RSUPER, 312, nullptr},
    {"K_MENU", Tamo::K_MENU, 319, nullptr},
    {"K_ALTGR", Tamo::K_ALTGR, 313, "Mode_switch"},
    {"K_MINUS", Tamo::K_MINUS, 45, "minus"},
    {"K_EQUALS", Tamo::K_EQUALS, 61, "equal"},
    {"K_LBRACKET", Tamo::K_LBRACKET, 91, "bracketleft"},
    {"K_RBRACKET", Tamo::K_RBRACKET, 93, "bracketright"},
    {"K_SEMICOLON", Tamo::K_SEMICOLON, 59, "semicolon"},
    {"K_QUOTE", Tamo::K_QUOTE, 39, "apostrophe"},
    {"K_COMMA", Tamo::K_COMMA, 44, "comma"},
    {"K_PERIOD", Tamo::K_PERIOD, 46, "period"},
    {"K_SLASH", Tamo::K_SLASH, 47, "slash"},
    {"K_BACKSLASH", Tamo::K_BACKSLASH, 92, "backslash"},
    {"K_BACKQUOTE", Tamo::K_BACKQUOTE, 96, "grave"},
    {"K_LESS", Tamo::K_LESS, 60, nullptr},
    {"K_NUMEQUALS", Tamo::K_NUMEQUALS, 272, "KP_Equal"},
};

// sdl12-compat reports the Windows keys as SDL 1.2's "meta" keys.
inline constexpr int LEFT_META = 310;
inline constexpr int RIGHT_META = 309;

}

#endif
