/*
 * Streams a 44-byte header and then the samples, passing each number through one little-endian
 * writer so that the host's byte order doesn't matter.
 */
#include "WavFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace assets {

namespace {

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}

bool writeWav(const std::string& fileName, const std::vector<float>& samples)
{
    std::ofstream out(fileName, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 is the header left after this field: 4 bytes of WAVE, 24 of format chunk, 8 of data chunk
    // header.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, SAMPLE_RATE, 4);
    putLittleEndian(out, SAMPLE_RATE * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // A sample of -1 becomes -32767, stored as 0x8001 and written as 01 80.
        putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(clipped * 32767.0f)), 2);
    }
    // A failed open stays set in the stream through the later writes, so it shows here.
    return static_cast<bool>(out);
}

}
