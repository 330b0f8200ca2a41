#ifndef TAMO_IMPL_TEXT_LINEBREAKS_H
#define TAMO_IMPL_TEXT_LINEBREAKS_H

#include <cstddef>
#include <cstdint>
#include <vector>

struct UBreakIterator;

namespace Tamo {

// Where a line may break by Unicode's line-breaking rules (UAX #14), through ICU's iterator
// with the rules of no particular language: between most CJK characters, never before
// closing punctuation or a small kana, after the spaces of Latin text.
class LineBreaks {
public:
    LineBreaks();
    ~LineBreaks();
    LineBreaks(const LineBreaks&) = delete;
    LineBreaks& operator=(const LineBreaks&) = delete;

    // For each of the `count` code points, whether a line may break before it (never before
    // the first); `breaksBefore` is resized, its storage kept.
    void find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& breaksBefore);

private:
    // The web build's twins have no ICU, and no iterator.
    [[maybe_unused]] UBreakIterator* iterator_ = nullptr;
    std::vector<char16_t> utf16_;
    // The code point that each UTF-16 unit belongs to.
    std::vector<std::size_t> codePointOf_;
    // libunibreak's answer for each code point, in the web build.
    std::vector<char> breaksAfter_;
};

}

#endif
