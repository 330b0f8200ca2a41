#ifndef TAMO_IMPL_TEXT_GLYPHTARGET_H
#define TAMO_IMPL_TEXT_GLYPHTARGET_H

#include <Tamo/Polygon.h>

namespace Tamo {

class Texture;

// What text draws through: the graphic manager's drawing of a textured quad, held or at once,
// and so the one way from the text room to the batch and GL.
class GlyphTarget {
public:
    // Draws `quad`, in the game's pixels, textured with `texture`; the quad is the caller's
    // scratch and may be changed.
    virtual void drawGlyph(Polygon& quad, const Texture& texture) = 0;
    // A glyph page is about to be drawn over: what is held and samples it goes to GL first.
    virtual void beforePageChange(const Texture& page) = 0;
    // The image of the built-in font's cells; null when it could not be loaded.
    virtual const Texture* getBuiltInCells() const = 0;

protected:
    ~GlyphTarget() = default;
};

}

#endif
