/*
 * Keeps a colour in one 32-bit word, from which the getters shift out single channels.
 */
#ifndef TAMO_COLOR_H
#define TAMO_COLOR_H

#include <cstdint>

namespace Tamo {

/// A colour packed as 0xAARRGGBB, passed by value; alpha 0xFF is opaque.
class Color {
public:
    // Not explicit, so a plain integer converts to a colour; 0x336699, with no top byte given, has
    // alpha 0.
    constexpr Color(std::uint32_t argb = 0xFFFFFFFFu) : argb_(argb) {}

    constexpr std::uint32_t getARGB() const { return argb_; }
    constexpr std::uint8_t getAlpha() const { return static_cast<std::uint8_t>(argb_ >> 24); }
    // The cast keeps only the low byte: 0xFF336699 >> 16 is 0xFF33, which gives 0x33.
    constexpr std::uint8_t getRed() const { return static_cast<std::uint8_t>(argb_ >> 16); }
    constexpr std::uint8_t getGreen() const { return static_cast<std::uint8_t>(argb_ >> 8); }
    constexpr std::uint8_t getBlue() const { return static_cast<std::uint8_t>(argb_); }

    constexpr bool operator==(Color other) const { return argb_ == other.argb_; }
    constexpr bool operator!=(Color other) const { return argb_ != other.argb_; }

private:
    std::uint32_t argb_;
};

}

#endif
