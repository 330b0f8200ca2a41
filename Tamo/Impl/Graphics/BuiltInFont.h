#ifndef TAMO_IMPL_GRAPHICS_BUILTINFONT_H
#define TAMO_IMPL_GRAPHICS_BUILTINFONT_H

#include <cstddef>
#include <cstdint>

namespace Tamo {

struct ImageBytes {
    const std::uint8_t* data;
    std::size_t size;
};

// The bytes of data/tamolibfont.png as the library was built with it, for a game that runs
// where no font file lies.
ImageBytes builtInFontImage();

}

#endif
