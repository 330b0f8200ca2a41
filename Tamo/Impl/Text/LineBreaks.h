#ifndef TAMO_IMPL_TEXT_LINEBREAKS_H
#define TAMO_IMPL_TEXT_LINEBREAKS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

// Where a line may break by Unicode's line-breaking rules (UAX #14), through libunibreak with
// the rules of no particular language: between most CJK characters, never before closing
// punctuation or a small kana, after the spaces of Latin text.
class LineBreaks {
public:
    // For each of the `count` code points, whether a line may break before it (never before
    // the first); `breaksBefore` is resized, its storage kept.
    void find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& breaksBefore);

private:
    // libunibreak's answer for each code point; the built-in font's twin needs none.
    [[maybe_unused]] std::vector<char> breaksAfter_;
};

}

#endif
