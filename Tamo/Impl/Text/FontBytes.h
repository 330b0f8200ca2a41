#ifndef TAMO_IMPL_TEXT_FONTBYTES_H
#define TAMO_IMPL_TEXT_FONTBYTES_H

#include <cstdint>
#include <string>
#include <vector>

namespace Tamo {

// The bytes of the font file at `path`, or false with `error` saying why: a file beyond
// FontFace::FILE_SIZE_MAX is refused before anything is read.
bool readFontFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

}

#endif
