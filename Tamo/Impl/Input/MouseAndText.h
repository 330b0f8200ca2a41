#ifndef TAMO_IMPL_INPUT_MOUSEANDTEXT_H
#define TAMO_IMPL_INPUT_MOUSEANDTEXT_H

#include "Impl/Input/InputCounts.h"
#include "Impl/Input/TypedText.h"

#include <bitset>
#include <cstdint>

namespace Tamo {

// The mouse, the typed text and what else editing reads (the keys' repeats, the text being
// composed) as one frame sampled them: what the input manager answers, what a recording
// carries and what a replay gives back.
struct MouseAndText {
    static constexpr int BUTTON_COUNT = 5;
    // SDL2's text-editing event holds 32 bytes.
    static constexpr std::size_t COMPOSING_SIZE_MAX = 32;
    // In the game's screen pixels.
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Bit b - 1 for button b held in this frame.
    std::uint8_t buttons = 0;
    // Notches, away from the player positive.
    std::int32_t wheel = 0;
    TypedText typed;
    // By identifier: the keys whose repeat fired in this frame.
    std::bitset<InputCounts::IDENTIFIERS> repeated;
    // What an input method is composing, and its cursor in bytes from its start, at a
    // character's start.
    TypedTextOf<COMPOSING_SIZE_MAX> composing;
    std::uint8_t composingCursor = 0;
};

}

#endif
