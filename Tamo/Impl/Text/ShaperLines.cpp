#include "Impl/Text/Shaper.h"

#include "Impl/Text/Utf8.h"

#include <cstddef>

// What laying out text is with any shaper: the text decoded, its runs of combining marks cut
// short and the rest cut into its lines, and the scratch storage of a very long text given back
// after it. The desktop's and the font engine's Shaper.cpp and the built-in font's
// ShaperBuiltInOnly.cpp lay out and place each line.
namespace Tamo {

namespace {

// Scratch storage beyond this many elements, left by a very long text, is given back after it.
constexpr std::size_t KEPT_CAPACITY_MAX = 1u << 16;

constexpr char32_t NEW_LINE = '\n';

// As many combining marks in a row as Unicode's stream-safe text format allows: HarfBuzz
// shapes a cluster in time that grows with the square of its marks.
constexpr std::size_t MARK_RUN_MAX = 30;

// Controls other than the line's end are not drawn, and take no room.
bool isDrawn(char32_t codePoint) { return codePoint == NEW_LINE || (codePoint >= 0x20 && codePoint != 0x7F); }

template <class T> void releaseWhenLarge(std::vector<T>& storage)
{
    if (storage.capacity() > KEPT_CAPACITY_MAX) {
        std::vector<T>().swap(storage);
    }
}

}

void Shaper::layOut(const Font& font, const char* text, int wrapWidth, TextLayout& layout)
{
    layout.glyphs.clear();
    layout.lineCount = 0;
    layout.width = 0;
    layout.atlasGeneration = 0;
    decode(text);
    if (!codePoints_.empty()) {
        std::size_t first = 0;
        for (std::size_t i = 0; i <= codePoints_.size(); ++i) {
            if (i == codePoints_.size() || codePoints_[i] == NEW_LINE) {
                layOutLine(font, first, i, wrapWidth, layout);
                first = i + 1;
            }
        }
    }
    layout.height = layout.lineCount * font.getLineHeight();
    releaseLargeStorage();
}

// The controls that are not drawn go, and the marks of a run beyond MARK_RUN_MAX.
void Shaper::decode(const char* text)
{
    codePoints_.clear();
    decodeUtf8(text, codePoints_);
    std::size_t kept = 0;
    std::size_t marksInARow = 0;
    for (const char32_t codePoint : codePoints_) {
        if (!isDrawn(codePoint)) {
            continue;
        }
        marksInARow = isCombiningMark(codePoint) ? marksInARow + 1 : 0;
        if (marksInARow <= MARK_RUN_MAX) {
            codePoints_[kept++] = codePoint;
        }
    }
    codePoints_.resize(kept);
}

void Shaper::releaseLargeStorage()
{
    releaseWhenLarge(codePoints_);
    releaseWhenLarge(lineText_);
    releaseWhenLarge(faces_);
    releaseWhenLarge(penAt_);
    releaseWhenLarge(isClusterStart_);
    releaseWhenLarge(breaksBefore_);
    releaseWhenLarge(nextOpportunity_);
    releaseWhenLarge(shaped_);
}

}
