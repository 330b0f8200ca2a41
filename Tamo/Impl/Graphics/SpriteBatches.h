#ifndef TAMO_IMPL_GRAPHICS_SPRITEBATCHES_H
#define TAMO_IMPL_GRAPHICS_SPRITEBATCHES_H

#include <Tamo/Sprite.h>

#include "Impl/Base/Registry.h"
#include "Impl/Graphics/DrawingBatch.h"
#include "Impl/Graphics/KeptQuads.h"
#include "Impl/Graphics/SpriteCorners.h"
#include "Impl/Graphics/Texture.h"

#include <map>
#include <memory>
#include <vector>

namespace Tamo {

// The game's sprite batches by its own identifiers. A batch keeps each sprite's description and
// the corners worked out from it when it was set, and the vertices held drawing draws them
// from: a batch of quads of one kind is drawn from those in one call, rewriting only the
// sprites set since, and any other batch hands the held drawing its corners one by one. Either
// way they are drawn with the pixels that drawSprite gives. Its storage is made whole when the
// batch is: setting, moving and drawing sprites allocate nothing.
class SpriteBatches {
public:
    static constexpr int CAPACITY_MAX_ = 1 << 20;

    // `textures` and `held` must outlive the batches.
    SpriteBatches(const Registry<Texture>& textures, DrawingBatch& held) : textures_(textures), held_(held) {}

    bool create(int id, int textureId, int capacity);
    void release(int id);
    void set(int id, int index, const Sprite& sprite);
    void move(int id, int index, Vector2f position);
    void clear(int id);
    // Adds the batch's sprites to the held drawing, and draws them at once unless `isHeld`.
    void draw(int id, Vector2f offset, bool isHeld);

private:
    struct Batch {
        Batch(int texture, Vector2i size, std::size_t capacity)
            : textureId(texture), textureSize(size), sprites(capacity), corners(capacity), kept(capacity)
        {
        }

        int textureId;
        Vector2i textureSize;
        std::vector<Sprite> sprites;
        std::vector<SpriteCorners> corners;
        KeptQuads kept;
        int count = 0;
    };

    // The batch under `id`, or null with a precondition report.
    Batch* find(int id);
    // The batch when `index` is one of its places, or null with a precondition report.
    Batch* findPlace(int id, int index);
    const Texture* textureOf(int textureId) const;
    static void putCorners(Batch& batch, int index);
    void addOneByOne(const Batch& batch, Vector2f offset, const Texture* texture);

    const Registry<Texture>& textures_;
    DrawingBatch& held_;
    std::map<int, std::unique_ptr<Batch>> batches_;
    int lastFoundId_ = 0;
    Batch* lastFound_ = nullptr;
};

}

#endif
