#include "PngLoad.h"

#include "Impl/Graphics/PngImage.h"

#include <sanitizer/allocator_interface.h>

#include <cstdio>
#include <cstdlib>

namespace {

// What GL implementations commonly allow; the byte cap binds first for most shapes.
constexpr int SIDE_MAX = 16384;
// libpng's structures, its row buffers and zlib's window, beside the image itself.
constexpr std::size_t OVERHEAD_MAX = 2u * 1024u * 1024u;
// The image, its row pointers and libpng's rows at up to 16 bits per sample.
constexpr std::size_t IMAGE_MULTIPLE_MAX = 4;

std::size_t allocated = 0;
std::size_t peak = 0;
bool isCounting = false;

void countMalloc(const volatile void* pointer, std::size_t size)
{
    if (isCounting && pointer != nullptr) {
        allocated += size;
        peak = allocated > peak ? allocated : peak;
    }
}

void countFree(const volatile void* pointer)
{
    if (isCounting && pointer != nullptr) {
        const std::size_t size = __sanitizer_get_allocated_size(const_cast<const void*>(pointer));
        allocated = size < allocated ? allocated - size : 0;
    }
}

std::uint32_t bigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// The decoded size that the header declares, when it is one the loader accepts.
std::size_t declaredImageBytes(const std::uint8_t* data, std::size_t size)
{
    if (size < 24) {
        return 0;
    }
    const std::uint64_t width = bigEndian(data + 16);
    const std::uint64_t height = bigEndian(data + 20);
    const std::uint64_t bytes = width * height * 4;
    return width <= SIDE_MAX && height <= SIDE_MAX && bytes <= Tamo::PngImage::BYTES_MAX ? bytes : 0;
}

}

namespace fuzz {

void countHeap() { __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree); }

void loadPngWithinBound(const std::uint8_t* data, std::size_t size)
{
    allocated = 0;
    peak = 0;
    isCounting = true;
    {
        Tamo::PngImage image;
        image.readMemory(data, size, SIDE_MAX);
    }
    isCounting = false;
    const std::size_t bound = OVERHEAD_MAX + IMAGE_MULTIPLE_MAX * declaredImageBytes(data, size);
    if (peak > bound) {
        std::fprintf(stderr, "loading took %zu bytes of heap at its peak, more than %zu\n", peak, bound);
        std::abort();
    }
}

}
