#include "Impl/Text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Tamo {

namespace {

// Used both for HarfBuzz's advances and for rendering: with different flags, glyphs would be
// spaced for another hinting than the one they are drawn with.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_TARGET_LIGHT;

struct FreeTypeError {
    FT_Error code;
    const char* text;
};

// FreeType's own texts of its errors, which Debian's build does not keep for FT_Error_String.
#undef FTERRORS_H_
// FreeType's error header expands these three macros into the array's initialiser; undefining its
// include guard lets it be read a second time.
#define FT_ERRORDEF(error, value, text) {value, text},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST }
constexpr FreeTypeError FREETYPE_ERRORS[] =
#include FT_ERRORS_H
    ;

std::string textOf(FT_Error error)
{
    for (const FreeTypeError& known : FREETYPE_ERRORS) {
        if (known.code == error) {
            return known.text;
        }
    }
    return "FreeType error " + std::to_string(error);
}

int wholePixels(std::int64_t value) { return static_cast<int>(value / 64); }

// The strike whose height is nearest `pixelHeight`, for fonts of bitmaps alone.
int nearestStrike(const FT_FaceRec_& face, int pixelHeight)
{
    // Needs at least one strike, which setSize checks first. A tie keeps the earlier strike: of 12
    // and 16, a request for 14 takes 12.
    int best = 0;
    for (int i = 1; i < face.num_fixed_sizes; ++i) {
        if (std::abs(face.available_sizes[i].height - pixelHeight)
            < std::abs(face.available_sizes[best].height - pixelHeight)) {
            best = i;
        }
    }
    return best;
}

// The bytes that a row of `width` pixels takes in `mode`; 0 for a mode whose pixels are not
// coverage: LCD's subpixels, and any mode FreeType may add.
std::uint64_t rowBytes(unsigned char mode, unsigned width)
{
    switch (mode) {
    case FT_PIXEL_MODE_MONO:
        return (std::uint64_t{width} + 7) / 8;
    case FT_PIXEL_MODE_GRAY2:
        return (std::uint64_t{width} + 3) / 4;
    case FT_PIXEL_MODE_GRAY4:
        return (std::uint64_t{width} + 1) / 2;
    case FT_PIXEL_MODE_GRAY:
        return width;
    case FT_PIXEL_MODE_BGRA:
        return std::uint64_t{width} * 4;
    default:
        return 0;
    }
}

bool holdsItsRows(const FT_Bitmap& bitmap)
{
    const std::uint64_t bytes = rowBytes(bitmap.pixel_mode, bitmap.width);
    const auto pitch = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(bitmap.pitch)));
    return bytes != 0 && bitmap.buffer != nullptr && pitch >= bytes;
}

// `gray` is FT_Bitmap_Convert's: rows of one byte a pixel, from 0 to num_grays - 1, going down.
void copyLevels(const FT_Bitmap& gray, GlyphImage& image)
{
    const int levels = gray.num_grays > 1 ? gray.num_grays - 1 : 255;
    image.width = static_cast<int>(gray.width);
    image.height = static_cast<int>(gray.rows);
    image.coverage.resize(std::size_t{gray.width} * gray.rows);
    std::uint8_t* to = image.coverage.data();
    for (unsigned y = 0; y < gray.rows; ++y) {
        const unsigned char* from = gray.buffer + static_cast<std::ptrdiff_t>(y) * gray.pitch;
        for (unsigned x = 0; x < gray.width; ++x) {
            *to++ = static_cast<std::uint8_t>(from[x] * 255 / levels);
        }
    }
}

// One line of `count` values `fromStep` apart, resampled to `toCount` values `toStep` apart,
// each the mean of the values it covers: a whole factor keeps every level as it was. Lengths
// are in units of 1 / (count * toCount) of the line, where value j spans toCount of them.
void resample(const std::uint8_t* from, int count, int fromStep, std::uint8_t* to, int toCount, int toStep)
{
    for (int i = 0; i < toCount; ++i) {
        const std::int64_t start = std::int64_t{i} * count;
        const std::int64_t end = start + count;
        std::int64_t sum = 0;
        for (std::int64_t j = start / toCount; j * toCount < end; ++j) {
            const std::int64_t overlap = std::min(end, (j + 1) * toCount) - std::max(start, j * toCount);
            sum += overlap * from[j * fromStep];
        }
        to[std::int64_t{i} * toStep] = static_cast<std::uint8_t>((sum + count / 2) / count);
    }
}

