#ifndef TAMO_IMPL_INPUT_MOUSEANDTEXT_H
#define TAMO_IMPL_INPUT_MOUSEANDTEXT_H

#include "Impl/Input/TypedText.h"

#include <cstdint>

namespace Tamo {

// The mouse and the typed text as one frame sampled them: what the input manager answers,
// what a recording carries and what a replay gives back.
struct MouseAndText {
    static constexpr int BUTTON_COUNT = 5;
    // In the game's screen pixels.
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Bit b - 1 for button b held in this frame.
    std::uint8_t buttons = 0;
    // Notches, away from the player positive.
    std::int32_t wheel = 0;
    TypedText typed;
};

}

#endif
