/*
 * Works out each sprite's four corners when it is set or moved, so that drawing only hands over
 * finished corners. A batch's count is one past the highest place filled since it was created or
 * last cleared, and only places below it are drawn. Every change of corners is also marked in the
 * batch's KeptQuads, which draw brings up to date before asking it for a run. Where that run is
 * empty, the corners go to the held drawing instead.
 */
#include "Impl/Graphics/SpriteBatches.h"

#include "Impl/Base/Precondition.h"

namespace Tamo {

namespace {

// A place never set draws nothing in any blend: all four corners at one point, of alpha 0.
SpriteCorners emptyCorners()
{
    SpriteCorners corners{};
    for (Polygon::Vertex& corner : corners) {
        corner.color = Color(0x00000000u);
    }
    return corners;
}

}

// A batch stores only the texture's id and asks here at each draw, so a released texture gives
// null rather than a stale pointer.
const Texture* SpriteBatches::textureOf(int textureId) const
{
    const auto i = textures_.find(textureId);
    return i != textures_.end() ? i->second.get() : nullptr;
}

bool SpriteBatches::create(int id, int textureId, int capacity)
{
    bool isValid = TAMO_CHECK(batches_.count(id) == 0, u"batches_.count(id) == 0 && \"指定されたIDは登録済みです。\"",
                              "id is already registered");
    // The check stands before isValid so that it runs even when the first has failed: a taken id
    // with a capacity of 0 gets both reports.
    isValid = TAMO_CHECK(capacity >= 1 && capacity <= CAPACITY_MAX_,
                         u"capacity >= 1 && capacity <= CAPACITY_MAX_ && \"スプライトの数が範囲外です。\"",
                         "capacity is outside 1 to 1048576")
        && isValid;
    if (!isValid) {
        return false;
    }
    const auto size = static_cast<std::size_t>(capacity);
    // The texture's size is taken once, here; every later set and move measures by it.
    batches_.emplace(id, std::make_unique<Batch>(textureId, sizeOfEntry(textureOf(textureId)), size));
    return true;
}

// A game moves a batch's sprites one after another: the batch last found is kept at hand.
SpriteBatches::Batch* SpriteBatches::find(int id)
{
    // The pointer stays good while other batches come and go, since each batch is allocated on its
    // own. The id counts only beside a non-null pointer, as its initial 0 may be a real id.
    if (lastFound_ != nullptr && lastFoundId_ == id) {
        return lastFound_;
    }
    const auto i = batches_.find(id);
    if (!TAMO_CHECK(i != batches_.end(), u"i != batches_.end() && \"指定されたIDは登録されていません。\"",
                    "id is not registered")) {
        return nullptr;
    }
    lastFoundId_ = id;
    lastFound_ = i->second.get();
    return lastFound_;
}

SpriteBatches::Batch* SpriteBatches::findPlace(int id, int index)
{
    Batch* batch = find(id);
    if (batch == nullptr
        || !TAMO_CHECK(index >= 0 && static_cast<std::size_t>(index) < batch->sprites.size(),
                       u"index >= 0 && index < capacity && \"スプライトの番号が範囲外です。\"",
                       "index is outside the batch's capacity")) {
        return nullptr;
    }
    return batch;
}

void SpriteBatches::release(int id)
{
    if (find(id) != nullptr) {
        batches_.erase(id);
        // The find above has just made this batch the last found, so the pointer would be left to
        // erased memory.
        lastFound_ = nullptr;
    }
}

void SpriteBatches::set(int id, int index, const Sprite& sprite)
{
    if (Batch* batch = findPlace(id, index)) {
        batch->sprites[static_cast<std::size_t>(index)] = sprite;
        putCorners(*batch, index);
    }
}

void SpriteBatches::move(int id, int index, Vector2f position)
{
    Batch* batch = findPlace(id, index);
    if (batch == nullptr) {
        return;
    }
    const auto place = static_cast<std::size_t>(index);
    batch->sprites[place].position = position;
    // A place at or past count has no corners in use, so putCorners works out its colour and
    // texels as well. The sprite's description outlives a clear, so such a move brings it back at
    // the new position.
    if (index >= batch->count) {
        putCorners(*batch, index);
        return;
    }
    batch->kept.markMoved(index);
    setSpriteCornerPositions(batch->sprites[place], batch->textureSize, batch->corners[place]);
}

// Places between the last sprite and a new one beyond it stay empty until they are set.
void SpriteBatches::putCorners(Batch& batch, int index)
{
    const auto place = static_cast<std::size_t>(index);
    for (std::size_t empty = static_cast<std::size_t>(batch.count); empty < place; ++empty) {
        batch.corners[empty] = emptyCorners();
    }
    // The filled gap is marked along with the new sprite. With count 2 and index 5, places 2 to 4
    // become empty, markSet gets 2 and 6, and count becomes 6; with count 4 and index 1, it gets 1
    // and 2, and count stays 4.
    batch.kept.markSet(std::min(batch.count, index), index + 1);
    setSpriteCorners(batch.sprites[place], batch.textureSize, batch.corners[place]);
    batch.count = std::max(batch.count, index + 1);
}

// Only the count and the kept state are reset. Old corners may stay in storage, as putCorners
// overwrites every place that count passes again.
void SpriteBatches::clear(int id)
{
    if (Batch* batch = find(id)) {
        batch->count = 0;
        batch->kept.forget();
    }
}

// A texture released since drawing began is drawn as an empty entry: in the sprites' colours.
void SpriteBatches::draw(int id, Vector2f offset, bool isHeld)
{
    Batch* batch = find(id);
    if (batch == nullptr || batch->count == 0) {
        return;
    }
    const Texture* texture = textureOf(batch->textureId);
    const DrawingBatch::GlSetting setting = held_.settingNow();
    batch->kept.update(batch->corners, batch->count, offset, texture, setting.screen);
    const DrawingBatch::KeptRun run = batch->kept.runFor(setting, texture);
    if (run.quadCount > 0) {
        held_.drawKept(run, setting);
        return;
    }
    addOneByOne(*batch, offset, texture);
    if (!isHeld) {
        held_.draw();
    }
}

void SpriteBatches::addOneByOne(const Batch& batch, Vector2f offset, const Texture* texture)
{
    // Corners go over in order of place, and the offset goes beside them, so the stored ones stay
    // as they were set.
    for (std::size_t i = 0; i < static_cast<std::size_t>(batch.count); ++i) {
        held_.add(verticesOf(batch.corners[i]), offset, texture);
    }
}

}
