#ifndef TAMO_TOOLS_PNGFILE_H
#define TAMO_TOOLS_PNGFILE_H

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// An image held as 8-bit RGBA pixels, row after row from the top.
struct RgbaImage {
    RgbaImage(int width, int height) : width(width), height(height), pixels(4u * width * height, 0) {}

    void set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

bool writePng(const std::string& fileName, const RgbaImage& image);
// Any PNG, converted to 8-bit RGBA; false when the file cannot be read as one.
bool readPng(const std::string& fileName, RgbaImage& image);

}

#endif
