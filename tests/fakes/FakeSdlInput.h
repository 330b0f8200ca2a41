#ifndef TAMO_TESTS_FAKES_FAKESDLINPUT_H
#define TAMO_TESTS_FAKES_FAKESDLINPUT_H

#include <SDL.h>
#include <vector>

namespace fake {

// The keyboard state array, the joysticks and the cursors. Joystick handles are logged as the
// device index they were opened with, e.g. "SDL_JoystickGetButton(1, 15)"; a handle that no
// SDL_JoystickOpen returned is logged as -1. Cursors are logged as "default" (SDL_GetCursor's),
// "made" (SDL_CreateCursor's) or "other", e.g. "SDL_SetCursor(made)".
struct SdlInput {
    static constexpr int DEVICE_MAX_ = 4;
    static constexpr int BUTTON_MAX_ = 32;
    static constexpr int AXIS_MAX_ = 4;

    Uint8 keys[SDLK_LAST] = {};
    // What SDL_NumJoysticks reports, at most DEVICE_MAX_.
    int joystickCount = 0;
    // Devices whose SDL_JoystickOpen returns null.
    bool isOpenRefused[DEVICE_MAX_] = {};
    // Device state, read by SDL_JoystickGetButton and SDL_JoystickGetAxis.
    Uint8 buttons[DEVICE_MAX_][BUTTON_MAX_] = {};
    Sint16 axes[DEVICE_MAX_][AXIS_MAX_] = {};
    // Kept by the fakes: which devices are open now.
    bool isOpen[DEVICE_MAX_] = {};
    // Kept by the fakes: the cursor set last, and whether the cursor is shown. SDL_CreateCursor
    // returns null before a video mode is set, as SDL does without a window.
    const SDL_Cursor* currentCursor = nullptr;
    bool isCursorShown = true;
    // SDL_CreateCursor's bitmaps, data then mask, one byte per 8 pixels.
    std::vector<Uint8> cursorBits;
};

// Events as SDL 1.2 queues them: a key (SDL's key code) pressed or let go, the pointer at window pixel (x, y), a button
// (SDL's number) pressed or let go there, and the window losing or gaining parts of its focus (SDL_APPMOUSEFOCUS,
// SDL_APPINPUTFOCUS).
SDL_Event keyEvent(int keyCode, bool isDown);
SDL_Event mouseMotionEvent(int x, int y);
SDL_Event mouseButtonEvent(int sdlButton, bool isDown, int x = 0, int y = 0);
SDL_Event focusEvent(bool isGained, Uint8 state);

SdlInput& sdlInput();

}

#endif
