#include "Impl/Text/LineBreaks.h"

namespace Tamo {

// A page built without the font engine draws the built-in font's ASCII alone, whose lines
// break after their spaces.
void LineBreaks::find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& breaksBefore)
{
    breaksBefore.assign(count, 0);
    for (std::size_t i = 1; i < count; ++i) {
        breaksBefore[i] = codePoints[i - 1] == ' ' && codePoints[i] != ' ' ? 1 : 0;
    }
}

}
