#include "Impl/Text/Shaper.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace Tamo {

namespace {

constexpr char32_t SPACE = ' ';
constexpr char32_t BUILT_IN_MISSING = '?';

int roundToPixel(std::int32_t value)
{
    return static_cast<int>(std::floor((static_cast<double>(value) + 32.0) / 64.0));
}

bool isMark(char32_t codePoint)
{
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint)
        == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

}

Shaper::Shaper(FontLibrary& library) : library_(library), buffer_(hb_buffer_create())
{
    if (hb_buffer_allocation_successful(buffer_) == 0) {
        hb_buffer_destroy(buffer_);
        throw std::bad_alloc();
    }
}

Shaper::~Shaper() { hb_buffer_destroy(buffer_); }

void Shaper::layOutLine(const Font& font, std::size_t first, std::size_t end, int wrapWidth, TextLayout& layout)
{
    const std::size_t count = end - first;
    chooseFaces(font, first, end);
    shape(first, end);
    // An empty line has no cluster to break after.
    if (wrapWidth <= 0 || count == 0) {
        place(font, 0, count, widthOf(first, 0, count), layout);
        return;
    }
    findOpportunities(first, count);
    std::size_t start = 0;
    do {
        const std::size_t lineEnd = fittingEnd(first, start, count, wrapWidth);
        place(font, start, lineEnd, widthOf(first, start, lineEnd), layout);
        start = lineEnd;
    } while (start < count);
}

void Shaper::chooseFaces(const Font& font, std::size_t first, std::size_t end)
{
    faces_.clear();
    for (std::size_t i = first; i < end; ++i) {
        faces_.push_back(faceFor(font, i));
    }
}

// A combining mark stays with the face of the letter it sits on when that face has it, so
// that the two are shaped together; any other character takes the font's face when it has
// it, the fallback face otherwise, and the font's own missing glyph when no face has it.
const FontFace* Shaper::faceFor(const Font& font, std::size_t index)
{
    const char32_t codePoint = codePoints_[index];
    if (!faces_.empty() && faces_.back() != nullptr && isMark(codePoint) && faces_.back()->hasGlyphFor(codePoint)) {
        return faces_.back();
    }
    const FontFace* face = font.getFace();
    if (face != nullptr ? face->hasGlyphFor(codePoint) : Font::isInBuiltInFont(codePoint)) {
        return face;
    }
    const FontFace* fallback = library_.findFallback(codePoint, font.getPixelHeight());
    return fallback != nullptr ? fallback : face;
}

void Shaper::shape(std::size_t first, std::size_t end)
{
    const std::size_t count = end - first;
    lineText_.assign(codePoints_.begin() + static_cast<std::ptrdiff_t>(first),
                     codePoints_.begin() + static_cast<std::ptrdiff_t>(end));
    shaped_.clear();
    placedUpTo_ = 0;
    std::int32_t pen = 0;
    for (std::size_t runFirst = 0; runFirst < count;) {
        std::size_t runEnd = runFirst + 1;
        while (runEnd < count && faces_[runEnd] == faces_[runFirst]) {
            ++runEnd;
        }
        shapeRun(faces_[runFirst], first, end, runFirst, runEnd, pen);
        runFirst = runEnd;
    }
    findPens(count, pen);
}

// HarfBuzz sees the whole line, so that a run is shaped with its neighbours as context.
// Left to right throughout: the line breaking and the clusters rely on their order.
void Shaper::shapeRun(const FontFace* face, std::size_t first, std::size_t end, std::size_t runFirst,
                      std::size_t runEnd, std::int32_t& pen)
{
    if (face == nullptr) {
        for (std::size_t i = runFirst; i < runEnd; ++i) {
            const char32_t codePoint = codePoints_[first + i];
            const unsigned cell = Font::isInBuiltInFont(codePoint) ? codePoint : BUILT_IN_MISSING;
            shaped_.push_back({nullptr, cell, i, pen, 0, 0});
            pen += Font::BUILT_IN_CELL_WIDTH * 64;
        }
        return;
    }
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_codepoints(buffer_, lineText_.data(), static_cast<int>(end - first), static_cast<unsigned>(runFirst),
                             static_cast<int>(runEnd - runFirst));
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(face->getShapingFont(), buffer_, nullptr, 0);
    unsigned glyphCount = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &glyphCount);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &glyphCount);
    for (unsigned i = 0; i < glyphCount; ++i) {
        shaped_.push_back(
            {face, infos[i].codepoint, infos[i].cluster, pen, positions[i].x_offset, positions[i].y_offset});
        pen += positions[i].x_advance;
    }
}

