#ifndef TAMO_FUZZ_PNGLOAD_H
#define TAMO_FUZZ_PNGLOAD_H

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Counts the heap that loads take from here on.
void countHeap();

// Loads the bytes as a PNG file, which is read or refused; aborts when the heap held more
// than a small multiple of the image that the header declares at its peak.
void loadPngWithinBound(const std::uint8_t* data, std::size_t size);

}

#endif
