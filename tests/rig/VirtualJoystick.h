#ifndef TAMO_TESTS_RIG_VIRTUALJOYSTICK_H
#define TAMO_TESTS_RIG_VIRTUALJOYSTICK_H

namespace rig {

// A joystick that exists only in software, attached to the SDL2 library that SDL 1.2 runs
// on. Attach it before the library initialises SDL: the library then finds it as a pad,
// the first one attached as pad 1. Attached or detached later, it is a pad plugged in or out.
class VirtualJoystick {
public:
    // With `hasLayout`, SDL2 gives it the standard layout (its axes and buttons in the layout's
    // order); without, it is a joystick that no mapping knows.
    VirtualJoystick(int axes = 2, int buttons = 16, bool hasLayout = true);
    ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    bool isAttached() const { return joystick_ != nullptr; }
    void setButton(int index, bool isDown);
    void setAxis(int index, short value);
    // Unplugs it: the library sees it leave at its next frame. Another joystick attached with
    // the same counts is the same pad plugged in again.
    void detach();

private:
    void* joystick_ = nullptr;
    int deviceIndex_ = -1;
};

}

#endif
