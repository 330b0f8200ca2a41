#include "Impl/Text/Graphemes.h"

#include <graphemebreak.h>

namespace Tamo {

void Graphemes::find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& starts)
{
    starts.assign(count, 1);
    if (count == 0) {
        return;
    }
    // libunibreak says for each character whether a grapheme ends after it.
    breaksAfter_.resize(count);
    set_graphemebreaks_utf32(reinterpret_cast<const utf32_t*>(codePoints), count, nullptr, breaksAfter_.data());
    for (std::size_t i = 1; i < count; ++i) {
        starts[i] = breaksAfter_[i - 1] == GRAPHEMEBREAK_BREAK ? 1 : 0;
    }
}

}
