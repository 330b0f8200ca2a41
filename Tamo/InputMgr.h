#ifndef TAMO_INPUTMGR_H
#define TAMO_INPUTMGR_H

#include <Tamo/Export.h>

namespace Tamo {

/// Input identifiers: one fixed numbering of the keyboard, the two pads and the two virtual
/// controllers. The numbers are stored in "system.ini", so they never change.
constexpr int INPUT_NONE = 0;
constexpr int K_0 = 1;
constexpr int K_1 = 2;
constexpr int K_2 = 3;
constexpr int K_3 = 4;
constexpr int K_4 = 5;
constexpr int K_5 = 6;
constexpr int K_6 = 7;
constexpr int K_7 = 8;
constexpr int K_8 = 9;
constexpr int K_9 = 10;
constexpr int K_A = 11;
constexpr int K_B = 12;
constexpr int K_C = 13;
constexpr int K_D = 14;
constexpr int K_E = 15;
constexpr int K_F = 16;
constexpr int K_G = 17;
constexpr int K_H = 18;
constexpr int K_I = 19;
constexpr int K_J = 20;
constexpr int K_K = 21;
constexpr int K_L = 22;
constexpr int K_M = 23;
constexpr int K_N = 24;
constexpr int K_O = 25;
constexpr int K_P = 26;
constexpr int K_Q = 27;
constexpr int K_R = 28;
constexpr int K_S = 29;
constexpr int K_T = 30;
constexpr int K_U = 31;
constexpr int K_V = 32;
constexpr int K_W = 33;
constexpr int K_X = 34;
constexpr int K_Y = 35;
constexpr int K_Z = 36;
constexpr int K_LEFT = 37;
constexpr int K_RIGHT = 38;
constexpr int K_UP = 39;
constexpr int K_DOWN = 40;
constexpr int K_ENTER = 41;
constexpr int K_ESC = 42;
constexpr int K_SPACE = 43;
constexpr int K_TAB = 44;
constexpr int K_SHIFT = 45;
constexpr int K_LSHIFT = 46;
constexpr int K_RSHIFT = 47;
constexpr int K_CTRL = 48;
constexpr int K_LCTRL = 49;
constexpr int K_RCTRL = 50;
constexpr int K_ALT = 51;
constexpr int K_LALT = 52;
constexpr int K_RALT = 53;
constexpr int K_NUM0 = 54;
constexpr int K_NUM1 = 55;
constexpr int K_NUM2 = 56;
constexpr int K_NUM3 = 57;
constexpr int K_NUM4 = 58;
constexpr int K_NUM5 = 59;
constexpr int K_NUM6 = 60;
constexpr int K_NUM7 = 61;
constexpr int K_NUM8 = 62;
constexpr int K_NUM9 = 63;
constexpr int K_NUMPLUS = 64;
constexpr int K_NUMMINUS = 65;
constexpr int K_NUMSTAR = 66;
constexpr int K_NUMSLASH = 67;
constexpr int K_NUMDOT = 68;
constexpr int K_NUMENTER = 69;
constexpr int K_F1 = 70;
constexpr int K_F2 = 71;
constexpr int K_F3 = 72;
constexpr int K_F4 = 73;
constexpr int K_F5 = 74;
constexpr int K_F6 = 75;
constexpr int K_F7 = 76;
constexpr int K_F8 = 77;
constexpr int K_F9 = 78;
constexpr int K_F10 = 79;
constexpr int K_F11 = 80;
constexpr int K_F12 = 81;
constexpr int K_F13 = 82;
constexpr int K_F14 = 83;
constexpr int K_F15 = 84;
constexpr int K_F16 = 85;
constexpr int K_F17 = 86;
constexpr int K_F18 = 87;
constexpr int K_F19 = 88;
constexpr int K_F20 = 89;
constexpr int K_F21 = 90;
constexpr int K_F22 = 91;
constexpr int K_F23 = 92;
constexpr int K_F24 = 93;
constexpr int J1_LEFT = 94;
constexpr int J1_RIGHT = 95;
constexpr int J1_UP = 96;
constexpr int J1_DOWN = 97;
constexpr int J1_BTN1 = 98;
constexpr int J1_BTN2 = 99;
constexpr int J1_BTN3 = 100;
constexpr int J1_BTN4 = 101;
constexpr int J1_BTN5 = 102;
constexpr int J1_BTN6 = 103;
constexpr int J1_BTN7 = 104;
constexpr int J1_BTN8 = 105;
constexpr int J1_BTN9 = 106;
constexpr int J1_BTN10 = 107;
constexpr int J1_BTN11 = 108;
constexpr int J1_BTN12 = 109;
constexpr int J1_BTN13 = 110;
constexpr int J1_BTN14 = 111;
constexpr int J1_BTN15 = 112;
constexpr int J1_BTN16 = 113;
constexpr int J2_LEFT = 114;
constexpr int J2_RIGHT = 115;
constexpr int J2_UP = 116;
constexpr int J2_DOWN = 117;
constexpr int J2_BTN1 = 118;
constexpr int J2_BTN2 = 119;
constexpr int J2_BTN3 = 120;
constexpr int J2_BTN4 = 121;
constexpr int J2_BTN5 = 122;
constexpr int J2_BTN6 = 123;
constexpr int J2_BTN7 = 124;
constexpr int J2_BTN8 = 125;
constexpr int J2_BTN9 = 126;
constexpr int J2_BTN10 = 127;
constexpr int J2_BTN11 = 128;
constexpr int J2_BTN12 = 129;
constexpr int J2_BTN13 = 130;
constexpr int J2_BTN14 = 131;
constexpr int J2_BTN15 = 132;
constexpr int J2_BTN16 = 133;
constexpr int VC1_LEFT = 134;
constexpr int VC1_RIGHT = 135;
constexpr int VC1_UP = 136;
constexpr int VC1_DOWN = 137;
constexpr int VC1_BTN1 = 138;
constexpr int VC1_BTN2 = 139;
constexpr int VC1_BTN3 = 140;
constexpr int VC1_BTN4 = 141;
constexpr int VC1_BTN5 = 142;
constexpr int VC1_BTN6 = 143;
constexpr int VC1_BTN7 = 144;
constexpr int VC1_BTN8 = 145;
constexpr int VC1_BTN9 = 146;
constexpr int VC1_BTN10 = 147;
constexpr int VC1_BTN11 = 148;
constexpr int VC1_BTN12 = 149;
constexpr int VC1_BTN13 = 150;
constexpr int VC1_BTN14 = 151;
constexpr int VC1_BTN15 = 152;
constexpr int VC1_BTN16 = 153;
constexpr int VC2_LEFT = 154;
constexpr int VC2_RIGHT = 155;
constexpr int VC2_UP = 156;
constexpr int VC2_DOWN = 157;
constexpr int VC2_BTN1 = 158;
constexpr int VC2_BTN2 = 159;
constexpr int VC2_BTN3 = 160;
constexpr int VC2_BTN4 = 161;
constexpr int VC2_BTN5 = 162;
constexpr int VC2_BTN6 = 163;
constexpr int VC2_BTN7 = 164;
constexpr int VC2_BTN8 = 165;
constexpr int VC2_BTN9 = 166;
constexpr int VC2_BTN10 = 167;
constexpr int VC2_BTN11 = 168;
constexpr int VC2_BTN12 = 169;
constexpr int VC2_BTN13 = 170;
constexpr int VC2_BTN14 = 171;
constexpr int VC2_BTN15 = 172;
constexpr int VC2_BTN16 = 173;

/// More keys, numbered after every identifier above (from INPUT_COUNT_ on): read them with
/// isPressed and the like. They cannot be assigned to a virtual controller, whose assignments
/// keep to the keys and pad inputs below VC1_LEFT. K_LSUPER and K_RSUPER are the Windows keys,
/// K_MENU the menu key, K_ALTGR the AltGr key where the layout makes it a key of its own (else
/// it is K_RALT), K_BACKQUOTE the key left of 1 and K_LESS the extra key left of Z on
/// keyboards that have one. Shortcuts read K_CTRL, K_SHIFT and K_ALT beside them.
constexpr int K_BACKSPACE = 174;
constexpr int K_DELETE = 175;
constexpr int K_INSERT = 176;
constexpr int K_HOME = 177;
constexpr int K_END = 178;
constexpr int K_PAGEUP = 179;
constexpr int K_PAGEDOWN = 180;
constexpr int K_CAPSLOCK = 181;
constexpr int K_NUMLOCK = 182;
constexpr int K_SCROLLLOCK = 183;
constexpr int K_PRINTSCREEN = 184;
constexpr int K_PAUSE = 185;
constexpr int K_LSUPER = 186;
constexpr int K_RSUPER = 187;
constexpr int K_MENU = 188;
constexpr int K_ALTGR = 189;
constexpr int K_MINUS = 190;
constexpr int K_EQUALS = 191;
constexpr int K_LBRACKET = 192;
constexpr int K_RBRACKET = 193;
constexpr int K_SEMICOLON = 194;
constexpr int K_QUOTE = 195;
constexpr int K_COMMA = 196;
constexpr int K_PERIOD = 197;
constexpr int K_SLASH = 198;
constexpr int K_BACKSLASH = 199;
constexpr int K_BACKQUOTE = 200;
constexpr int K_LESS = 201;
constexpr int K_NUMEQUALS = 202;

/// Mouse buttons, for isMousePressed and the like: the X server's buttons 1, 2, 3, 8 and 9.
constexpr int MOUSE_LEFT = 1;
constexpr int MOUSE_MIDDLE = 2;
constexpr int MOUSE_RIGHT = 3;
constexpr int MOUSE_X1 = 4;
constexpr int MOUSE_X2 = 5;

/// Keyboard, pad and virtual-controller state, sampled once per frame before the updates.
/// The keys are built from every press, as the mouse's buttons are: a key struck within one
/// frame is pressed and triggered in that frame and released in the next.
/// Tamo itself acts on ESC (quit), F1 (key screen), F2 (volume screen) and F11 (full screen)
/// in every game. Pads and virtual controllers are numbered 1 and 2, buttons 1 to 16.
class TAMO_API InputMgr {
public:
    static constexpr int INPUT_COUNT_ = 174;
    static constexpr int J_COUNT_ = 2;
    static constexpr int J_BTN_COUNT_ = 16;
    static constexpr int VC_COUNT_ = 2;
    static constexpr int VC_BTN_COUNT_ = 16;

