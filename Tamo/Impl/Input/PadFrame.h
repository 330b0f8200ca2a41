#ifndef TAMO_IMPL_INPUT_PADFRAME_H
#define TAMO_IMPL_INPUT_PADFRAME_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tamo {

// One frame of the pads in the standard layout.
struct PadFrame {
    static constexpr int PAD_COUNT = 8;
    static constexpr int BUTTON_COUNT = 15;
    static constexpr int AXIS_COUNT = 6;
    // A longer name keeps its first 255 bytes.
    static constexpr std::size_t NAME_SIZE_MAX = 255;
    struct Pad {
        bool isConnected;
        // SDL2's controller type, 0 when it does not know.
        std::uint8_t type;
        std::string name;
        // Bit b: button b (PAD_A ... PAD_DPAD_RIGHT) held.
        std::uint16_t buttons;
        // As the device gives them: sticks -32768 ... 32767, triggers 0 ... 32767.
        std::int16_t axes[AXIS_COUNT];
        // The device's own first 16 buttons (bit b: button b) and first two axes, as a joystick
        // without a layout reads them.
        std::uint16_t joystickButtons;
        std::int16_t joystickAxes[2];
    };
    std::array<Pad, PAD_COUNT> pads;

    // Pad `padNo`, 1 ... PAD_COUNT.
    Pad& of(int padNo) { return pads[static_cast<std::size_t>(padNo - 1)]; }
    const Pad& of(int padNo) const { return pads[static_cast<std::size_t>(padNo - 1)]; }
};

}

#endif
