#ifndef TAMO_TESTS_GRAPHICS_TESTPNG_H
#define TAMO_TESTS_GRAPHICS_TESTPNG_H

#include <cstdint>
#include <string>
#include <vector>

// Small PNG files made by the tests themselves, in any colour type and bit depth.
namespace graphics {

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct PngFormat {
    const char* name;
    int colorType;  // PNG_COLOR_TYPE_...
    int bitDepth;
    bool isInterlaced;
    // A tRNS chunk: per palette entry, or one fully transparent key colour for grey and RGB.
    bool hasTransparency;
};

struct Picture {
    int width;
    int height;
    std::vector<Rgba> pixels;  // top row first
    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A picture of distinct pixels that `format` stores exactly: grey where the format is grey,
// levels that its bit depth holds, alpha only where it has transparency.
Picture pictureFor(const PngFormat& format, int width, int height);

// Writes `picture` in `format`; false if libpng refused.
bool writePng(const std::string& fileName, const Picture& picture, const PngFormat& format);

std::vector<std::uint8_t> readBytes(const std::string& fileName);
void writeBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

// Replaces the width and height in the header of a PNG file's bytes, with a valid checksum.
void setHeaderSize(std::vector<std::uint8_t>& png, std::uint32_t width, std::uint32_t height);

// Puts a chunk of `type` (four letters) holding `data`, with a valid checksum, right after the
// header of a PNG file's bytes.
void insertChunkAfterHeader(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data);

}

#endif
