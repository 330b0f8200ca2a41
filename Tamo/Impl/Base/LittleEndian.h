#ifndef TAMO_IMPL_BASE_LITTLEENDIAN_H
#define TAMO_IMPL_BASE_LITTLEENDIAN_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

// Unsigned numbers of 1 to 4 bytes stored least significant byte first, as WAVE files and
// Tamo's recordings hold them, whatever the machine's own byte order.

inline std::uint32_t readLittleEndian(const std::uint8_t* bytes, std::size_t byteCount)
{
    std::uint32_t value = 0;
    for (std::size_t i = byteCount; i > 0; --i) {
        value = value << 8 | bytes[i - 1];
    }
    return value;
}

// Into `bytes`, which holds `byteCount` bytes: for records that are built without allocating.
inline void writeLittleEndian(std::uint8_t* bytes, std::uint32_t value, std::size_t byteCount)
{
    for (std::size_t i = 0; i < byteCount; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

inline void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, std::size_t byteCount)
{
    for (std::size_t i = 0; i < byteCount; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}

#endif
