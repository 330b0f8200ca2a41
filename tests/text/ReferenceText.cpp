/*
 * Turns UTF-8 text into pixels along one path: shape gives glyph indices and positions, a drawing
 * method walks them with a pen in 26.6 pixels, and drawBitmap puts a bitmap on the screen as a
 * quad. The pen is returned unrounded, so a caller can carry it into the next run. Drawing needs a
 * current GL context with y growing downwards. Loading a glyph overwrites the face's slot, so even
 * the const drawing methods share that state.
 */
#include "ReferenceText.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace text {

namespace {

// Nearest pixel, halves upwards: 32 gives 1, -32 gives 0. The floor keeps the rule below zero,
// where integer division would cut towards zero: -80 gives -1, not 0.
int roundToPixel(long value) { return static_cast<int>(std::floor((static_cast<double>(value) + 32.0) / 64.0)); }

}

ReferenceFont::ReferenceFont(const std::string& file, int pixelHeight)
{
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0
        || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        throw std::runtime_error("the reference cannot load " + file);
    }
    // HarfBuzz takes its scale from the face's size at this point, so the size has to be set
    // first. The load flags match those of the drawing, or advances and bitmaps would differ in
    // hinting.
    font_ = hb_ft_font_create_referenced(face_);
    hb_ft_font_set_load_flags(font_, FT_LOAD_TARGET_LIGHT);
}

ReferenceFont::~ReferenceFont()
{
    // The HarfBuzz font holds its own reference to the face, so both have to let go; the library
    // goes last, as the face belongs to it.
    hb_font_destroy(font_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

int ReferenceFont::ascender() const { return static_cast<int>(face_->size->metrics.ascender / 64); }

int ReferenceFont::lineHeight() const { return static_cast<int>(face_->size->metrics.height / 64); }

// The caller destroys the buffer. Clusters are byte offsets into `utf8`, which colours and carets
// rely on. The guess fills in script and language and leaves the direction already set.
hb_buffer_t* ReferenceFont::shape(const std::string& utf8) const
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_, buffer, nullptr, 0);
    return buffer;
}

long ReferenceFont::advance(const std::string& utf8) const
{
    hb_buffer_t* buffer = shape(utf8);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    long pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        pen += positions[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    return pen;
}

long ReferenceFont::penBefore(const std::string& utf8, std::size_t byte) const
{
    hb_buffer_t* buffer = shape(utf8);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    long pen = 0;
    // Clusters rise along a left-to-right run, so the walk can stop at the first one from `byte`
    // on. A byte inside a ligature gets the pen after the whole ligature, whose cluster starts
    // earlier.
    for (unsigned i = 0; i < count && infos[i].cluster < byte; ++i) {
        pen += positions[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    return pen;
}

void ReferenceFont::drawUnderline(int left, int baseline, int width, Tamo::Color color) const
{
    const long thickness = FT_MulFix(face_->underline_thickness, face_->size->metrics.y_scale);
    const long position = FT_MulFix(face_->underline_position, face_->size->metrics.y_scale);
    const int pixels = std::max(1, static_cast<int>((thickness + 32) / 64));
    // The font measures upwards and the screen downwards, hence the minus; half the bar, 32 units
    // a pixel, leads from its centre to its top. Thickness 70 and position -150 give one pixel,
    // and 150 - 32 = 118 rounds to a top 2 below the baseline.
    const int top = baseline + std::max(1, roundToPixel(-position - pixels * 32L));
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
    glRecti(left, top, left + width, top + pixels);
}

long ReferenceFont::drawRun(const std::string& utf8, int left, int baseline, long pen, Tamo::Color color) const
{
    return drawRun(utf8, left, baseline, pen, [color](std::size_t) { return color; });
}

long ReferenceFont::drawRun(const std::string& utf8, int left, int baseline, long pen,
                            const std::function<Tamo::Color(std::size_t)>& colorOf) const
{
    hb_buffer_t* buffer = shape(utf8);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // Pen and offset are added before rounding: advances of 666 (10.4 pixels) put glyphs at 0,
        // 10 and 21, where rounded advances would give 20. HarfBuzz's y offset points up, so it is
        // subtracted.
        drawGlyph(infos[i].codepoint, left + roundToPixel(pen + positions[i].x_offset),
                  baseline - roundToPixel(positions[i].y_offset), colorOf(infos[i].cluster));
        pen += positions[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    return pen;
}

long ReferenceFont::drawOutlinedRun(const std::string& utf8, int left, int baseline, int radius,
                                    Tamo::Color color) const
{
    hb_buffer_t* buffer = shape(utf8);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    long pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        FT_Glyph glyph = nullptr;
        FT_Stroker stroker = nullptr;
        if (FT_Load_Glyph(face_, infos[i].codepoint, FT_LOAD_TARGET_LIGHT) != 0
            || FT_Get_Glyph(face_->glyph, &glyph) != 0 || FT_Stroker_New(library_, &stroker) != 0) {
            throw std::runtime_error("the reference cannot stroke a glyph");
        }
        FT_Stroker_Set(stroker, radius * 64L, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The first 0 picks the outer border. Both calls replace `glyph` and free the old one,
        // hence the cast after them and the single FT_Done_Glyph.
        if (FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) != 0
            || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_LIGHT, nullptr, 1) != 0) {
            throw std::runtime_error("the reference cannot render an outline");
        }
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        drawBitmap(bitmap->bitmap, left + roundToPixel(pen + positions[i].x_offset) + bitmap->left,
                   baseline - roundToPixel(positions[i].y_offset) - bitmap->top, color);
        FT_Stroker_Done(stroker);
        FT_Done_Glyph(glyph);
        pen += positions[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    return pen;
}

void ReferenceFont::drawGlyph(unsigned glyph, int x, int baseline, Tamo::Color color) const
{
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT) != 0
        || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        throw std::runtime_error("the reference cannot render a glyph");
    }
    drawBitmap(face_->glyph->bitmap, x + face_->glyph->bitmap_left, baseline - face_->glyph->bitmap_top, color);
}

void ReferenceFont::drawBitmap(const FT_Bitmap& bitmap, int left, int top, Tamo::Color color) const
{
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A space has no pixels to upload.
    if (width == 0 || height == 0) {
        return;
    }
    std::vector<unsigned char> alpha;
    for (int row = 0; row < height; ++row) {
        // Copied row by row, as `pitch` may exceed the width.
        const unsigned char* from = bitmap.buffer + row * bitmap.pitch;
        alpha.insert(alpha.end(), from, from + width);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter needs mipmaps, and the texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The rows are packed: at the default alignment of 4, a width of 5 would be read as 8 bytes a
    // row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4ub(color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha());
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(static_cast<float>(left), static_cast<float>(top));
    glTexCoord2f(1, 0);
    glVertex2f(static_cast<float>(left + width), static_cast<float>(top));
    glTexCoord2f(1, 1);
    glVertex2f(static_cast<float>(left + width), static_cast<float>(top + height));
    glTexCoord2f(0, 1);
    glVertex2f(static_cast<float>(left), static_cast<float>(top + height));
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

}
