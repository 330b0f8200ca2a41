#ifndef TAMO_TESTS_FAKES_FAKEPNG_H
#define TAMO_TESTS_FAKES_FAKEPNG_H

#include <string>

namespace fake {

// The fake libpng reads "PNG files" of one text line, "WIDTH HEIGHT" or
// "WIDTH HEIGHT truncated", that writePngFile puts on disk, and real PNG files (such as the
// built-in font) by the size in their header, all pixels white. Any other content is not a
// PNG to it; a truncated file fails while its rows are read. Failures go through the
// library's error handler, as libpng's do.
void writePngFile(const std::string& fileName, unsigned width, unsigned height, bool isTruncated = false);

}

#endif
