#include "Impl/Text/Shaper.h"

#include <algorithm>

namespace Tamo {

namespace {

constexpr char32_t SPACE = ' ';
constexpr char32_t BUILT_IN_MISSING = '?';

}

// A page built without the font engine has no HarfBuzz and loads no face, so every font is
// the built-in one there: each character takes one cell, the characters that the cells lack show its '?', and a
// wrapped line breaks after its spaces, as on the desktop for ASCII text.
Shaper::Shaper(FontLibrary& library) : library_(library), buffer_(nullptr) {}

Shaper::~Shaper() = default;

// Without the font engine nothing combines: a mark takes a cell of its own like any other
// character, so no run of marks grows a cluster to shape.
bool Shaper::isCombiningMark(char32_t) { return false; }

void Shaper::layOutLine(const Font& font, std::size_t first, std::size_t end, int wrapWidth, TextLayout& layout)
{
    const std::size_t count = end - first;
    if (wrapWidth <= 0) {
        place(font, first, end, widthOf(first, end, end), layout);
        return;
    }
    lineBreaks_.find(codePoints_.data() + first, count, breaksBefore_);
    std::size_t start = first;
    do {
        const std::size_t lineEnd = fittingEnd(first, start, count, wrapWidth);
        place(font, start, lineEnd, widthOf(start, lineEnd, end), layout);
        start = lineEnd;
    } while (start < end);
}

// The furthest break after `start` whose line fits in `wrapWidth`; where even the first does
// not, as many cells as fit and at least one. Positions here count from the text's start.
std::size_t Shaper::fittingEnd(std::size_t first, std::size_t start, std::size_t count, int wrapWidth) const
{
    const std::size_t end = first + count;
    std::size_t fit = start;
    for (std::size_t k = start + 1; k <= end; ++k) {
        const bool isBreak = k == end || breaksBefore_[k - first] != 0;
        if (isBreak && widthOf(start, k, end) <= wrapWidth) {
            fit = k;
        }
    }
    if (fit > start) {
        return fit;
    }
    const auto cellsThatFit = static_cast<std::size_t>(wrapWidth / Font::BUILT_IN_CELL_WIDTH);
    return std::min(end, start + std::max<std::size_t>(1, cellsThatFit));
}

// The spaces at the end of a line that wrapping broke take no room, as on the desktop.
std::int64_t Shaper::widthOf(std::size_t start, std::size_t end, std::size_t lineEnd) const
{
    std::size_t contentEnd = end;
    if (end < lineEnd) {
        while (contentEnd > start && codePoints_[contentEnd - 1] == SPACE) {
            --contentEnd;
        }
    }
    return static_cast<std::int64_t>(contentEnd - start) * Font::BUILT_IN_CELL_WIDTH;
}

void Shaper::place(const Font& font, std::size_t start, std::size_t end, std::int64_t lineWidth, TextLayout& layout)
{
    const std::int64_t baseline = layout.lineCount * font.getLineHeight() + font.getAscender();
    for (std::size_t i = start; i < end; ++i) {
        const char32_t codePoint = codePoints_[i];
        const unsigned cell = Font::isInBuiltInFont(codePoint) ? codePoint : BUILT_IN_MISSING;
        layout.glyphs.push_back(
            {nullptr, cell, static_cast<std::int64_t>(i - start) * Font::BUILT_IN_CELL_WIDTH, baseline});
    }
    layout.width = std::max(layout.width, lineWidth);
    ++layout.lineCount;
}

}
