#include "Impl/Text/Shaper.h"

namespace Tamo {

// A page built without the font engine has no HarfBuzz and loads no face, so every font is
// the built-in one there: each character takes one cell, the characters that the cells lack
// show its '?', and a wrapped line breaks at Unicode's opportunities, as on the desktop for
// text in font 0.
struct Shaper::Engine {};

Shaper::Shaper(FontLibrary&) {}

Shaper::~Shaper() = default;

// Without the font engine nothing combines: a mark takes a cell of its own like any other
// character, so no run of marks grows a cluster to shape.
bool Shaper::isCombiningMark(char32_t) { return false; }

std::int64_t Shaper::shapeLine(const Font&, std::size_t first, std::size_t end)
{
    std::int64_t pen = 0;
    shapeBuiltInRun(first, 0, end - first, pen);
    return pen;
}

}