    virtual ~InputMgr() = default;

    /// The identifier of pad `padNo`'s left direction, for isPressed and the like.
    virtual int getJoystickLeft(int padNo) = 0;
    virtual int getJoystickRight(int padNo) = 0;
    virtual int getJoystickUp(int padNo) = 0;
    virtual int getJoystickDown(int padNo) = 0;
    virtual int getJoystickButton(int padNo, int buttonNo) = 0;
    /// The identifier of virtual controller `padNo`'s left direction.
    virtual int getVirtualLeft(int padNo) = 0;
    virtual int getVirtualRight(int padNo) = 0;
    virtual int getVirtualUp(int padNo) = 0;
    virtual int getVirtualDown(int padNo) = 0;
    virtual int getVirtualButton(int padNo, int buttonNo) = 0;
    /// Held in this frame.
    virtual bool isPressed(int id) = 0;
    /// Held in this frame but not in the one before.
    virtual bool isTriggered(int id) = 0;
    /// Held in the frame before but not in this one.
    virtual bool isReleased(int id) = 0;
    /// Names a virtual input (VC1_LEFT to VC2_BTN16) on the F1 key screen, which shows the
    /// first 16 characters of `label` and greys out unnamed inputs, and gives its default
    /// assignments: keys or pad inputs (below VC1_LEFT), 0 for none. Assignments stored in
    /// "system.ini" or made by the player win over the defaults.
    // Each slot stays one line, so that a comparison of the interface's lines shows that slots
    // are only ever appended.
    // clang-format off
    virtual void setVirtualButton(int vcButtonID, const char* label, int assign1, int assign2, int assign3, int assign4) = 0;
    // clang-format on
    /// The pointer in the game's screen pixels, (0, 0) at its top-left, in a window and in full
    /// screen alike. Over a full-screen margin the values are below 0 or from the screen's
    /// width (height) on; a window reports the last place seen inside it. Sampled with the keys;
    /// the centre of the screen until the pointer first moves, and for good without a mouse.
    virtual int getMouseX() = 0;
    virtual int getMouseY() = 0;
    /// Button `button` (MOUSE_LEFT to MOUSE_X2) held in this frame. Built from every press: a
    /// click within one frame is pressed and triggered in that frame and released in the next.
    /// Another number is reported and answers false. A click on the F1 or F2 screen is the
    /// screen's: the game does not see it.
    virtual bool isMousePressed(int button) = 0;
    /// Held in this frame but not in the one before.
    virtual bool isMouseTriggered(int button) = 0;
    /// Held in the frame before but not in this one.
    virtual bool isMouseReleased(int button) = 0;
    /// Wheel notches turned during the last frame: away from the player positive, 0 without any.
    virtual int getMouseWheel() = 0;
    /// Shows or hides the system pointer over the game's window; hidden until the game shows it.
    virtual void setMouseCursorVisible(bool isVisible) = 0;
    virtual bool isMouseCursorVisible() = 0;
    /// The characters typed during the last frame, UTF-8, with the keyboard layout and dead keys
    /// applied; "" when none, at most 255 bytes, never a control character: Enter and Tab stay
    /// K_ENTER and K_TAB, Backspace types nothing. Valid until the next frame; typing changes
    /// nothing the keys report.
    virtual const char* getTypedText() = 0;
    /// Turns text input on or off: on by default. While it is on, typed text and composing
    /// text arrive and an input method may show its window, so turn it on only while a text
    /// field has the focus. The keys report the same presses either way.
    virtual void setTextInputActive(bool isActive) = 0;
    /// True in each frame where the system's key repeat fired for key `id` while it is held,
    /// at the system's delay and rate (the key pressed last repeats); false for any other
    /// identifier. For editing: act on isTriggered(id) || isRepeated(id).
    virtual bool isRepeated(int id) = 0;
    /// The clipboard's text, UTF-8; "" when it holds no text or there is no clipboard. Valid
    /// until the next call.
    virtual const char* getClipboardText() = 0;
    /// Puts UTF-8 text on the clipboard; false when it could not (null, or no clipboard).
    virtual bool setClipboardText(const char* utf8) = 0;
    /// The text an input method is composing, UTF-8 (at most 32 bytes), "" when none: show it
    /// at the caret, underlined, until it arrives as typed text. Valid until the next frame.
    virtual const char* getComposingText() = 0;
    /// The composing text's cursor, in bytes from its start (0 ... its length).
    virtual int getComposingCursor() = 0;
    /// Where the input method's window should go, near the text being edited: a rectangle in
    /// the game's screen pixels, as getMouseX gives them (full-screen margins included).
    virtual void setTextInputArea(int x, int y, int width, int height) = 0;
};

}

#endif
