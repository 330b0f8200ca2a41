#ifndef TAMO_TESTS_TEXT_REFERENCETEXT_H
#define TAMO_TESTS_TEXT_REFERENCETEXT_H

#include <Tamo/Color.h>

#include <cstddef>
#include <functional>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_Bitmap_;
struct hb_font_t;
struct hb_buffer_t;

namespace text {

// Text drawn the plain way, to compare the library's text with: each run shaped by HarfBuzz,
// each glyph rendered by FreeType with light hinting and uploaded as a texture of its own,
// drawn texel for texel with GL_NEAREST at HarfBuzz's position rounded to a whole pixel, under
// source-alpha blending and GL_MODULATE. Nothing of the library's text code is used.
class ReferenceFont {
public:
    ReferenceFont(const std::string& file, int pixelHeight);
    ~ReferenceFont();
    ReferenceFont(const ReferenceFont&) = delete;
    ReferenceFont& operator=(const ReferenceFont&) = delete;

    // In whole pixels, from FreeType's metrics at the size.
    int ascender() const;
    int lineHeight() const;
    // Shapes `utf8` as one run and draws it with its pen starting `pen` (26.6 pixels) right of
    // `left`, on the baseline `baseline`; the pen after the run.
    long drawRun(const std::string& utf8, int left, int baseline, long pen, Tamo::Color color) const;
    // drawRun with each glyph in the colour that `colorOf` gives its cluster's first byte.
    long drawRun(const std::string& utf8, int left, int baseline, long pen,
                 const std::function<Tamo::Color(std::size_t)>& colorOf) const;
    // The pen after `utf8` shaped as one run from 0 (26.6 pixels).
    long advance(const std::string& utf8) const;
    // The pen of `utf8` shaped as one run before the glyphs of the byte `byte` onwards.
    long penBefore(const std::string& utf8, std::size_t byte) const;
    // A solid bar under `width` pixels from `left`: FreeType's underline thickness rounded to
    // whole pixels (at least one), centred on its underline position below `baseline`, its
    // top rounded to a whole pixel and at least one below the baseline.
    void drawUnderline(int left, int baseline, int width, Tamo::Color color) const;

    // Each glyph's outline `radius` pixels wide, FreeType's stroke of its outer border with
    // round joins, drawn as drawRun draws glyphs, from pen 0; the pen after the run.
    long drawOutlinedRun(const std::string& utf8, int left, int baseline, int radius, Tamo::Color color) const;

private:
    void drawBitmap(const FT_Bitmap_& bitmap, int left, int top, Tamo::Color color) const;
    hb_buffer_t* shape(const std::string& utf8) const;
    void drawGlyph(unsigned glyph, int x, int baseline, Tamo::Color color) const;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* font_ = nullptr;
};

}

#endif
