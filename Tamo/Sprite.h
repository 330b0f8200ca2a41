#ifndef TAMO_SPRITE_H
#define TAMO_SPRITE_H

#include <Tamo/Color.h>
#include <Tamo/Vector2DTemplate.h>

namespace Tamo {

/// One textured rectangle for GraphicMgr::drawSprite, described in place: set the fields that
/// differ from the defaults. Positions and sizes are logical pixels, texture positions image
/// pixels from the image's top-left corner.
struct Sprite {
    /// A texture's identifier, as given to GraphicMgr::loadTexture.
    int texture = 0;
    /// Where the origin is drawn.
    Vector2f position;
    /// The drawn size before scaling; 0 across or down takes the source's.
    Vector2i size;
    /// The part of the texture drawn: its top-left texel and its size, 0 across or down
    /// meaning the whole texture's.
    Vector2i sourcePosition;
    Vector2i sourceSize;
    /// The point, from the sprite's top-left corner in unscaled pixels, that lies at
    /// `position` and that scaling and rotation turn about.
    Vector2f origin;
    /// In radians; positive turns clockwise on the screen.
    float rotation = 0.0f;
    Vector2f scale{1.0f, 1.0f};
    /// Multiplies the texels; its alpha their alpha.
    Color color;
    /// Mirrors the texture across (left for right) or down (top for bottom).
    bool isFlippedAcross = false;
    bool isFlippedDown = false;
};

}

#endif
