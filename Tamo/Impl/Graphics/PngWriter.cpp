#include "Impl/Graphics/PngWriter.h"

#include "Impl/Base/WrittenFiles.h"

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

// True when the whole image is on the disk; the file is closed either way.
bool encodeAndClose(std::FILE* file, int width, int height, png_bytepp rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, ignoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool isWritten = info != nullptr && encode(png, info, file, width, height, rows);
    png_destroy_write_struct(&png, &info);
    isWritten = isWritten && isOnDisk(file);
    return std::fclose(file) == 0 && isWritten;
}

}

// The picture goes to a new file beside its name and is renamed over the name only when
// whole: a full disk leaves no cut or empty picture, and a link at the name is replaced, never
// followed.
bool writePng(const std::string& fileName, int width, int height, const std::uint8_t* rgb)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgb + std::size_t(y) * std::size_t(width) * 3);
    }
    const std::string temporary = temporaryNameFor(fileName);
    std::FILE* file = createNewFile(temporary);
    if (file == nullptr) {
        return false;
    }
    if (!encodeAndClose(file, width, height, rows.data())) {
        removeFile(temporary);
        return false;
    }
    return replaceWith(temporary, fileName);
}

}
