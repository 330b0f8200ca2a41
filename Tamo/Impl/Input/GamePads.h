#ifndef TAMO_IMPL_INPUT_GAMEPADS_H
#define TAMO_IMPL_INPUT_GAMEPADS_H

#include "Impl/Input/PadFrame.h"
#include "Impl/Input/PadNumbers.h"

#include <cstdint>

namespace Tamo {

// The pads that have a standard layout, numbered and told of as PadNumbers says.
// Twins: GamePads.cpp on the desktop, through the game-controller layer of the SDL2 beneath
// sdl12-compat, looked up at run time as text input is; GamePadsWeb.cpp, through the browser's
// pads in their "standard" mapping.
class GamePads {
public:
    GamePads();
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Takes in the pads plugged in and out since the last call and fills `frame` with their
    // state now.
    void sample(PadFrame& frame);
    // Strengths 0 ... 0xFFFF; nothing for a pad without motors.
    void rumble(int padNo, std::uint16_t low, std::uint16_t high, std::uint32_t milliseconds);

private:
    // What is connected under a number that PadNumbers has given, whose device is SDL2's
    // instance of the pad on the desktop and the browser's index of it on the web.
    struct Slot {
        // SDL2's game controller on the desktop; none on the web.
        void* controller;
        int type;
    };

    void addMappingsBesideTheGame();
    void dropDetached();
    void openNew();
    void open(int deviceIndex);
    void readInto(int index, PadFrame::Pad& pad) const;
    void readJoystickInto(void* joystick, PadFrame::Pad& pad) const;

    void* sdl2_;
    PadNumbers numbers_;
    Slot slots_[PadFrame::PAD_COUNT];
};

}

#endif
