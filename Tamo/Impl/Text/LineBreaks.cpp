#include "Impl/Text/LineBreaks.h"

#include <linebreak.h>

namespace Tamo {

namespace {

// libunibreak's rules for no particular language, with Unicode's strict line breaking: a
// conditional Japanese starter (small kana, ー) is a nonstarter, so that 「ちょっと」 never
// leaves its ょ at the start of a line.
constexpr const char* LANGUAGE = "und-strict";

}

void LineBreaks::find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& breaksBefore)
{
    breaksBefore.assign(count, 0);
    if (count == 0) {
        return;
    }
    // libunibreak says for each character whether the line may break after it.
    breaksAfter_.resize(count);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codePoints), count, LANGUAGE, breaksAfter_.data());
    for (std::size_t i = 1; i < count; ++i) {
        const char after = breaksAfter_[i - 1];
        breaksBefore[i] = after == LINEBREAK_ALLOWBREAK || after == LINEBREAK_MUSTBREAK ? 1 : 0;
    }
}

}
