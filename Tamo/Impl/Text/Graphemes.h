#ifndef TAMO_IMPL_TEXT_GRAPHEMES_H
#define TAMO_IMPL_TEXT_GRAPHEMES_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tamo {

// Where the graphemes of a text start by Unicode's rules (UAX #29's extended grapheme
// clusters, through libunibreak): a letter with its combining marks, a flag, an emoji with its
// joiners and modifiers, a Korean syllable of jamo are each one, which a caret never enters.
class Graphemes {
public:
    // For each of the `count` code points, whether a grapheme starts at it (always at the
    // first); `starts` is resized, its storage kept.
    void find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& starts);

private:
    // libunibreak's answer for each code point; the built-in font's twin needs none.
    [[maybe_unused]] std::vector<char> breaksAfter_;
};

}

#endif
