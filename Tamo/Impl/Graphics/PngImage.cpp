#include "Impl/Graphics/PngImage.h"

#include "Impl/Base/RegularFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Tamo {

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng's own handler would print to standard error; its message is kept instead, for the
// one line that the caller writes about the file. libpng must never get control back from
// an error handler: the compiler holds it to that.
[[noreturn]] void jumpOnError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = std::string("libpng: ") + message;
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

// In the words of libpng's own reading from a file that ends short.
void readFromMemory(png_structp png, png_bytep data, std::size_t length)
{
    auto* memory = static_cast<PngImage::MemoryBytes*>(png_get_io_ptr(png));
    if (length > memory->size) {
        png_error(png, "Read Error");
    }
    std::memcpy(data, memory->bytes, length);
    memory->bytes += length;
    memory->size -= length;
}

bool fitsLimits(png_uint_32 width, png_uint_32 height, int sideMax)
{
    const auto side = static_cast<png_uint_32>(sideMax > 0 ? sideMax : 0);
    return width <= side && height <= side && std::uint64_t(width) * height * BYTES_PER_PIXEL <= PngImage::BYTES_MAX;
}

std::string tooLarge(png_uint_32 width, png_uint_32 height, int sideMax)
{
    return "too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels, beyond "
        + std::to_string(sideMax) + " pixels a side or " + std::to_string(PngImage::BYTES_MAX >> 20) + " MiB decoded";
}

// Every chunk beyond the header, palette, transparency and image data is passed over unread.
// libpng would otherwise allocate and fill whatever length a text, profile or other ancillary
// chunk declares: its "chunk too large" error is benign, which reading turns into a warning,
// so a few bytes claiming two gigabytes would cost two gigabytes.
void skipUnusedChunks(png_structp png) { png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1); }

void requestRgba(png_structp png)
{
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8 bits, tRNS to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // opaque where the file has no alpha
    png_set_interlace_handling(png);
}

}

bool PngImage::read(const char* fileName, int sideMax)
{
    RegularFile file(fileName);
    if (!file.isOpen()) {
        error_ = file.getProblem();
        return false;
    }
    return readStream(file.takeStream().release(), sideMax);
}

// The bytes are read as a file's are, and go through the same decoder; what a file would
// end short of, they do too.
bool PngImage::readMemory(const std::uint8_t* bytes, std::size_t size, int sideMax)
{
    MemoryBytes memory{bytes, size};
    return readFrom(nullptr, &memory, sideMax);
}

bool PngImage::readStream(std::FILE* stream, int sideMax)
{
    const std::unique_ptr<std::FILE, FileCloser> file(stream);
    if (file == nullptr) {
        error_ = std::strerror(errno);
        return false;
    }
    return readFrom(file.get(), nullptr, sideMax);
}

bool PngImage::readFrom(std::FILE* file, MemoryBytes* memory, int sideMax)
{
    error_.clear();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, jumpOnError, ignoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool isRead = false;
    if (info != nullptr) {
        if (file != nullptr) {
            png_init_io(png, file);
        } else {
            png_set_read_fn(png, memory, readFromMemory);
        }
        isRead = decode(png, info, sideMax);
    } else {
        error_ = "libpng: out of memory";
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead;
}

bool PngImage::decode(png_structp png, png_infop info, int sideMax)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    skipUnusedChunks(png);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!fitsLimits(width, height, sideMax)) {
        error_ = tooLarge(width, height, sideMax);
        return false;
    }
    requestRgba(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != width * BYTES_PER_PIXEL) {
        error_ = "libpng: unexpected row size";
        return false;
    }
    pixels_.resize(rowBytes * height);
    rows_.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows_[y] = pixels_.data() + y * rowBytes;
    }
    png_read_image(png, rows_.data());
    png_read_end(png, nullptr);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    return true;
}

}
