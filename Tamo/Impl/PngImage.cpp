#include "Impl/PngImage.h"

#include <png.h>

namespace Tamo {

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

bool fitsLimits(png_uint_32 width, png_uint_32 height, int sideMax)
{
    const auto side = static_cast<png_uint_32>(sideMax > 0 ? sideMax : 0);
    return width <= side && height <= side
        && std::uint64_t(width) * height * BYTES_PER_PIXEL <= PngImage::BYTES_MAX_;
}

}

// libpng's simplified interface keeps its setjmp error handling to itself and reports
// every failure, a truncated or corrupt file included, as a zero result without writing
// anything to standard error.
bool PngImage::read(const char* fileName, int sideMax)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (fileName == nullptr || png_image_begin_read_from_file(&image, fileName) == 0) {
        return false;
    }
    if (!fitsLimits(image.width, image.height, sideMax)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // 16-bit files are taken as the same sRGB values as 8-bit ones and scaled, not
    // re-encoded from linear light, so both depths of one picture look alike.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    pixels_.resize(std::size_t(image.width) * image.height * BYTES_PER_PIXEL);
    if (png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    return true;
}

}
