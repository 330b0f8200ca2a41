#ifndef TAMO_IMPL_TEXT_FONT_H
#define TAMO_IMPL_TEXT_FONT_H

#include "Impl/Text/FontFace.h"

#include <Tamo/Polygon.h>

#include <memory>
#include <utility>

namespace Tamo {

// A font the game draws with: a face loaded for it, or, without one, the built-in font of 8 x
// 16 pixel cells, which covers the printable ASCII characters.
class Font {
public:
    static constexpr int BUILT_IN_CELL_WIDTH = 8;
    static constexpr int BUILT_IN_LINE_HEIGHT = 16;
    // The cells' letters stand on their thirteenth row.
    static constexpr int BUILT_IN_ASCENDER = 12;
    // What the built-in font's characters lack is drawn from fallback faces of this em size.
    static constexpr int BUILT_IN_PIXEL_HEIGHT = 16;
    // The image of the built-in font holds codes 0 to 127, in rows of this many cells.
    static constexpr int BUILT_IN_CELLS_PER_ROW = 16;

    // Sets `quad` to the built-in font's cell of `code` with its top-left corner at (x, top).
    // A code below 0 picks a cell outside the image, which draws nothing: truncating division
    // keeps it apart from the codes in it.
    static void setBuiltInCell(Polygon& quad, int code, float x, float top)
    {
        quad.setRectangle(x, top, BUILT_IN_CELL_WIDTH, BUILT_IN_LINE_HEIGHT);
        quad.setRectangleTexture((code % BUILT_IN_CELLS_PER_ROW) * BUILT_IN_CELL_WIDTH,
                                 (code / BUILT_IN_CELLS_PER_ROW) * BUILT_IN_LINE_HEIGHT, BUILT_IN_CELL_WIDTH,
                                 BUILT_IN_LINE_HEIGHT);
    }

    Font() = default;
    explicit Font(std::unique_ptr<FontFace> face) : face_(std::move(face)) {}

    static bool isInBuiltInFont(char32_t codePoint) { return codePoint >= 0x20 && codePoint <= 0x7E; }

    // Null for the built-in font.
    const FontFace* getFace() const { return face_.get(); }
    int getAscender() const { return face_ != nullptr ? face_->getAscender() : BUILT_IN_ASCENDER; }
    int getLineHeight() const { return face_ != nullptr ? face_->getLineHeight() : BUILT_IN_LINE_HEIGHT; }
    int getPixelHeight() const { return face_ != nullptr ? face_->getPixelHeight() : BUILT_IN_PIXEL_HEIGHT; }
    // The built-in font's underline lies on the second row of its cells' descent.
    int getUnderlineOffset() const { return face_ != nullptr ? face_->getUnderlineOffset() : 2; }
    int getUnderlineThickness() const { return face_ != nullptr ? face_->getUnderlineThickness() : 1; }

private:
    std::unique_ptr<FontFace> face_;
};

}

#endif
