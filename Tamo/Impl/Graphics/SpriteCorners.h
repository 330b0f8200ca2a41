#ifndef TAMO_IMPL_GRAPHICS_SPRITECORNERS_H
#define TAMO_IMPL_GRAPHICS_SPRITECORNERS_H

#include <Tamo/Polygon.h>
#include <Tamo/Sprite.h>

#include "Impl/Graphics/VertexList.h"

namespace Tamo {

// A sprite's four corners in a polygon's strip order (top-left, top-right, bottom-left,
// bottom-right before any turn), as a Polygon made with setRectangle, setRectangleTexture,
// scale and rotate about the origin would have them: an upright sprite at whole pixels, unscaled,
// is a rectangle on whole pixels like that polygon, and held drawing draws it as a quad.
class SpriteCorners {
public:
    // The sprite's texture is `textureWidth` x `textureHeight` image pixels.
    SpriteCorners(const Sprite& sprite, int textureWidth, int textureHeight);

    VertexList vertices() const { return VertexList(corners_, 4); }

private:
    Polygon::Vertex corners_[4];
};

}

#endif
