#ifndef TAMO_IMPL_TEXT_SHAPER_H
#define TAMO_IMPL_TEXT_SHAPER_H

#include "Impl/Text/Font.h"
#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/Graphemes.h"
#include "Impl/Text/LineBreaks.h"

#include <Tamo/GraphicMgr.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tamo {

// One glyph of laid-out text: glyph `glyph` of `face` (a cell code of the built-in font when
// the face is null), from the character whose first byte is `byte` of the text (its cluster's
// first; past 4 GiB, the largest), with its pen at `x` pixels from the left of its line and its
// baseline `y` pixels below the top of the text.
// Positions, pens and sizes here are 64-bit: a text of a few megabytes in a large font reaches
// past an int's pixels, and a text's pens in 26.6 past an int sooner. No text that fits in
// memory reaches past 64 bits.
struct PlacedGlyph {
    const FontFace* face;
    unsigned glyph;
    std::uint32_t byte;  // in the padding before x
    std::int64_t x;
    std::int64_t y;
};

struct AtlasGlyph;

// One line of laid-out text: its glyphs end before `glyphEnd`, its left edge lies `left` pixels
// right of the text's, and `width` pixels of it are drawn, on the baseline `baseline` pixels
// below the top of the text.
struct LaidOutLine {
    std::size_t glyphEnd;
    std::int64_t left;
    std::int64_t width;
    std::int64_t baseline;
};

// A place where a caret may stand in laid-out text: before the code point whose first byte is
// `byte` of the text (or at the text's end), `x` pixels right of line `line`'s left edge.
struct TextStop {
    std::size_t byte;
    std::size_t line;
    std::int64_t x;
};

// How a box's lines are laid out beyond wrapping: across the box, how far apart (in pixels, 0
// for the font's line height), and cut with an ellipsis rather than wrapped. The default is
// drawTextBox's.
struct LineStyle {
    GraphicMgr::TextAlign align = GraphicMgr::TextAlign::LEFT;
    int lineHeight = 0;
    bool isCut = false;
    int tabWidth = 0;  // in pixels; 0 is four times the font's pixel height
    bool operator==(const LineStyle& other) const
    {
        return align == other.align && lineHeight == other.lineHeight && isCut == other.isCut
            && tabWidth == other.tabWidth;
    }
};

// Bytes `first` to `end` of a text shaped in a font of their own, `font`, the game's `fontId`,
// of the paragraph font's pixel height. A text's runs come in the order of its bytes and do
// not overlap; the bytes outside them take the paragraph's font. In 64 bits, as spans' byte
// counts add up past a 32-bit size_t's.
struct FontRun {
    std::uint64_t first;
    std::uint64_t end;
    int fontId;
    const Font* font;
    bool operator==(const FontRun& other) const
    {
        return first == other.first && end == other.end && fontId == other.fontId && font == other.font;
    }
};
using FontRuns = std::vector<FontRun>;

// Text laid out in lines: its glyphs, the lines, and the width and height they cover. Once
// drawn, the glyphs' places in the atlas are kept with it, valid while the atlas's generation
// is `atlasGeneration` (0: not yet found), with the pages they lie on.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<LaidOutLine> lines;
    std::int64_t lineCount = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<const AtlasGlyph*> atlasGlyphs;
    std::uint64_t atlasGeneration = 0;
    std::uint32_t atlasPages = 0;
};

// Lays out UTF-8 text: each line ('\n' ends one) shaped whole, then wrapped at Unicode's break
// opportunities, never inside a cluster; glyph origins are rounded to whole pixels. The twins
// shape a line: with the font engine (Shaper.cpp) in runs of the font's face and of fallback
// faces for what it lacks, each run shaped by HarfBuzz with its neighbours as context; without
// it (ShaperBuiltInOnly.cpp) in the built-in font's cells. What both share is ShaperLines.cpp.
class Shaper {
public:
    explicit Shaper(FontLibrary& library);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // `wrapWidth` 0 or less keeps each line whole; it is the box's width for the style's
    // alignment and cut.
    // With `stops`, also where a caret may stand: at each grapheme's start and each line's end,
    // in the order of the text. With `fontRuns`, their bytes in their own fonts; the lines'
    // heights, baselines, tabs and ellipses stay `font`'s.
    void layOut(const Font& font, const char* text, int wrapWidth, TextLayout& layout,
                const LineStyle& style = LineStyle(), std::vector<TextStop>* stops = nullptr,
                const FontRuns* fontRuns = nullptr);

private:
    struct ShapedGlyph {
        const FontFace* face;
        unsigned glyph;
        std::size_t cluster;  // the first of its code points, from the line's start
        std::int64_t pen;     // 26.6 pixels from the line's start
        std::int32_t xOffset;
        std::int32_t yOffset;
    };

