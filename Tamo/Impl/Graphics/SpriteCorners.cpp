/*
 * Works out where a sprite's corners lie and which texels they show. setSpriteCorners takes the
 * positions from setSpriteCornerPositions, then fills in colour and texels. Both measure the
 * sprite through extentOf, so they must be given the same textureSize for positions and texels to
 * agree.
 */
#include "Impl/Graphics/SpriteCorners.h"

#include <cmath>

namespace Tamo {

namespace {

int orWhole(int size, int whole) { return size != 0 ? size : whole; }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"
// Exactly no turn, the common case, which spares the trigonometry: a turn of 0 would leave
// every position as it is.
bool isTurned(float rotation) { return rotation != 0.0f; }
#pragma GCC diagnostic pop

// The source rectangle's size in texels and the drawn size before scaling.
struct Extent {
    int sourceWidth;
    int sourceHeight;
    float width;
    float height;
};

// A zero falls back separately on each axis, the source to the texture and the drawn size to the
// source. For a 64 by 32 texture, sourceSize (16, 0) and size (0, 48) give a 16 by 32 source drawn
// 16 by 48.
Extent extentOf(const Sprite& sprite, Vector2i textureSize)
{
    const int sourceWidth = orWhole(sprite.sourceSize.x, textureSize.x);
    const int sourceHeight = orWhole(sprite.sourceSize.y, textureSize.y);
    return {sourceWidth, sourceHeight, static_cast<float>(orWhole(sprite.size.x, sourceWidth)),
            static_cast<float>(orWhole(sprite.size.y, sourceHeight))};
}

}

void setSpriteCornerPositions(const Sprite& sprite, Vector2i textureSize, SpriteCorners& corners)
{
    const Extent extent = extentOf(sprite, textureSize);
    const float cosine = isTurned(sprite.rotation) ? std::cos(sprite.rotation) : 1.0f;
    const float sine = isTurned(sprite.rotation) ? std::sin(sprite.rotation) : 0.0f;
    const float offsets[4][2] = {
        {0.0f, 0.0f}, {extent.width, 0.0f}, {0.0f, extent.height}, {extent.width, extent.height}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The origin is taken off before scaling and turning, so that point of the sprite lands on
        // its position whatever the scale and turn. With size 10 by 20, origin (5, 10), scale 2
        // and position (100, 100), the top-left corner goes to (90, 80).
        const Vector2f d((offsets[i][0] - sprite.origin.x) * sprite.scale.x,
                         (offsets[i][1] - sprite.origin.y) * sprite.scale.y);
        corners[i].position = sprite.position + Vector2f(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
    }
}

void setSpriteCorners(const Sprite& sprite, Vector2i textureSize, SpriteCorners& corners)
{
    setSpriteCornerPositions(sprite, textureSize, corners);
    const Extent extent = extentOf(sprite, textureSize);
    // A flip swaps the texture's edges, as a negative size does for setRectangleTexture.
    const int left = sprite.sourcePosition.x + (sprite.isFlippedAcross ? extent.sourceWidth : 0);
    const int top = sprite.sourcePosition.y + (sprite.isFlippedDown ? extent.sourceHeight : 0);
    const int across = sprite.isFlippedAcross ? -extent.sourceWidth : extent.sourceWidth;
    const int down = sprite.isFlippedDown ? -extent.sourceHeight : extent.sourceHeight;
    // Only the texels are swapped, never the positions. A source at x 8, 16 wide and flipped
    // across, has left 24 and across -16, so the left corners take 24 and the right ones 8.
    const int texels[4][2] = {{left, top}, {left + across, top}, {left, top + down}, {left + across, top + down}};
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i].color = sprite.color;
        corners[i].texturePosition[0] = texels[i][0];
        corners[i].texturePosition[1] = texels[i][1];
    }
}

}
