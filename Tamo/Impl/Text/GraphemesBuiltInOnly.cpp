#include "Impl/Text/Graphemes.h"

namespace Tamo {

// A page built without the font engine draws the built-in font's ASCII alone, each character
// a grapheme of its own.
void Graphemes::find(const char32_t*, std::size_t count, std::vector<std::uint8_t>& starts) { starts.assign(count, 1); }

}
