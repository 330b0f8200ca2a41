#include "Impl/Text/Shaper.h"

#include "Impl/Base/RunReport.h"
#include "Impl/Text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

// What laying out text is with any shaper: the text decoded, its runs of combining marks cut
// short and the rest cut into its lines, each line's pens found from its shaped glyphs, broken
// where it must be and placed, and the scratch storage of a very long text given back after it.
// The twins shape a line (Shaper::shapeLine): the font engine's Shaper.cpp with HarfBuzz and
// its faces, the built-in font's ShaperBuiltInOnly.cpp in cells alone.
namespace Tamo {

namespace {

constexpr char32_t NEW_LINE = '\n';
constexpr char32_t TAB = '\t';
constexpr char32_t SPACE = ' ';
constexpr char32_t ELLIPSIS = 0x2026;
constexpr char32_t FULL_STOP = '.';
constexpr char32_t BUILT_IN_MISSING = '?';
constexpr std::int64_t BUILT_IN_ADVANCE = std::int64_t{Font::BUILT_IN_CELL_WIDTH} * 64;  // 26.6

// As many combining marks in a row as Unicode's stream-safe text format allows: HarfBuzz
// shapes a cluster in time that grows with the square of its marks.
constexpr std::size_t MARK_RUN_MAX = 30;

// Controls other than the line's end and the tab are not drawn, and take no room.
bool isDrawn(char32_t codePoint)
{
    return codePoint == NEW_LINE || codePoint == TAB || (codePoint >= 0x20 && codePoint != 0x7F);
}

// The scripts written right to left (Hebrew, Arabic, Syriac, Thaana, N'Ko and their
// neighbours, their presentation forms, and those beyond the BMP), and the marks and controls
// that ask for that direction.
bool isRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)
        || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B || c == 0x202E
        || c == 0x2067;
}

std::int64_t roundToPixel(std::int64_t value)
{
    return static_cast<std::int64_t>(std::floor((static_cast<double>(value) + 32.0) / 64.0));
}

}

void Shaper::layOut(const Font& font, const char* text, int wrapWidth, TextLayout& layout, const LineStyle& style,
                    std::vector<TextStop>* stops, const FontRuns* fontRuns)
{
    style_ = style;
    stops_ = stops;
    if (stops_ != nullptr) {
        stops_->clear();
    }
    layout.glyphs.clear();
    layout.lines.clear();
    layout.lineCount = 0;
    layout.width = 0;
    layout.atlasGeneration = 0;
    decode(text);
    findFonts(font, fontRuns);
    if (!codePoints_.empty()) {
        std::size_t first = 0;
        for (std::size_t i = 0; i <= codePoints_.size(); ++i) {
            if (i == codePoints_.size() || codePoints_[i] == NEW_LINE) {
                layOutLine(font, first, i, wrapWidth, layout);
                first = i + 1;
            }
        }
    }
    layout.height = layout.lineCount * (style_.lineHeight > 0 ? style_.lineHeight : font.getLineHeight());
    align(wrapWidth, layout);
    stops_ = nullptr;
    releaseLargeStorage();
}

// The controls that are not drawn go, and the marks of a run beyond MARK_RUN_MAX; the bytes
// of those that stay are kept.
void Shaper::decode(const char* text)
{
    codePoints_.clear();
    byteStarts_.clear();
    decodeUtf8(text, codePoints_, &byteStarts_);
    std::size_t kept = 0;
    std::size_t marksInARow = 0;
    for (std::size_t i = 0; i < codePoints_.size(); ++i) {
        const char32_t codePoint = codePoints_[i];
        if (!isDrawn(codePoint)) {
            continue;
        }
        marksInARow = isCombiningMark(codePoint) ? marksInARow + 1 : 0;
        if (marksInARow <= MARK_RUN_MAX) {
            byteStarts_[kept] = byteStarts_[i];
            codePoints_[kept++] = codePoint;
        }
    }
    codePoints_.resize(kept);
    byteStarts_.resize(kept);
    byteStarts_.push_back(std::strlen(text));
    isTab_.assign(kept, 0);
    for (std::size_t i = 0; i < kept; ++i) {
        if (codePoints_[i] == TAB) {
            isTab_[i] = 1;
            codePoints_[i] = SPACE;  // shaped, measured and broken after as a space is
        }
    }
    tellOfRightToLeft();
}

// A code point takes the font of the run its first byte lies in.
void Shaper::findFonts(const Font& font, const FontRuns* fontRuns)
{
    fontOf_.clear();
    if (fontRuns == nullptr || fontRuns->empty()) {
        return;
    }
    fontOf_.assign(codePoints_.size(), &font);
    std::size_t i = 0;
    for (const FontRun& run : *fontRuns) {
        for (; i < codePoints_.size() && byteStarts_[i] < run.end; ++i) {
            if (byteStarts_[i] >= run.first) {
                fontOf_[i] = run.font;
            }
        }
    }
}

