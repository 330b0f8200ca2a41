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

}

void setSpriteCorners(const Sprite& sprite, Vector2i textureSize, SpriteCorners& corners)
{
    const int sourceWidth = orWhole(sprite.sourceSize.x, textureSize.x);
    const int sourceHeight = orWhole(sprite.sourceSize.y, textureSize.y);
    const auto width = static_cast<float>(orWhole(sprite.size.x, sourceWidth));
    const auto height = static_cast<float>(orWhole(sprite.size.y, sourceHeight));
    // A flip swaps the texture's edges, as a negative size does for setRectangleTexture.
    const int left = sprite.sourcePosition.x + (sprite.isFlippedAcross ? sourceWidth : 0);
    const int top = sprite.sourcePosition.y + (sprite.isFlippedDown ? sourceHeight : 0);
    const int across = sprite.isFlippedAcross ? -sourceWidth : sourceWidth;
    const int down = sprite.isFlippedDown ? -sourceHeight : sourceHeight;
    const float cosine = isTurned(sprite.rotation) ? std::cos(sprite.rotation) : 1.0f;
    const float sine = isTurned(sprite.rotation) ? std::sin(sprite.rotation) : 0.0f;
    const float offsets[4][2] = {{0.0f, 0.0f}, {width, 0.0f}, {0.0f, height}, {width, height}};
    const int texels[4][2] = {{left, top}, {left + across, top}, {left, top + down}, {left + across, top + down}};
    for (int i = 0; i < 4; ++i) {
        const Vector2f d((offsets[i][0] - sprite.origin.x) * sprite.scale.x,
                         (offsets[i][1] - sprite.origin.y) * sprite.scale.y);
        corners[static_cast<std::size_t>(i)].position =
            sprite.position + Vector2f(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
        corners[static_cast<std::size_t>(i)].color = sprite.color;
        corners[static_cast<std::size_t>(i)].texturePosition[0] = texels[i][0];
        corners[static_cast<std::size_t>(i)].texturePosition[1] = texels[i][1];
    }
}

}
