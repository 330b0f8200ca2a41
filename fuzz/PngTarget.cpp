// The PNG loader: any bytes are read or refused, and the heap never holds more than a small
// multiple of the image that the header declares.
#include "PngLoad.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::countHeap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::loadPngWithinBound(data, size);
    return 0;
}
