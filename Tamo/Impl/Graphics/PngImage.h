#ifndef TAMO_IMPL_GRAPHICS_PNGIMAGE_H
#define TAMO_IMPL_GRAPHICS_PNGIMAGE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace Tamo {

// A PNG file decoded to 8-bit RGBA, top row first, whatever its colour type, bit depth and
// interlacing: transparency comes from the file's alpha channel or its tRNS chunk, and is
// opaque where the file has neither. The samples are taken as they are, without gamma
// correction.
class PngImage {
public:
    // The image bytes are allocated only for a header that passes both limits, so a file
    // that claims a huge size fails at once.
    static constexpr std::size_t BYTES_MAX = std::size_t{64} * 1024 * 1024;

    PngImage() = default;
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    // True when the file is a complete, valid PNG of at most sideMax pixels each way;
    // otherwise getError says why.
    bool read(const char* fileName, int sideMax);
    // The same for the bytes of a PNG file held in memory.
    bool readMemory(const std::uint8_t* bytes, std::size_t size, int sideMax);
    // Why the last read failed: the system's reason a file did not open, libpng's message,
    // or the size that is too large.
    const std::string& getError() const { return error_; }

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::uint8_t* getPixels() const { return pixels_.data(); }

    // What is left to read of bytes in memory.
    struct MemoryBytes {
        const std::uint8_t* bytes;
        std::size_t size;
    };

private:
    // Decodes from the stream and closes it; a null stream failed to open, as errno says.
    bool readStream(std::FILE* stream, int sideMax);
    // Decodes from the file, or where it is null from the memory.
    bool readFrom(std::FILE* file, MemoryBytes* memory, int sideMax);
    // Holds libpng's setjmp; it owns nothing with a destructor, since a longjmp out of
    // libpng passes over its frame's locals.
    bool decode(png_struct_def* png, png_info_def* info, int sideMax);

    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t*> rows_;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
};

}

#endif
