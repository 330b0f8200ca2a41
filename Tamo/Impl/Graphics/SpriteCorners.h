#ifndef TAMO_IMPL_GRAPHICS_SPRITECORNERS_H
#define TAMO_IMPL_GRAPHICS_SPRITECORNERS_H

#include <Tamo/Polygon.h>
#include <Tamo/Sprite.h>

#include "Impl/Graphics/VertexList.h"

#include <array>

namespace Tamo {

// A sprite's four corners in a polygon's strip order (top-left, top-right, bottom-left,
// bottom-right before any turn), as a Polygon made with setRectangle, setRectangleTexture,
// scale and rotate about the origin would have them: an upright sprite at whole pixels, unscaled,
// is a rectangle on whole pixels like that polygon, and held drawing draws it as a quad. The
// sprite's texture is `textureSize` image pixels.
using SpriteCorners = std::array<Polygon::Vertex, 4>;
void setSpriteCorners(const Sprite& sprite, Vector2i textureSize, SpriteCorners& corners);
// The positions alone, for a sprite moved since its corners were set.
void setSpriteCornerPositions(const Sprite& sprite, Vector2i textureSize, SpriteCorners& corners);

inline VertexList verticesOf(const SpriteCorners& corners) { return VertexList(corners.data(), 4); }

}

#endif
