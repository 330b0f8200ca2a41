#ifndef TAMO_IMPL_TEXT_FONTFACE_H
#define TAMO_IMPL_TEXT_FONTFACE_H

#include "Impl/Text/FontBytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_Bitmap_;
struct hb_font_t;

namespace Tamo {

// The coverage of one glyph, rendered: `width` x `height` bytes, row by row, placed `left`
// pixels right of the pen and `top` pixels above the baseline.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// The pixels of a bitmap that FreeType made, in any of its pixel modes and flows, as coverage
// from 0 to 255 in `image` (its width, height and coverage); false when the bitmap does not
// hold its rows (no buffer, or a pitch shorter than a row) or its pixels are not coverage
// (LCD subpixels). An empty bitmap is 0 x 0 and true.
bool copyCoverage(FT_LibraryRec_* library, const FT_Bitmap_& bitmap, GlyphImage& image);

// One face of a font file at one pixel size: FreeType's face, which rasterises, and
// HarfBuzz's font over it, which shapes. The file's bytes are held in memory, shared with the
// other faces of the file, so that nothing is read from disk again.
class FontFace {
public:
    // Files beyond this are refused before they are read: no font needs more, and a file that
    // claims to be one and is larger costs its size in memory.
    static constexpr std::size_t FILE_SIZE_MAX = 64u << 20;

    // The face `index` of a font file's bytes at `pixelHeight` pixels to the em, or null with
    // `error` saying why. A font of bitmaps alone takes its strike nearest that height, scaled
    // to it, in drawing as in measuring.
    static std::unique_ptr<FontFace> load(FT_LibraryRec_* library, FontBytes bytes, int index, int pixelHeight,
                                          std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool hasGlyphFor(char32_t codePoint) const;
    hb_font_t* getShapingFont() const { return shapingFont_; }
    // In whole pixels: the baseline's distance below the top of a line, and a line's height
    // (ascender, descender and line gap).
    int getAscender() const { return ascender_; }
    int getLineHeight() const { return lineHeight_; }
    int getPixelHeight() const { return pixelHeight_; }
    // In whole pixels, at least 1: how far below the baseline an underline's top lies, and
    // its thickness, from the font's own (a bitmap font has none, and takes 1 and 1).
    int getUnderlineOffset() const { return underlineOffset_; }
    int getUnderlineThickness() const { return underlineThickness_; }
    // FreeType's name of the face's family, for the tests to say which face a glyph came from.
    std::string getFamilyName() const;
    // Renders the glyph with light hinting into `image`, whose storage is reused; false when
    // the font cannot, or when the glyph is wider or taller than `sideMax` pixels, which is
    // judged before it is rendered (an empty glyph renders as 0 x 0 and is true).
    bool render(unsigned glyphIndex, int sideMax, GlyphImage& image) const;
    // render for the glyph's outline `radius` pixels wide around it, by FreeType's stroker with
    // round joins: the glyph's shape grown by the radius, which the glyph is drawn over. False
    // also for a glyph of a bitmap font, which has no outline to stroke.
    bool renderOutlined(unsigned glyphIndex, int radius, int sideMax, GlyphImage& image) const;

private:
    FontFace() = default;
    bool setSize(int pixelHeight, std::string& error);
    void scaleShapingToStrike();
    void setUnderline(std::int64_t position, std::int64_t thickness);
    bool isStrikeScaled() const { return strikeHeight_ > 0 && strikeHeight_ != pixelHeight_; }
    // A length in the strike's pixels (or any unit of them, as 26.6) at the height asked.
    std::int64_t onScreen(std::int64_t strikeLength) const;

    FontBytes bytes_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shapingFont_ = nullptr;
    int ascender_ = 0;
    int lineHeight_ = 0;
    int pixelHeight_ = 0;
    int underlineOffset_ = 1;
    int underlineThickness_ = 1;
    // The em of a bitmap font's strike in pixels; 0 for outlines.
    int strikeHeight_ = 0;
};

}

#endif
