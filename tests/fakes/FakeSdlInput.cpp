/*
 * Answers SDL's keyboard, joystick and cursor calls from the SdlInput record that a test fills in,
 * and builds events for a test to queue. Joystick handles are addresses in a static array, so a
 * handle turns back into its device index by comparing addresses. Opening and closing change
 * isOpen, which decides whether button and axis reads give the test's values or 0. The SDL calls
 * are logged, refused ones included.
 */
#include "fakes/FakeSdlInput.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdlVideo.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace fake {

SdlInput& sdlInput() { return knobs<SdlInput>(); }

namespace {

// Distinct addresses that stand for the open devices; SDL_Joystick itself is opaque.
char handles[SdlInput::DEVICE_MAX_];

// Both upper bounds are needed: a joystickCount set above DEVICE_MAX_ would otherwise let an index
// run past the arrays.
bool isDevice(int index) { return index >= 0 && index < SdlInput::DEVICE_MAX_ && index < sdlInput().joystickCount; }

int deviceOf(SDL_Joystick* joystick)
{
    // Compares addresses without following the pointer, so null or a foreign handle simply gives
    // -1.
    for (int index = 0; index < SdlInput::DEVICE_MAX_; ++index) {
        if (reinterpret_cast<char*>(joystick) == &handles[index]) {
            return index;
        }
    }
    return -1;
}

// One button or axis of an open device, logged as `name`; 0 for anything else.
template <typename Value, std::size_t COUNT>
Value readDevice(const char* name, SDL_Joystick* joystick, int item,
                 const Value (&values)[SdlInput::DEVICE_MAX_][COUNT])
{
    const int index = deviceOf(joystick);
    log().record(call(name, index, item));
    // The index is tested first, since -1 must not reach the array.
    const bool isOpen = index >= 0 && sdlInput().isOpen[index];
    // COUNT comes from the array passed in: 32 for buttons, 4 for axes. Axis 4 of an open device
    // therefore reads as 0.
    if (!isOpen || item < 0 || item >= static_cast<int>(COUNT)) {
        return 0;
    }
    return values[index][item];
}

// Only the addresses of these two matter: they tell the default cursor from a made one.
SDL_Cursor systemCursor{};
SDL_Cursor madeCursor{};

const char* cursorName(const SDL_Cursor* cursor)
{
    return cursor == &systemCursor ? "default" : cursor == &madeCursor ? "made" : "other";
}

}

SDL_Event mouseMotionEvent(int x, int y)
{
    SDL_Event event;
    // Clears the whole union, so fields not set below are zero and not stack garbage.
    std::memset(&event, 0, sizeof event);
    event.type = SDL_MOUSEMOTION;
    // The field is unsigned 16-bit, so a negative position wraps: -1 becomes 65535.
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    return event;
}

SDL_Event keyEvent(int keyCode, bool isDown)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(keyCode);
    return event;
}

SDL_Event mouseButtonEvent(int sdlButton, bool isDown, int x, int y)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<Uint8>(sdlButton);
    event.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    return event;
}

SDL_Event focusEvent(bool isGained, Uint8 state)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_ACTIVEEVENT;
    event.active.gain = isGained ? 1 : 0;
    event.active.state = state;
    return event;
}

}

using fake::call;
using fake::log;
using fake::sdlInput;

extern "C" {

Uint8* SDL_GetKeyState(int* count)
{
    log().record(call("SDL_GetKeyState", static_cast<const void*>(count)));
    if (count != nullptr) {
        *count = SDLK_LAST;
    }
    // This is the live array and not a snapshot: a key that a test changes later shows through a
    // pointer fetched earlier.
    return sdlInput().keys;
}

int SDL_NumJoysticks(void)
{
    log().record("SDL_NumJoysticks()");
    return sdlInput().joystickCount;
}

SDL_Joystick* SDL_JoystickOpen(int index)
{
    log().record(call("SDL_JoystickOpen", index));
    if (!fake::isDevice(index) || sdlInput().isOpenRefused[index]) {
        return nullptr;
    }
    // A flag and not a count: opening a device twice returns the same handle, and one close shuts
    // it.
    sdlInput().isOpen[index] = true;
    return reinterpret_cast<SDL_Joystick*>(&fake::handles[index]);
}

int SDL_JoystickOpened(int index)
{
    log().record(call("SDL_JoystickOpened", index));
    return fake::isDevice(index) && sdlInput().isOpen[index] ? 1 : 0;
}

void SDL_JoystickClose(SDL_Joystick* joystick)
{
    const int index = fake::deviceOf(joystick);
    log().record(call("SDL_JoystickClose", index));
    // Closing an unknown handle is logged as -1 and changes no device.
    if (index >= 0) {
        sdlInput().isOpen[index] = false;
    }
}

void SDL_JoystickUpdate(void) { log().record("SDL_JoystickUpdate()"); }

Uint8 SDL_JoystickGetButton(SDL_Joystick* joystick, int button)
{
    return fake::readDevice("SDL_JoystickGetButton", joystick, button, sdlInput().buttons);
}

Sint16 SDL_JoystickGetAxis(SDL_Joystick* joystick, int axis)
{
    return fake::readDevice("SDL_JoystickGetAxis", joystick, axis, sdlInput().axes);
}
}

extern "C" {

SDL_Cursor* SDL_GetCursor(void)
{
    log().record("SDL_GetCursor()");
    return sdlInput().currentCursor == nullptr ? &fake::systemCursor
                                               : const_cast<SDL_Cursor*>(sdlInput().currentCursor);
}

SDL_Cursor* SDL_CreateCursor(Uint8* data, Uint8* mask, int w, int h, int hotX, int hotY)
{
    log().record(call("SDL_CreateCursor", w, h, hotX, hotY));
    if (!fake::sdlVideo().hasSurface) {
        return nullptr;
    }
    // One bit per pixel in each bitmap: 16 by 16 gives 2 * 16 = 32 bytes, so cursorBits ends with
    // 64. Both data and mask must hold that many.
    const int size = w / 8 * h;
    sdlInput().cursorBits.assign(data, data + size);
    sdlInput().cursorBits.insert(sdlInput().cursorBits.end(), mask, mask + size);
    // Every creation returns this same address, so two made cursors cannot be told apart, while
    // cursorBits holds the latest one's bitmaps.
    return &fake::madeCursor;
}

void SDL_SetCursor(SDL_Cursor* cursor)
{
    log().record(std::string("SDL_SetCursor(") + fake::cursorName(cursor) + ")");
    // Null is logged as "other" and leaves the current cursor in place.
    if (cursor != nullptr) {
        sdlInput().currentCursor = cursor;
    }
}

void SDL_FreeCursor(SDL_Cursor* cursor)
{
    // Nothing is released, as both cursors are static; currentCursor stays as it was even if it is
    // the one freed.
    log().record(std::string("SDL_FreeCursor(") + fake::cursorName(cursor) + ")");
}
}
