// The glyph atlas by its contract, against the recording fakes of GL: the Gothic font's glyphs
// at 512 pixels to the em soon fill its eight pages; when a glyph finds no room, the page used
// least recently (by finding its glyphs or by marking it used) is emptied, told first, and
// filled anew from its top as a new page is; the places of the other pages' glyphs stay.
#include "LaidOutText.h"

#include "fakes/FakeLog.h"

#include "Impl/Text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Tamo::AtlasGlyph;
using Tamo::GlyphAtlas;

constexpr int GOTHIC = 1;
constexpr int SANS = 2;
constexpr int PAGES = GlyphAtlas::PAGE_COUNT_MAX;
// More glyphs than any number of pages of them that a test fills.
constexpr unsigned GLYPHS_TRIED_MAX = 400;

std::string placeOf(const AtlasGlyph& glyph)
{
    return "page " + std::to_string(glyph.pageIndex) + " at (" + std::to_string(glyph.u) + ", "
        + std::to_string(glyph.v) + ")";
}

class GlyphAtlasTest : public text::LoadedFonts {
protected:
    void SetUp() override
    {
        fake::resetAll();
        load(GOTHIC, text::japaneseFont(), 512);
        load(SANS, text::latinFont(), 64);
    }

    const Tamo::FontFace& face(int id) { return *font(id).getFace(); }

    // The glyph of the Gothic font not found before that has pixels, placed; null when the
    // font has no more.
    const AtlasGlyph* addGlyph()
    {
        while (nextGlyph_ < GLYPHS_TRIED_MAX) {
            const unsigned index = nextGlyph_++;
            const AtlasGlyph* glyph = &atlas_.find(face(GOTHIC), index);
            if (glyph != nullptr && glyph->page != nullptr) {
                lastAdded_ = index;
                return glyph;
            }
        }
        ADD_FAILURE() << "the font has no more glyphs";
        return nullptr;
    }

    // Every page in use, with a glyph of each and its texture.
    void fillEveryPage()
    {
        while (atlas_.getPageCount() < PAGES) {
            const AtlasGlyph* glyph = addGlyph();
            ASSERT_NE(glyph, nullptr);
            const auto page = static_cast<std::size_t>(glyph->pageIndex);
            if (page >= glyphOn_.size()) {
                glyphOn_.push_back(lastAdded_);
                textureOf_.push_back(glyph->page);
            }
        }
        ASSERT_TRUE(emptied_.empty());
    }

    std::vector<const Tamo::Texture*> emptied_;
    GlyphAtlas atlas_{[this](const Tamo::Texture& page) { emptied_.push_back(&page); }};
    unsigned nextGlyph_ = 1;
    unsigned lastAdded_ = 0;
    std::vector<unsigned> glyphOn_;
    std::vector<const Tamo::Texture*> textureOf_;
};

struct EvictionCase {
    const char* name;
    int leastUsed;
    bool isUsedByFinding;  // its glyphs found, or the page marked used
};

void PrintTo(const EvictionCase& c, std::ostream* out) { *out << c.name; }

const EvictionCase EVICTION_CASES[] = {
    {"TheFirstPageMarkedUsed", 0, false},        {"AMiddlePageMarkedUsed", 3, false},
    {"TheLastPageMarkedUsed", PAGES - 1, false}, {"TheFirstPageByItsGlyphs", 0, true},
    {"AMiddlePageByItsGlyphs", 4, true},         {"TheLastPageByItsGlyphs", PAGES - 1, true},
};

class GlyphAtlasEviction : public GlyphAtlasTest, public testing::WithParamInterface<EvictionCase> {
protected:
    void use(int page)
    {
        if (GetParam().isUsedByFinding) {
            atlas_.find(face(GOTHIC), glyphOn_[static_cast<std::size_t>(page)]);
        } else {
            atlas_.touch(1u << page);
        }
    }

    // The least used page first, the others after it, before each new glyph.
    const AtlasGlyph* addUntilAPageIsEmptied()
    {
        for (unsigned tries = 0; tries < GLYPHS_TRIED_MAX && emptied_.empty(); ++tries) {
            use(GetParam().leastUsed);
            for (int page = 0; page < PAGES; ++page) {
                if (page != GetParam().leastUsed) {
                    use(page);
                }
            }
            const AtlasGlyph* glyph = addGlyph();
            if (glyph == nullptr || !emptied_.empty()) {
                return glyph;
            }
        }
        return nullptr;
    }
};

