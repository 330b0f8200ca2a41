#ifndef TAMO_IMPL_GRAPHICS_KEPTQUADS_H
#define TAMO_IMPL_GRAPHICS_KEPTQUADS_H

#include "Impl/Graphics/DrawingBatch.h"
#include "Impl/Graphics/SpriteCorners.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Tamo {

// A sprite batch's sprites as held drawing's vertices, kept from one draw to the next, and what
// held drawing would make of each: so that a batch whose sprites are all quads of one kind draws
// as one run without a sprite being looked at again, and a draw rewrites only the places changed
// since the last. The vertices hold the offset, the texture's size and the screen they were
// written for; a draw for others rewrites them all.
class KeptQuads {
public:
    explicit KeptQuads(std::size_t capacity) : vertices_(capacity * 4), kinds_(capacity), changes_(capacity) {}

    // Places `first` up to, not including, `end` were set.
    void markSet(int first, int end);
    // The sprite at `index`, a place kept, was moved: only its corners' positions changed.
    void markMoved(int index);
    // The batch was emptied.
    void forget();
    // Makes the first `count` places those of `corners`, drawn at `offset` with `texture` on
    // `screen`.
    void update(const std::vector<SpriteCorners>& corners, int count, Vector2f offset, const Texture* texture,
                const DrawingBatch::ScreenArea& screen);
    // The places brought up to date as one run of quads under `setting`, or a run of no quads
    // when held drawing must take them one by one.
    DrawingBatch::KeptRun runFor(const DrawingBatch::GlSetting& setting, const Texture* texture) const;

private:
    // What keeps a sprite out of a run of quads, or sets the run's kind: one bit each, the
    // first two of its shape, the others of its colours and texels.
    enum Kind : std::uint8_t {
        NOT_A_PIXEL_RECTANGLE = 1,
        CUT = 2,  // reaches past the screen, or off it
        MANY_COLOURS = 4,
        TRANSLUCENT = 8,
        MAY_VANISH = 16,  // drawn under source-alpha blending, it would change no pixel
        NOT_WHITE = 32,
    };
    static constexpr std::size_t KINDS_ = 6;
    static constexpr std::uint8_t SHAPE_KINDS_ = NOT_A_PIXEL_RECTANGLE | CUT;

    enum Change : std::uint8_t { UNCHANGED, MOVED, SET };

    // What the vertices were written for.
    struct Written {
        const Texture* texture;
        int textureWidth;
        int textureHeight;
        Vector2f offset;
        DrawingBatch::ScreenArea screen;
    };

    static bool isSame(const Written& a, const Written& b);
    void rewrite(const std::vector<SpriteCorners>& corners, int first, int end, const Texture* texture);
    void rewriteWhole(const SpriteCorners& corners, std::size_t place, const Texture* texture);
    void rewritePositions(const SpriteCorners& corners, std::size_t place, const Texture* texture);
    std::uint8_t shapeKindOf(const SpriteCorners& corners, const Texture* texture) const;
    static std::uint8_t colourKindOf(const SpriteCorners& corners, const Texture* texture);
    void count(std::uint8_t kind, int step);
    int countOf(Kind kind) const;

    std::vector<DrawingBatch::Vertex> vertices_;
    std::vector<std::uint8_t> kinds_;
    // Of the places kept, between changedFirst_ and changedEnd_.
    std::vector<Change> changes_;
    // How many of the places kept have each kind's bit.
    std::array<int, KINDS_> kindCounts_{};
    int keptCount_ = 0;
    int changedFirst_ = std::numeric_limits<int>::max();
    int changedEnd_ = 0;
    bool isWritten_ = false;
    Written written_{};
    Color lastColour_;
};

}

#endif
