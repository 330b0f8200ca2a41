#ifndef TAMO_IMPL_TEXT_GLYPHATLAS_H
#define TAMO_IMPL_TEXT_GLYPHATLAS_H

#include "Impl/Graphics/Texture.h"
#include "Impl/Text/FontFace.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Tamo {

// Where a rendered glyph lies: `width` x `height` texels at (u, v) of `page`, the atlas's page
// `pageIndex`, drawn `left` pixels right of the pen and `top` pixels above the baseline. A
// glyph with no pixels (a space) has no page.
struct AtlasGlyph {
    const Texture* page;
    int pageIndex;
    int u, v, width, height;
    int left, top;
};

// Glyphs rendered once into pages of alpha texels, packed on shelves: at most PAGE_COUNT_MAX
// pages of PAGE_SIDE x PAGE_SIDE bytes (8 MiB). When a glyph finds no room, the page used
// least recently is emptied and filled anew; `beforeEmptying` is told first, so that drawing
// still held draws with the page as it is.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIDE = 1024;
    static constexpr int PAGE_COUNT_MAX = 8;

    explicit GlyphAtlas(std::function<void(const Texture&)> beforeEmptying);

    // The glyph's place, rendered first when it has none; with an `outline` width, the place of
    // its outline, beside it. A glyph that the face cannot render, or larger than a page, has
    // no page, as a space has none, and is not tried again until its face is forgotten. It
    // stays valid while the generation stays the same.
    const AtlasGlyph& find(const FontFace& face, unsigned glyphIndex, int outline = 0);
    // A texel of full coverage, inside a block of them so that stretched over any rectangle it
    // stays solid: underlines are drawn with it, batched with the glyphs of their page.
    const AtlasGlyph& findSolid();
    // Changes whenever a glyph's place may have gone: a page emptied, a face forgotten, the
    // texture objects deleted.
    std::uint64_t getGeneration() const { return generation_; }
    // Marks the pages of `pageMask` (bit i for page i) used, as finding their glyphs would.
    void touch(std::uint32_t pageMask);
    // Forgets the glyphs of a face about to be destroyed.
    void forget(const FontFace& face);
    // Deletes every page's texture object, and so every glyph: they are rendered again when
    // drawn, from the faces in memory.
    void deleteGLTextures();
    // After a change of display mode: pages whose texture objects the GL context still knows
    // stay as they are; when one was lost, every page goes and the glyphs are rendered again.
    void forgetLostPages();
    int getPageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Key {
        const FontFace* face;
        unsigned glyphIndex;
        int outline;  // its width in pixels; 0 for the glyph itself
        bool operator==(const Key& other) const
        {
            return face == other.face && glyphIndex == other.glyphIndex && outline == other.outline;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int y, height, usedWidth;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
        std::uint64_t lastUse = 0;
    };
    struct Place {
        int page, u, v;
    };

    const AtlasGlyph& find(const Key& key);
    const AtlasGlyph& add(const Key& key);
    AtlasGlyph& addImage(const Key& key);
    bool placeIn(int page, int width, int height, Place& place);
    Place placeAnywhere(int width, int height);
    void empty(int page);

    std::function<void(const Texture&)> beforeEmptying_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::uint64_t uses_ = 0;
    std::uint64_t generation_ = 1;
    GlyphImage image_;
};

}

#endif