TEST_P(GlyphAtlasEviction, EmptiesThePageUsedLeastRecentlyAndFillsItFromTheTop)
{
    fillEveryPage();
    const auto least = static_cast<std::size_t>(GetParam().leastUsed);
    std::vector<std::string> kept;
    for (std::size_t page = 0; page < glyphOn_.size(); ++page) {
        kept.push_back(page == least ? "" : placeOf(atlas_.find(face(GOTHIC), glyphOn_[page])));
    }
    const std::uint64_t generation = atlas_.getGeneration();
    const AtlasGlyph* glyph = addUntilAPageIsEmptied();
    ASSERT_NE(glyph, nullptr);
    ASSERT_EQ(emptied_.size(), 1u);
    EXPECT_EQ(emptied_[0], textureOf_[least]) << "emptied instead of page " << least;
    EXPECT_EQ(placeOf(*glyph), "page " + std::to_string(least) + " at (0, 0)");
    EXPECT_EQ(glyph->page, textureOf_[least]);
    EXPECT_NE(atlas_.getGeneration(), generation);
    EXPECT_EQ(atlas_.getPageCount(), PAGES);
    for (std::size_t page = 0; page < glyphOn_.size(); ++page) {
        if (page != least) {
            EXPECT_EQ(placeOf(atlas_.find(face(GOTHIC), glyphOn_[page])), kept[page]) << "the glyph of page " << page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Text, GlyphAtlasEviction, testing::ValuesIn(EVICTION_CASES),
                         [](const testing::TestParamInfo<EvictionCase>& info) { return std::string(info.param.name); });

TEST_F(GlyphAtlasTest, AGlyphFoundAgainKeepsItsPlaceAndTheGeneration)
{
    const AtlasGlyph* glyph = addGlyph();
    ASSERT_NE(glyph, nullptr);
    const unsigned index = lastAdded_;
    const std::string place = placeOf(*glyph);
    const std::uint64_t generation = atlas_.getGeneration();
    addGlyph();
    atlas_.touch(1u);
    EXPECT_EQ(&atlas_.find(face(GOTHIC), index), glyph);
    EXPECT_EQ(placeOf(*glyph), place);
    EXPECT_EQ(atlas_.getGeneration(), generation);
}

// A space is found, and takes no page.
TEST_F(GlyphAtlasTest, AGlyphWithoutPixelsHasNoPage)
{
    Tamo::TextLayout layout;
    shaper_.layOut(font(SANS), " ", 0, layout);
    ASSERT_EQ(layout.glyphs.size(), 1u);
    const AtlasGlyph* space = &atlas_.find(face(SANS), layout.glyphs[0].glyph);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->page, nullptr);
    EXPECT_EQ(atlas_.getPageCount(), 0);
}

// The forgotten face's glyph is rendered again, to a new place; the other face's stays.
TEST_F(GlyphAtlasTest, AForgottenFacesGlyphsGoAndTheOthersStay)
{
    const AtlasGlyph* forgotten = addGlyph();
    ASSERT_NE(forgotten, nullptr);
    const std::string forgottenPlace = placeOf(*forgotten);
    const AtlasGlyph* other = &atlas_.find(face(SANS), 36);
    ASSERT_TRUE(other != nullptr && other->page != nullptr);
    const std::string otherPlace = placeOf(*other);
    const std::uint64_t generation = atlas_.getGeneration();
    atlas_.forget(face(GOTHIC));
    EXPECT_NE(atlas_.getGeneration(), generation);
    EXPECT_EQ(placeOf(atlas_.find(face(SANS), 36)), otherPlace);
    EXPECT_NE(placeOf(atlas_.find(face(GOTHIC), lastAdded_)), forgottenPlace);
}

TEST_F(GlyphAtlasTest, DeletingTheTexturesLeavesNoPageAndChangesTheGeneration)
{
    addGlyph();
    const std::uint64_t generation = atlas_.getGeneration();
    atlas_.deleteGLTextures();
    EXPECT_EQ(atlas_.getPageCount(), 0);
    EXPECT_NE(atlas_.getGeneration(), generation);
    const AtlasGlyph* glyph = &atlas_.find(face(GOTHIC), lastAdded_);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(placeOf(*glyph), "page 0 at (0, 0)");
}

}