// Across each row first, then down each column.
void scaleCoverage(GlyphImage& image, int width, int height)
{
    std::vector<std::uint8_t> across(static_cast<std::size_t>(width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        resample(image.coverage.data() + static_cast<std::ptrdiff_t>(y) * image.width, image.width, 1,
                 across.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1);
    }
    image.coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x) {
        resample(across.data() + x, image.height, width, image.coverage.data() + x, height, width);
    }
    image.width = width;
    image.height = height;
}

}

// FreeType's own conversion reads every mode and either flow; what it cannot check, that the
// buffer holds the rows, is checked first.
bool copyCoverage(FT_LibraryRec_* library, const FT_Bitmap& bitmap, GlyphImage& image)
{
    image.width = 0;
    image.height = 0;
    image.coverage.clear();
    if (bitmap.width == 0 || bitmap.rows == 0) {
        return true;
    }
    if (!holdsItsRows(bitmap)) {
        return false;
    }
    FT_Bitmap gray;
    FT_Bitmap_Init(&gray);
    const bool isConverted = FT_Bitmap_Convert(library, &bitmap, &gray, 1) == 0;
    if (isConverted) {
        copyLevels(gray, image);
    }
    FT_Bitmap_Done(library, &gray);
    return isConverted;
}

std::unique_ptr<FontFace> FontFace::load(FT_LibraryRec_* library, FontBytes bytes, int index, int pixelHeight,
                                         std::string& error)
{
    if (bytes->empty()) {
        error = "the file is empty";
        return nullptr;
    }
    std::unique_ptr<FontFace> font(new FontFace());
    font->bytes_ = std::move(bytes);
    const FT_Error status = FT_New_Memory_Face(library, font->bytes_->data(),
                                               static_cast<FT_Long>(font->bytes_->size()), index, &font->face_);
    if (status != 0) {
        font->face_ = nullptr;
        error = "not a font that FreeType reads (" + textOf(status) + ")";
        return nullptr;
    }
    if (!font->setSize(pixelHeight, error)) {
        return nullptr;
    }
    font->shapingFont_ = hb_ft_font_create_referenced(font->face_);
    hb_ft_font_set_load_flags(font->shapingFont_, LOAD_FLAGS);
    if (!FT_IS_SCALABLE(font->face_)) {
        // HarfBuzz scales by the units per em, which a font of bitmaps alone does not have:
        // its advances are in 26.6 pixels of its strike.
        const FT_Size_Metrics& metrics = font->face_->size->metrics;
        hb_font_set_scale(font->shapingFont_, metrics.x_ppem * 64, metrics.y_ppem * 64);
    }
    if (font->isStrikeScaled()) {
        font->scaleShapingToStrike();
    }
    return font;
}

FontFace::~FontFace()
{
    if (shapingFont_ != nullptr) {
        hb_font_destroy(shapingFont_);
    }
    if (face_ != nullptr) {
        FT_Done_Face(face_);
    }
}

// HarfBuzz scales what a sub-font's parent gives by the ratio of their scales: the strike's
// advances come out at the height asked.
void FontFace::scaleShapingToStrike()
{
    const FT_Size_Metrics& metrics = face_->size->metrics;
    hb_font_t* scaled = hb_font_create_sub_font(shapingFont_);
    hb_font_set_scale(scaled, static_cast<int>(onScreen(std::int64_t{metrics.x_ppem} * 64)),
                      static_cast<int>(onScreen(std::int64_t{metrics.y_ppem} * 64)));
    hb_font_destroy(shapingFont_);
    shapingFont_ = scaled;
}

std::int64_t FontFace::onScreen(std::int64_t strikeLength) const
{
    if (!isStrikeScaled()) {
        return strikeLength;
    }
    return std::llround(static_cast<double>(strikeLength) * pixelHeight_ / strikeHeight_);
}

