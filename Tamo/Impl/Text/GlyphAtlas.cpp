#include "Impl/Text/GlyphAtlas.h"

#include <utility>

namespace Tamo {

namespace {

// A glyph goes on a shelf at most this much taller than itself, so that small glyphs do not
// waste the height of a large one's shelf.
bool isShelfFor(int shelfHeight, int height) { return shelfHeight >= height && shelfHeight <= height + height / 4 + 2; }

// The solid texel's block: its centre texel is sampled, with solid neighbours on every side.
constexpr int SOLID_SIDE = 3;

}

// The multiplier keeps its low half where std::size_t has 32 bits, as in WebAssembly.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    constexpr auto MULTIPLIER = static_cast<std::size_t>(0x9E3779B97F4A7C15ull);
    return std::hash<const void*>()(key.face)
        ^ ((std::hash<unsigned>()(key.glyphIndex) + static_cast<std::size_t>(key.outline) * 0x10000u) * MULTIPLIER);
}

GlyphAtlas::GlyphAtlas(std::function<void(const Texture&)> beforeEmptying) : beforeEmptying_(std::move(beforeEmptying))
{
}

const AtlasGlyph& GlyphAtlas::find(const FontFace& face, unsigned glyphIndex, int outline)
{
    ++uses_;
    return find(Key{&face, glyphIndex, outline});
}

const AtlasGlyph& GlyphAtlas::findSolid()
{
    ++uses_;
    return find(Key{nullptr, 0, 0});
}

const AtlasGlyph& GlyphAtlas::find(const Key& key)
{
    const auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        return add(key);
    }
    if (found->second.page != nullptr) {
        pages_[static_cast<std::size_t>(found->second.pageIndex)]->lastUse = uses_;
    }
    return found->second;
}

// The solid block is the key of no face.
const AtlasGlyph& GlyphAtlas::add(const Key& key)
{
    if (key.face == nullptr) {
        image_.width = image_.height = SOLID_SIDE;
        image_.left = image_.top = 0;
        image_.coverage.assign(std::size_t{SOLID_SIDE} * SOLID_SIDE, 0xFF);
        AtlasGlyph& solid = addImage(key);
        solid.u += 1;
        solid.v += 1;
        solid.width = solid.height = 1;
        return solid;
    }
    const bool isRendered = key.outline > 0 ? key.face->renderOutlined(key.glyphIndex, key.outline, PAGE_SIDE, image_)
                                            : key.face->render(key.glyphIndex, PAGE_SIDE, image_);
    if (!isRendered) {
        return glyphs_.emplace(key, AtlasGlyph{nullptr, -1, 0, 0, 0, 0, 0, 0}).first->second;
    }
    return addImage(key);
}

AtlasGlyph& GlyphAtlas::addImage(const Key& key)
{
    AtlasGlyph glyph{nullptr, -1, 0, 0, image_.width, image_.height, image_.left, image_.top};
    if (image_.width > 0 && image_.height > 0) {
        const Place place = placeAnywhere(image_.width, image_.height);
        Page& page = *pages_[static_cast<std::size_t>(place.page)];
        page.texture.writeAlpha(place.u, place.v, image_.width, image_.height, image_.coverage.data());
        page.lastUse = uses_;
        glyph.page = &page.texture;
        glyph.pageIndex = place.page;
        glyph.u = place.u;
        glyph.v = place.v;
    }
    return glyphs_.emplace(key, glyph).first->second;
}

// The pages in use first, a new page next, the page used least recently last.
GlyphAtlas::Place GlyphAtlas::placeAnywhere(int width, int height)
{
    Place place{};
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (placeIn(i, width, height, place)) {
            return place;
        }
    }
    if (static_cast<int>(pages_.size()) < PAGE_COUNT_MAX) {
        pages_.push_back(std::make_unique<Page>());
        pages_.back()->texture.createAlphaPage(PAGE_SIDE, PAGE_SIDE);
    } else {
        int oldest = 0;
        for (int i = 1; i < static_cast<int>(pages_.size()); ++i) {
            if (pages_[static_cast<std::size_t>(i)]->lastUse < pages_[static_cast<std::size_t>(oldest)]->lastUse) {
                oldest = i;
            }
        }
        empty(oldest);
        placeIn(oldest, width, height, place);
        return place;
    }
    placeIn(static_cast<int>(pages_.size()) - 1, width, height, place);
    return place;
}

bool GlyphAtlas::placeIn(int pageIndex, int width, int height, Place& place)
{
    Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
    for (Shelf& shelf : page.shelves) {
        if (isShelfFor(shelf.height, height) && shelf.usedWidth + width <= PAGE_SIDE) {
            place = {pageIndex, shelf.usedWidth, shelf.y};
            shelf.usedWidth += width;
            return true;
        }
    }
    if (page.usedHeight + height > PAGE_SIDE) {
        return false;
    }
    page.shelves.push_back({page.usedHeight, height, width});
    place = {pageIndex, 0, page.usedHeight};
    page.usedHeight += height;
    return true;
}

// Its texels stay as they are: a glyph placed later writes every texel that it is drawn with.
void GlyphAtlas::empty(int pageIndex)
{
    Page& page = *pages_[static_cast<std::size_t>(pageIndex)];
    beforeEmptying_(page.texture);
    for (auto i = glyphs_.begin(); i != glyphs_.end();) {
        i = i->second.page == &page.texture ? glyphs_.erase(i) : std::next(i);
    }
    page.shelves.clear();
    page.usedHeight = 0;
    ++generation_;
}

void GlyphAtlas::touch(std::uint32_t pageMask)
{
    ++uses_;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if ((pageMask >> i & 1u) != 0) {
            pages_[i]->lastUse = uses_;
        }
    }
}

void GlyphAtlas::forget(const FontFace& face)
{
    for (auto i = glyphs_.begin(); i != glyphs_.end();) {
        i = i->first.face == &face ? glyphs_.erase(i) : std::next(i);
    }
    ++generation_;
}

// A lost page's name is forgotten before any page is deleted, as a recreated context may
// hand that name to another texture.
void GlyphAtlas::forgetLostPages()
{
    bool isAnyLost = false;
    for (const auto& page : pages_) {
        page->texture.forgetLostGLTexture();
        isAnyLost = isAnyLost || page->texture.getGLName() == 0;
    }
    if (isAnyLost) {
        deleteGLTextures();
    }
}

void GlyphAtlas::deleteGLTextures()
{
    glyphs_.clear();
    pages_.clear();
    ++generation_;
}

}