    // Unicode's general categories Mn, Mc and Me.
    static bool isCombiningMark(char32_t codePoint);
    void decode(const char* text);
    void findFonts(const Font& font, const FontRuns* fontRuns);
    // The font of code point `index` of the text; the paragraph's past its end (an ellipsis).
    const Font& fontAt(const Font& font, std::size_t index) const
    {
        return index < fontOf_.size() ? *fontOf_[index] : font;
    }
    void layOutLine(const Font& font, std::size_t first, std::size_t end, int wrapWidth, TextLayout& layout);
    // The twins' part: code points `first` to `end` of the text, one line, shaped left to right
    // into shaped_ with clusters and pens from the line's start; the pen at its end (26.6).
    std::int64_t shapeLine(const Font& font, std::size_t first, std::size_t end);
    void shapeBuiltInRun(std::size_t first, std::size_t runFirst, std::size_t runEnd, std::int64_t& pen);
    // From here on, positions count code points from the line's start, `first` in the text.
    void findPens(std::size_t count, std::int64_t lineEnd);
    std::int64_t advanceTabs(const Font& font, std::size_t first, std::int64_t lineEnd);
    void tellOfRightToLeft();
    void findOpportunities(std::size_t first, std::size_t count);
    std::size_t fittingEnd(std::size_t first, std::size_t start, std::size_t count, int wrapWidth) const;
    bool fits(std::size_t first, std::size_t start, std::size_t end, int wrapWidth) const;
    std::int64_t widthOf(std::size_t first, std::size_t start, std::size_t end) const;
    std::size_t contentEndOf(std::size_t first, std::size_t start, std::size_t end) const;
    void place(const Font& font, std::size_t start, std::size_t end, std::int64_t lineWidth, TextLayout& layout);
    void placeCut(const Font& font, std::size_t first, std::size_t count, int boxWidth, TextLayout& layout);
    std::int64_t shapeEllipsis(const Font& font);
    std::int64_t baselineOf(const Font& font, const TextLayout& layout) const;
    void placeGlyphs(std::size_t start, std::size_t end, std::int64_t baseline, TextLayout& layout);
    std::uint32_t byteOf(std::size_t cluster) const;
    void endLine(std::int64_t lineWidth, std::int64_t baseline, TextLayout& layout);
    void addStops(std::size_t start, std::size_t end, const TextLayout& layout);
    void align(int boxWidth, TextLayout& layout) const;
    void releaseLargeStorage();

    // Scratch storage beyond this many elements, left by a very long text, is given back after it.
    static constexpr std::size_t KEPT_CAPACITY_MAX = 1u << 16;
    template <class T> static void releaseWhenLarge(std::vector<T>& storage)
    {
        if (storage.capacity() > KEPT_CAPACITY_MAX) {
            std::vector<T>().swap(storage);
        }
    }

    // The twin's own means of shaping, defined beside its shapeLine: for the font engine
    // HarfBuzz's buffer, the fallbacks and the line's faces; none for the built-in font alone.
    struct Engine;
    std::unique_ptr<Engine> engine_;
    LineBreaks lineBreaks_;
    std::vector<char32_t> codePoints_;
    // Each code point's font where runs of other fonts were given, empty where none were.
    std::vector<const Font*> fontOf_;
    // Whether each code point was a tab, shaped as a space.
    std::vector<std::uint8_t> isTab_;
    bool hasToldOfRightToLeft_ = false;
    // For each code point of the line: its pen position (26.6 pixels) and whether a cluster
    // of glyphs starts there; then whether and where a line may break.
    std::vector<std::int64_t> penAt_;
    std::vector<std::uint8_t> isClusterStart_;
    std::vector<std::uint8_t> breaksBefore_;
    std::vector<std::size_t> nextOpportunity_;
    std::vector<ShapedGlyph> shaped_;
    std::size_t placedUpTo_ = 0;
    LineStyle style_;
    // Each code point's first byte (and the text's end after them), and the line's first code
    // point in the text; where the stops go, when they are asked for, and where the line's
    // graphemes start.
    std::vector<std::size_t> byteStarts_;
    std::size_t lineFirst_ = 0;
    std::vector<TextStop>* stops_ = nullptr;
    Graphemes graphemes_;
    std::vector<std::uint8_t> graphemeStarts_;
    // The glyphs of a cut line's ellipsis, with pens from its start.
    std::vector<ShapedGlyph> ellipsis_;
};

}

#endif
