/*
 * Builds a pad in software through SDL2's virtual joystick calls, found at run time. The first use
 * of sdl2() fills one shared table of functions; the constructor then attaches a device and opens
 * it, and the handle kept in joystick_ is what the setters, detach() and the destructor work on.
 * The handle is null when loading, attaching or opening failed, and again after detach().
 */
#include "rig/VirtualJoystick.h"

#include <dlfcn.h>

namespace rig {

namespace {

// The few SDL2 entry points needed, looked up at run time: SDL2's symbols share their
// names with SDL 1.2's, so the test cannot link against both.
struct Sdl2 {
    int (*initSubSystem)(unsigned int);
    unsigned int (*wasInit)(unsigned int);
    int (*attachVirtual)(int type, int axes, int buttons, int hats);
    void* (*open)(int deviceIndex);
    void (*close)(void*);
    int (*setVirtualButton)(void*, int, unsigned char);
    int (*setVirtualAxis)(void*, int, short);
    int (*instanceId)(void*);
    int (*count)();
    int (*deviceInstanceId)(int);
    int (*detachVirtual)(int);
    bool isLoaded = false;
};

constexpr unsigned int SDL2_INIT_JOYSTICK = 0x200;
constexpr int SDL2_JOYSTICK_TYPE_UNKNOWN = 0;
constexpr int SDL2_JOYSTICK_TYPE_GAMECONTROLLER = 1;

template <typename F> void lookUp(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
}

// The table is filled on the first call and shared by every joystick. Without the library it comes
// back with null pointers and isLoaded false, so test isLoaded, or hold a joystick that opened,
// before calling through it.
const Sdl2& sdl2()
{
    static Sdl2 functions = [] {
        Sdl2 f{};
        // RTLD_NOLOAD yields a handle only if SDL2 is already in the process, so the calls reach
        // the copy that SDL 1.2 is using.
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (library == nullptr) {
            library = dlopen("libSDL2-2.0.so.0", RTLD_NOW);
        }
        if (library == nullptr) {
            return f;
        }
        lookUp(library, "SDL_InitSubSystem", f.initSubSystem);
        lookUp(library, "SDL_WasInit", f.wasInit);
        lookUp(library, "SDL_JoystickAttachVirtual", f.attachVirtual);
        lookUp(library, "SDL_JoystickOpen", f.open);
        lookUp(library, "SDL_JoystickClose", f.close);
        lookUp(library, "SDL_JoystickSetVirtualButton", f.setVirtualButton);
        lookUp(library, "SDL_JoystickSetVirtualAxis", f.setVirtualAxis);
        lookUp(library, "SDL_JoystickInstanceID", f.instanceId);
        lookUp(library, "SDL_NumJoysticks", f.count);
        lookUp(library, "SDL_JoystickGetDeviceInstanceID", f.deviceInstanceId);
        lookUp(library, "SDL_JoystickDetachVirtual", f.detachVirtual);
        f.isLoaded = f.initSubSystem && f.wasInit && f.attachVirtual && f.open && f.setVirtualButton && f.setVirtualAxis
            && f.instanceId && f.count && f.deviceInstanceId && f.detachVirtual;
        return f;
    }();
    return functions;
}

}

VirtualJoystick::VirtualJoystick(int axes, int buttons, bool hasLayout)
{
    const Sdl2& f = sdl2();
    if (!f.isLoaded || f.initSubSystem(SDL2_INIT_JOYSTICK) != 0) {
        return;
    }
    deviceIndex_ =
        f.attachVirtual(hasLayout ? SDL2_JOYSTICK_TYPE_GAMECONTROLLER : SDL2_JOYSTICK_TYPE_UNKNOWN, axes, buttons, 0);
    if (deviceIndex_ >= 0) {
        joystick_ = f.open(deviceIndex_);
    }
}

// Closes the handle only; the device itself stays attached unless detach() was called.
VirtualJoystick::~VirtualJoystick()
{
    // A test that shut SDL down has freed the joystick with it.
    const Sdl2& f = sdl2();
    if (joystick_ != nullptr && f.wasInit(SDL2_INIT_JOYSTICK) != 0) {
        f.close(joystick_);
    }
}

// Device indices shift as joysticks come and go; the instance stays the joystick's own.
void VirtualJoystick::detach()
{
    const Sdl2& f = sdl2();
    if (joystick_ == nullptr || f.wasInit(SDL2_INIT_JOYSTICK) == 0) {
        joystick_ = nullptr;
        return;
    }
    // Read before the close, which ends the handle's use; the instance then finds the device
    // wherever its index has moved, for example from 1 to 0.
    const int instance = f.instanceId(joystick_);
    f.close(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < f.count(); ++index) {
        if (f.deviceInstanceId(index) == instance) {
            f.detachVirtual(index);
            return;
        }
    }
}

// Needs an attached joystick: the handle is passed on unchecked.
void VirtualJoystick::setButton(int index, bool isDown) { sdl2().setVirtualButton(joystick_, index, isDown ? 1 : 0); }

void VirtualJoystick::setAxis(int index, short value) { sdl2().setVirtualAxis(joystick_, index, value); }

}
