/*
 * Keeps sprites' quads written out between draws and tallies the properties that decide whether
 * they can go out as one run. markSet and markMoved only note what changed; update then rewrites
 * those places, or all of them when the drawing conditions differ, and adjusts the tallies. runFor
 * reads the tallies alone, so it must follow the update for the same draw. Throughout, kindCounts_
 * must match kinds_ over the first keptCount_ places.
 */
#include "Impl/Graphics/KeptQuads.h"

#include "Impl/Graphics/PixelRectangle.h"
#include "Impl/Graphics/Texture.h"

#include <algorithm>
#include <limits>

namespace Tamo {

// Marks widen one range that covers them all: marks at 2 and 9 give 2 to 10, and the places
// between stay UNCHANGED, so rewrite passes over them.
void KeptQuads::markSet(int first, int end)
{
    std::fill(changes_.begin() + first, changes_.begin() + end, SET);
    changedFirst_ = std::min(changedFirst_, first);
    changedEnd_ = std::max(changedEnd_, end);
}

void KeptQuads::markMoved(int index)
{
    Change& change = changes_[static_cast<std::size_t>(index)];
    // A place already SET needs its colours and texture coordinates written too, so a later move
    // must not lower it to MOVED.
    change = change == SET ? SET : MOVED;
    changedFirst_ = std::min(changedFirst_, index);
    changedEnd_ = std::max(changedEnd_, index + 1);
}

void KeptQuads::forget()
{
    // An empty range has its first place above its end, which std::fill must not be given.
    if (changedFirst_ < changedEnd_) {
        std::fill(changes_.begin() + changedFirst_, changes_.begin() + changedEnd_, UNCHANGED);
    }
    // The vertices and kinds stay in memory, but with no place kept they count as stale and are
    // written anew.
    keptCount_ = 0;
    kindCounts_ = {};
    changedFirst_ = std::numeric_limits<int>::max();
    changedEnd_ = 0;
}

// Vertices written for other positions or texture coordinates would draw other pixels, so
// these compare floating-point values for equality on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"
bool KeptQuads::isSame(const Written& a, const Written& b)
{
    const DrawingBatch::ScreenArea& s = a.screen;
    const DrawingBatch::ScreenArea& t = b.screen;
    return a.texture == b.texture && a.textureWidth == b.textureWidth && a.textureHeight == b.textureHeight
        && a.offset.x == b.offset.x && a.offset.y == b.offset.y && s.isKnown == t.isKnown && s.left == t.left
        && s.top == t.top && s.right == t.right && s.bottom == t.bottom;
}
#pragma GCC diagnostic pop

void KeptQuads::update(const std::vector<SpriteCorners>& corners, int count, Vector2f offset, const Texture* texture,
                       const DrawingBatch::ScreenArea& screen)
{
    const Written now{texture, texture != nullptr ? texture->getWidth() : 0,
                      texture != nullptr ? texture->getHeight() : 0, offset, screen};
    // A smaller count starts over as well, because the tallies still include the sprites that are
    // gone.
    if (!isWritten_ || !isSame(now, written_) || count < keptCount_) {
        forget();
        written_ = now;
        isWritten_ = true;
    }
    // Every place beyond those kept was set since they were, whatever was marked.
    const int first = std::min(changedFirst_, keptCount_);
    // With 10 kept, 12 wanted and a move at 3, the range is 3 to 12: places 4 to 9 are skipped and
    // 10 and 11 written. With no marks and the same count, the end is 0 and nothing is written.
    const int end = keptCount_ < count ? count : std::min(changedEnd_, count);
    rewrite(corners, first, end, texture);
    // Set only after rewrite, which tells new places from kept ones by the old count.
    keptCount_ = count;
    changedFirst_ = std::numeric_limits<int>::max();
    changedEnd_ = 0;
    if (count > 0) {
        lastColour_ = corners[static_cast<std::size_t>(count - 1)][3].color;
    }
}

// Places beyond those kept are new.
void KeptQuads::rewrite(const std::vector<SpriteCorners>& corners, int first, int end, const Texture* texture)
{
    for (int i = first; i < end; ++i) {
        const auto place = static_cast<std::size_t>(i);
        const Change change = i < keptCount_ ? changes_[place] : SET;
        changes_[place] = UNCHANGED;
        if (change == SET) {
            rewriteWhole(corners[place], place, texture);
        } else if (change == MOVED) {
            rewritePositions(corners[place], place, texture);
        }
    }
}

void KeptQuads::rewriteWhole(const SpriteCorners& corners, std::size_t place, const Texture* texture)
{
    // Only a kept place is in the tallies; a new one's old kind was never counted or was dropped
    // by forget.
    if (place < static_cast<std::size_t>(keptCount_)) {
        count(kinds_[place], -1);
    }
    kinds_[place] = static_cast<std::uint8_t>(shapeKindOf(corners, texture) | colourKindOf(corners, texture));
    count(kinds_[place], 1);
    DrawingBatch::writeQuad(verticesOf(corners), written_.offset, texture, &vertices_[place * 4]);
}

void KeptQuads::rewritePositions(const SpriteCorners& corners, std::size_t place, const Texture* texture)
{
    // The colour bits survive a move and the shape bits are found afresh: kind 9 (TRANSLUCENT and
    // NOT_A_PIXEL_RECTANGLE) becomes 8 once the sprite lands on whole pixels.
    const auto kind = static_cast<std::uint8_t>((kinds_[place] & ~SHAPE_KINDS_) | shapeKindOf(corners, texture));
    if (kind != kinds_[place]) {
        count(kinds_[place], -1);
        kinds_[place] = kind;
        count(kind, 1);
    }
    DrawingBatch::writeQuadPositions(verticesOf(corners), written_.offset, &vertices_[place * 4]);
}

// The tests that DrawingBatch::add makes of a polygon, on the sprite's four corners: the shape's
// on the corners' places, the others on what a move leaves as it was.
std::uint8_t KeptQuads::shapeKindOf(const SpriteCorners& corners, const Texture* texture) const
{
    const bool isRectangle = isPixelRectangle(verticesOf(corners), written_.offset, texture != nullptr);
    // Corners 0 and 3 are opposite, so they span an upright rectangle; any other shape is already
    // kept out of a run by its own bit.
    const bool isCut = !DrawingBatch::isUncut(written_.screen, corners[0].position + written_.offset,
                                              corners[3].position + written_.offset);
    return static_cast<std::uint8_t>((isRectangle ? 0 : NOT_A_PIXEL_RECTANGLE) | (isCut ? CUT : 0));
}

std::uint8_t KeptQuads::colourKindOf(const SpriteCorners& corners, const Texture* texture)
{
    const VertexList quad = verticesOf(corners);
    const DrawingBatch::Colours colours = DrawingBatch::coloursOf(quad);
    const bool mayVanish = colours.areClear || (texture != nullptr && DrawingBatch::isOverClearTexels(quad, *texture));
    return static_cast<std::uint8_t>((colours.areOne ? 0 : MANY_COLOURS) | (colours.areOpaque ? 0 : TRANSLUCENT)
                                     | (mayVanish ? MAY_VANISH : 0) | (colours.areWhite ? 0 : NOT_WHITE));
}

// Adds `step`, 1 or -1, to the tally of each bit set in `kind`: kind 9 changes tallies 0 and 3.
void KeptQuads::count(std::uint8_t kind, int step)
{
    for (std::size_t bit = 0; bit < KINDS_; ++bit) {
        if ((kind & (1u << bit)) != 0) {
            kindCounts_[bit] += step;
        }
    }
}

int KeptQuads::countOf(Kind kind) const
{
    // Turns the flag into its tally's index, CUT (2) into 1 and NOT_WHITE (32) into 5. `kind` must
    // be a single flag, or the search finds no match.
    std::size_t bit = 0;
    while ((1u << bit) != kind) {
        ++bit;
    }
    return kindCounts_[bit];
}

// A sprite's polygon is blended as DrawingBatch::add decides: when its colour or its texture is
// translucent, or the blend is not source alpha's.
DrawingBatch::KeptRun KeptQuads::runFor(const DrawingBatch::GlSetting& setting, const Texture* texture) const
{
    const DrawingBatch::KeptRun none{vertices_.data(), 0, texture, false, false, lastColour_};
    // MAY_VANISH matters only under this setting; otherwise such sprites can stay in the run.
    const bool mayVanish = setting.isBlendOn && setting.isSourceAlphaBlending && setting.isModulating;
    if (keptCount_ == 0 || countOf(NOT_A_PIXEL_RECTANGLE) > 0 || countOf(CUT) > 0 || countOf(MANY_COLOURS) > 0
        || (mayVanish && countOf(MAY_VANISH) > 0)) {
        return none;
    }
    const bool isAlwaysBlended = (texture != nullptr && !texture->isOpaque()) || !setting.isSourceAlphaBlending;
    const int translucent = countOf(TRANSLUCENT);
    // One run has one blending choice. When the texture and setting leave it to the colours, 3
    // translucent sprites among 10 rule a run out, while 0 or 10 allow it.
    if (!isAlwaysBlended && translucent != 0 && translucent != keptCount_) {
        return none;
    }
    // The run points into vertices_ rather than copying them, so a later update changes what it
    // shows.
    return {vertices_.data(),        keptCount_, texture, isAlwaysBlended || translucent > 0,
            countOf(NOT_WHITE) == 0, lastColour_};
}

}
