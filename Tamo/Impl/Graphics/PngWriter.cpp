#include "Impl/Graphics/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace Tamo {

namespace {

// libpng must never get control back from an error handler.
[[noreturn]] void jumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Holds libpng's setjmp; nothing in its frame has a destructor to be passed over.
bool encode(png_structp png, png_infop info, std::FILE* file, int width, int height, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}

bool writePng(const std::string& fileName, int width, int height, const std::uint8_t* rgb)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgb + std::size_t(y) * std::size_t(width) * 3);
    }
    std::FILE* file = std::fopen(fileName.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, ignoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool isWritten = info != nullptr && encode(png, info, file, width, height, rows.data());
    png_destroy_write_struct(&png, &info);
    isWritten = std::fclose(file) == 0 && isWritten;
    return isWritten;
}

}
