#ifndef TAMO_IMPL_GRAPHICS_PNGWRITER_H
#define TAMO_IMPL_GRAPHICS_PNGWRITER_H

#include <cstdint>
#include <string>

namespace Tamo {

// Saves 8-bit RGB pixels, top row first and rows packed, as a PNG file; true when the whole
// file was written. On failure whatever had the name stays as it was and nothing is left
// beside it; a link at the name is replaced by the file, and what it pointed to is untouched.
// The file holds nothing but the pixels (no time, no text), so the same pixels always give
// the same bytes.
bool writePng(const std::string& fileName, int width, int height, const std::uint8_t* rgb);

}

#endif
