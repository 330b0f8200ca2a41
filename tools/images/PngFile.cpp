/*
 * Moves 8-bit RGBA pixel buffers to and from PNG files through libpng's simplified API.
 */
#include "PngFile.h"

#include <png.h>

namespace assets {

void RgbaImage::set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    // Four bytes per pixel, rows without padding: in a 32-wide image (5, 2) starts at byte 4 * (2
    // * 32 + 5) = 276. x and y must lie inside the image.
    std::uint8_t* p = &pixels[4u * (static_cast<unsigned>(y) * width + x)];
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

bool writePng(const std::string& fileName, const RgbaImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, fileName.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

bool readPng(const std::string& fileName, RgbaImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, fileName.c_str()) == 0) {
        return false;
    }
    // Must come between the two read calls: the first fills in the file's own format, and
    // replacing it makes the second convert to the layout of the buffer allocated below.
    png.format = PNG_FORMAT_RGBA;
    image = RgbaImage(static_cast<int>(png.width), static_cast<int>(png.height));
    return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0;
}

}