// A code point inside a cluster (a combining mark) has the pen of the cluster after it: a
// line never breaks there.
void Shaper::findPens(std::size_t count, std::int32_t lineEnd)
{
    penAt_.assign(count + 1, 0);
    isClusterStart_.assign(count + 1, 0);
    for (const ShapedGlyph& glyph : shaped_) {
        if (isClusterStart_[glyph.cluster] == 0) {
            isClusterStart_[glyph.cluster] = 1;
            penAt_[glyph.cluster] = glyph.pen;
        }
    }
    penAt_[count] = lineEnd;
    isClusterStart_[count] = 1;
    for (std::size_t k = count; k-- > 0;) {
        if (isClusterStart_[k] == 0) {
            penAt_[k] = penAt_[k + 1];
        }
    }
}

void Shaper::findOpportunities(std::size_t first, std::size_t count)
{
    lineBreaks_.find(codePoints_.data() + first, count, breaksBefore_);
    nextOpportunity_.assign(count + 1, count);
    for (std::size_t k = count; k-- > 0;) {
        const std::size_t next = k + 1;
        const bool isOpportunity = next == count || (breaksBefore_[next] != 0 && isClusterStart_[next] != 0);
        nextOpportunity_[k] = isOpportunity ? next : nextOpportunity_[next];
    }
}

// The furthest break opportunity after `start` whose line fits; where even the first does
// not, the line breaks where it must, after as many whole clusters as fit and at least one.
std::size_t Shaper::fittingEnd(std::size_t first, std::size_t start, std::size_t count, int wrapWidth) const
{
    std::size_t fit = start;
    for (std::size_t k = nextOpportunity_[start]; fits(first, start, k, wrapWidth); k = nextOpportunity_[k]) {
        fit = k;
        if (k == count) {
            break;
        }
    }
    if (fit > start) {
        return fit;
    }
    const auto nextCluster = [this, count](std::size_t k) {
        do {
            ++k;
        } while (k < count && isClusterStart_[k] == 0);
        return k;
    };
    std::size_t end = nextCluster(start);
    while (end < count && fits(first, start, nextCluster(end), wrapWidth)) {
        end = nextCluster(end);
    }
    return end;
}

bool Shaper::fits(std::size_t first, std::size_t start, std::size_t end, int wrapWidth) const
{
    return widthOf(first, start, end) <= wrapWidth;
}

// The spaces at the end of a line that wrapping broke take no room, as in any text editor.
int Shaper::widthOf(std::size_t first, std::size_t start, std::size_t end) const
{
    const std::size_t count = penAt_.size() - 1;
    std::size_t contentEnd = end;
    if (end < count) {
        while (contentEnd > start && codePoints_[first + contentEnd - 1] == SPACE) {
            --contentEnd;
        }
    }
    return roundToPixel(penAt_[contentEnd] - penAt_[start]);
}

void Shaper::place(const Font& font, std::size_t start, std::size_t end, int lineWidth, TextLayout& layout)
{
    const int baseline = layout.lineCount * font.getLineHeight() + font.getAscender();
    for (; placedUpTo_ < shaped_.size() && shaped_[placedUpTo_].cluster < end; ++placedUpTo_) {
        const ShapedGlyph& glyph = shaped_[placedUpTo_];
        layout.glyphs.push_back({glyph.face, glyph.glyph, roundToPixel(glyph.pen + glyph.xOffset - penAt_[start]),
                                 baseline - roundToPixel(glyph.yOffset)});
    }
    layout.width = std::max(layout.width, lineWidth);
    ++layout.lineCount;
}

}