bool FontFace::setSize(int pixelHeight, std::string& error)
{
    const bool isScalable = FT_IS_SCALABLE(face_);
    if (!isScalable && face_->num_fixed_sizes == 0) {
        error = "the font has neither outlines nor bitmaps";
        return false;
    }
    const FT_Error status = isScalable ? FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelHeight))
                                       : FT_Select_Size(face_, nearestStrike(*face_, pixelHeight));
    if (status != 0) {
        error = textOf(status);
        return false;
    }
    // FreeType rounds a scaled face's metrics to whole pixels already (26.6 units).
    const FT_Size_Metrics& metrics = face_->size->metrics;
    pixelHeight_ = pixelHeight;
    strikeHeight_ = isScalable ? 0 : metrics.y_ppem;
    ascender_ = wholePixels(onScreen(metrics.ascender));
    lineHeight_ = wholePixels(onScreen(metrics.height));
    if (lineHeight_ <= 0) {
        lineHeight_ = wholePixels(onScreen(metrics.ascender - metrics.descender));
    }
    if (isScalable) {
        setUnderline(FT_MulFix(face_->underline_position, metrics.y_scale),
                     FT_MulFix(face_->underline_thickness, metrics.y_scale));
    }
    return true;
}

// The font's underline position is its centre's height above the baseline (negative below), in
// 26.6; the line is drawn in whole pixels, centred there.
void FontFace::setUnderline(std::int64_t position, std::int64_t thickness)
{
    underlineThickness_ = std::max(1, static_cast<int>((thickness + 32) / 64));
    const std::int64_t top = -position - std::int64_t{underlineThickness_} * 32;
    underlineOffset_ = std::max(1, static_cast<int>(std::floor((static_cast<double>(top) + 32.0) / 64.0)));
}

std::string FontFace::getFamilyName() const { return face_->family_name != nullptr ? face_->family_name : ""; }

// Glyph index 0 is the font's missing-glyph entry.
bool FontFace::hasGlyphFor(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

// FreeType sizes an outline's bitmap as it loads the outline, so a glyph too large is refused
// before rendering takes its size in memory; a strike's is judged at the size it is drawn.
bool FontFace::render(unsigned glyphIndex, int sideMax, GlyphImage& image) const
{
    if (FT_Load_Glyph(face_, glyphIndex, LOAD_FLAGS) != 0) {
        return false;
    }
    FT_GlyphSlot slot = face_->glyph;
    const std::int64_t width = onScreen(slot->bitmap.width);
    const std::int64_t height = onScreen(slot->bitmap.rows);
    if (width > sideMax || height > sideMax) {
        return false;
    }
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) {
        return false;
    }
    if (!copyCoverage(slot->library, slot->bitmap, image)) {
        return false;
    }
    image.left = static_cast<int>(onScreen(slot->bitmap_left));
    image.top = static_cast<int>(onScreen(slot->bitmap_top));
    if (isStrikeScaled() && image.width > 0 && image.height > 0) {
        // A pixel of the strike stays at least one pixel.
        scaleCoverage(image, static_cast<int>(std::max<std::int64_t>(width, 1)),
                      static_cast<int>(std::max<std::int64_t>(height, 1)));
    }
    return true;
}

bool FontFace::renderOutlined(unsigned glyphIndex, int radius, int sideMax, GlyphImage& image) const
{
    FT_GlyphSlot slot = face_->glyph;
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face_, glyphIndex, LOAD_FLAGS) != 0 || slot->format != FT_GLYPH_FORMAT_OUTLINE
        || FT_Get_Glyph(slot, &glyph) != 0) {
        return false;
    }
    FT_Stroker stroker = nullptr;
    bool isRendered = FT_Stroker_New(slot->library, &stroker) == 0;
    if (isRendered) {
        FT_Stroker_Set(stroker, FT_Fixed{radius} * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The border outside the glyph, with the glyph's own area: the outline drawn under it.
        isRendered = FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0
            && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, 1) == 0;
        FT_Stroker_Done(stroker);
    }
    if (isRendered) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        isRendered = static_cast<int>(bitmap->bitmap.width) <= sideMax
            && static_cast<int>(bitmap->bitmap.rows) <= sideMax && copyCoverage(slot->library, bitmap->bitmap, image);
        image.left = bitmap->left;
        image.top = bitmap->top;
    }
    FT_Done_Glyph(glyph);
    return isRendered;
}

}
