#ifndef TAMO_IMPL_INPUT_GAMEPADS_H
#define TAMO_IMPL_INPUT_GAMEPADS_H

#include "Impl/Input/PadFrame.h"

#include <cstdint>
#include <string>

namespace Tamo {

// The pads that have a standard layout, through the game-controller layer of the SDL2 beneath
// sdl12-compat, looked up at run time as text input is. A pad keeps its number while it is
// connected; one that comes back takes the number it had; a new one takes the lowest number
// free, preferring numbers that no pad has had. Each connection and disconnection is told on
// standard error ("Tamo: pad 3 connected: <name>"), unless TAMO_QUIET=1.
// Twins: GamePads.cpp on the desktop; GamePadsWeb.cpp, where no pad is seen this way yet.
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
    struct Slot {
        void* controller;
        int instance;
        // The pad that had the number last, so that it gets it again.
        std::string identity;
        std::string name;
        int type;
    };

    void addMappingsBesideTheGame();
    void dropDetached();
    void openNew();
    bool isOpen(int instance) const;
    int slotFor(const std::string& identity) const;
    void open(int deviceIndex);
    void readInto(const Slot& slot, PadFrame::Pad& pad) const;
    void readJoystickInto(void* joystick, PadFrame::Pad& pad) const;

    void* sdl2_;
    Slot slots_[PadFrame::PAD_COUNT];
};

}

#endif