// Once a run: a game's translator finds the line on standard error, and the guide says why.
void Shaper::tellOfRightToLeft()
{
    if (hasToldOfRightToLeft_) {
        return;
    }
    const auto found = std::find_if(codePoints_.begin(), codePoints_.end(), isRightToLeft);
    if (found != codePoints_.end()) {
        hasToldOfRightToLeft_ = true;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*found));
        reportRunProblem(std::string("right-to-left text (") + code
                         + ") is drawn left to right, in its stored order: Tamo lays out no Hebrew, Arabic or other "
                           "right-to-left script");
    }
}

// Each line is shaped whole, then broken where it must be to fit `wrapWidth`.
void Shaper::layOutLine(const Font& font, std::size_t first, std::size_t end, int wrapWidth, TextLayout& layout)
{
    const std::size_t count = end - first;
    shaped_.clear();
    placedUpTo_ = 0;
    findPens(count, advanceTabs(font, first, shapeLine(font, first, end)));
    lineFirst_ = first;
    if (stops_ != nullptr) {
        graphemes_.find(codePoints_.data() + first, count, graphemeStarts_);
    }
    // An empty line has no cluster to break after.
    if (wrapWidth <= 0 || count == 0 || (style_.isCut && widthOf(first, 0, count) <= wrapWidth)) {
        place(font, 0, count, widthOf(first, 0, count), layout);
        return;
    }
    if (style_.isCut) {
        placeCut(font, first, count, wrapWidth, layout);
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

// Each tab's glyph (a space's) advances to the next tab stop from the line's start, moving the
// glyphs after it; the line's end pen after them (26.6).
std::int64_t Shaper::advanceTabs(const Font& font, std::size_t first, std::int64_t lineEnd)
{
    const std::int64_t stop = std::int64_t{style_.tabWidth > 0 ? style_.tabWidth : 4 * font.getPixelHeight()} * 64;
    std::int64_t shift = 0;
    for (std::size_t i = 0; i < shaped_.size(); ++i) {
        const std::int64_t next = i + 1 < shaped_.size() ? shaped_[i + 1].pen : lineEnd;
        const std::int64_t advance = next - shaped_[i].pen;
        shaped_[i].pen += shift;
        if (isTab_[first + shaped_[i].cluster] != 0) {
            shift += (shaped_[i].pen / stop + 1) * stop - (shaped_[i].pen + advance);
        }
    }
    return lineEnd + shift;
}

// A code point inside a cluster (a combining mark) has the pen of the cluster after it: a
// line never breaks there.
void Shaper::findPens(std::size_t count, std::int64_t lineEnd)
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

std::int64_t Shaper::widthOf(std::size_t first, std::size_t start, std::size_t end) const
{
    return roundToPixel(penAt_[contentEndOf(first, start, end)] - penAt_[start]);
}

// The spaces at the end of a line that wrapping broke take no room, as in any text editor.
std::size_t Shaper::contentEndOf(std::size_t first, std::size_t start, std::size_t end) const
{
    const std::size_t count = penAt_.size() - 1;
    std::size_t contentEnd = end;
    if (end < count) {
        while (contentEnd > start && codePoints_[first + contentEnd - 1] == SPACE) {
            --contentEnd;
        }
    }
    return contentEnd;
}

void Shaper::place(const Font& font, std::size_t start, std::size_t end, std::int64_t lineWidth, TextLayout& layout)
{
    const std::int64_t baseline = baselineOf(font, layout);
    placeGlyphs(start, end, baseline, layout);
    addStops(start, end, layout);
    endLine(lineWidth, baseline, layout);
}

// A line too wide for its box keeps the most whole clusters that fit with the ellipsis after
// them, at the pen where they end; the ellipsis alone where none does.
void Shaper::placeCut(const Font& font, std::size_t first, std::size_t count, int boxWidth, TextLayout& layout)
{
    const std::int64_t ellipsisAdvance = shapeEllipsis(font);
    const auto endPen = [&](std::size_t end) { return penAt_[contentEndOf(first, 0, end)] + ellipsisAdvance; };
    std::size_t kept = 0;
    for (std::size_t k = 1; k < count; ++k) {
        if (isClusterStart_[k] != 0 && roundToPixel(endPen(k)) <= boxWidth) {
            kept = k;
        }
    }
    const std::int64_t baseline = baselineOf(font, layout);
    placeGlyphs(0, kept, baseline, layout);
    addStops(0, kept, layout);
    const std::int64_t ellipsisPen = penAt_[contentEndOf(first, 0, kept)];
    for (const ShapedGlyph& glyph : ellipsis_) {
        layout.glyphs.push_back({glyph.face, glyph.glyph, byteOf(kept),
                                 roundToPixel(ellipsisPen + glyph.pen + glyph.xOffset),
                                 baseline - roundToPixel(glyph.yOffset)});
    }
    endLine(roundToPixel(endPen(kept)), baseline, layout);
}

// The ellipsis shaped alone, after the text's code points: the font's own, or three full stops
// in a font without one (the built-in font among them), never a fallback font's, whose look
// would stand out at the end of the line. Its advance in 26.6.
std::int64_t Shaper::shapeEllipsis(const Font& font)
{
    const std::size_t lineGlyphs = shaped_.size();
    const std::size_t textEnd = codePoints_.size();
    if (font.getFace() != nullptr && font.getFace()->hasGlyphFor(ELLIPSIS)) {
        codePoints_.push_back(ELLIPSIS);
    } else {
        codePoints_.insert(codePoints_.end(), 3, FULL_STOP);
    }
    const std::int64_t advance = shapeLine(font, textEnd, codePoints_.size());
    codePoints_.resize(textEnd);
    ellipsis_.assign(shaped_.begin() + static_cast<std::ptrdiff_t>(lineGlyphs), shaped_.end());
    shaped_.resize(lineGlyphs);
    return advance;
}

std::int64_t Shaper::baselineOf(const Font& font, const TextLayout& layout) const
{
    const int lineHeight = style_.lineHeight > 0 ? style_.lineHeight : font.getLineHeight();
    return layout.lineCount * lineHeight + font.getAscender();
}

void Shaper::placeGlyphs(std::size_t start, std::size_t end, std::int64_t baseline, TextLayout& layout)
{
    for (; placedUpTo_ < shaped_.size() && shaped_[placedUpTo_].cluster < end; ++placedUpTo_) {
        const ShapedGlyph& glyph = shaped_[placedUpTo_];
        layout.glyphs.push_back({glyph.face, glyph.glyph, byteOf(glyph.cluster),
                                 roundToPixel(glyph.pen + glyph.xOffset - penAt_[start]),
                                 baseline - roundToPixel(glyph.yOffset)});
    }
}

// A grapheme's start inside a cluster (a ligature's second letter) has the pen of the cluster
// after it, as a line break there would.
void Shaper::addStops(std::size_t start, std::size_t end, const TextLayout& layout)
{
    if (stops_ == nullptr) {
        return;
    }
    const auto line = static_cast<std::size_t>(layout.lineCount);
    for (std::size_t k = start; k <= end; ++k) {
        if (k == end || graphemeStarts_[k] != 0) {
            stops_->push_back({byteStarts_[lineFirst_ + k], line, roundToPixel(penAt_[k] - penAt_[start])});
        }
    }
}

std::uint32_t Shaper::byteOf(std::size_t cluster) const
{
    return static_cast<std::uint32_t>(std::min<std::size_t>(byteStarts_[lineFirst_ + cluster], UINT32_MAX));
}

void Shaper::endLine(std::int64_t lineWidth, std::int64_t baseline, TextLayout& layout)
{
    layout.lines.push_back({layout.glyphs.size(), 0, lineWidth, baseline});
    layout.width = std::max(layout.width, lineWidth);
    ++layout.lineCount;
}

// Each line moved across the box, whose width is the widest line's where none is given; a
// centred line's left edge rounds down.
void Shaper::align(int boxWidth, TextLayout& layout) const
{
    if (style_.align == GraphicMgr::TextAlign::LEFT) {
        return;
    }
    const std::int64_t box = boxWidth > 0 ? boxWidth : layout.width;
    std::size_t glyph = 0;
    for (LaidOutLine& line : layout.lines) {
        const std::int64_t room = box - line.width;
        line.left = style_.align == GraphicMgr::TextAlign::RIGHT ? room : (room >= 0 ? room / 2 : -((1 - room) / 2));
        for (; glyph < line.glyphEnd; ++glyph) {
            layout.glyphs[glyph].x += line.left;
        }
    }
}

// A run of the built-in font's cells: one a code point, the missing ones as its '?'.
void Shaper::shapeBuiltInRun(std::size_t first, std::size_t runFirst, std::size_t runEnd, std::int64_t& pen)
{
    for (std::size_t i = runFirst; i < runEnd; ++i) {
        const char32_t codePoint = codePoints_[first + i];
        const unsigned cell = Font::isInBuiltInFont(codePoint) ? codePoint : BUILT_IN_MISSING;
        shaped_.push_back({nullptr, cell, i, pen, 0, 0});
        pen += BUILT_IN_ADVANCE;
    }
}

void Shaper::releaseLargeStorage()
{
    releaseWhenLarge(codePoints_);
    releaseWhenLarge(penAt_);
    releaseWhenLarge(isClusterStart_);
    releaseWhenLarge(breaksBefore_);
    releaseWhenLarge(nextOpportunity_);
    releaseWhenLarge(shaped_);
    releaseWhenLarge(byteStarts_);
    releaseWhenLarge(isTab_);
    releaseWhenLarge(graphemeStarts_);
    releaseWhenLarge(fontOf_);
}

}
