// The layouts kept for texts drawn again: a text is found by all of its key (font, wrapping
// width and every byte), the entry used least recently gives way to a new text, and what is
// found is what laying the text out afresh gives. A kept layout is seen as kept by a mark the
// test leaves in it, as the drawing leaves the places of its glyphs: laying out anew clears it.
#include "LaidOutText.h"

#include "Impl/Text/LayoutCache.h"
#include "rig/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

using Tamo::LayoutCache;

constexpr std::size_t ENTRIES = LayoutCache::ENTRY_COUNT_MAX;
constexpr int SANS_16 = 1;
constexpr int SANS_32 = 2;

struct Key {
    int fontId;
    int wrapWidth;
    std::string text;
};

std::string nameOf(const Key& key)
{
    return "font " + std::to_string(key.fontId) + ", wrapped at " + std::to_string(key.wrapWidth) + ", "
        + rig::quoted(key.text);
}

const char* const KEPT = "kept";
const char* const ANEW = "laid out anew";

struct Found {
    std::string state;  // KEPT, ANEW, or whose layout came instead
    std::string layout;
};

class LayoutCacheTest : public text::LoadedFonts {
protected:
    void SetUp() override
    {
        load(SANS_16, text::latinFont(), 16);
        load(SANS_32, text::latinFont(), 32);
    }

    // The layout found for `key`, marked afterwards as this find's.
    Found find(const Key& key)
    {
        Tamo::TextLayout& layout = cache_.find(key.fontId, font(key.fontId), key.text.c_str(), key.wrapWidth);
        const Found found{stateOf(key, layout.atlasGeneration), text::describe(layout)};
        layout.atlasGeneration = ++lastMark_;
        marks_[nameOf(key)] = lastMark_;
        marked_[lastMark_] = nameOf(key);
        return found;
    }

    Found fresh(const Key& key, const char* state) { return {state, freshLayout(key.fontId, key.text, key.wrapWidth)}; }

    std::string stateOf(const Key& key, std::uint64_t mark) const
    {
        if (mark == 0) {
            return ANEW;
        }
        const auto own = marks_.find(nameOf(key));
        return own != marks_.end() && own->second == mark ? KEPT : "the layout of " + marked_.at(mark);
    }

    Tamo::Shaper cacheShaper_{library_};
    LayoutCache cache_{cacheShaper_};
    std::uint64_t lastMark_ = 0;
    std::map<std::string, std::uint64_t> marks_;
    std::map<std::uint64_t, std::string> marked_;
};

void expectFound(const Found& found, const Found& expected, const std::string& what)
{
    EXPECT_EQ(found.state, expected.state) << what;
    EXPECT_EQ(found.layout, expected.layout) << what;
}

// Two texts whose keys differ in one part alone.
struct KeyCase {
    const char* name;
    Key first;
    Key second;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

const KeyCase KEY_CASES[] = {
    {"FontId", {SANS_16, 0, "AV To"}, {SANS_32, 0, "AV To"}},
    {"WrapWidth", {SANS_16, 0, "AV To Wavy"}, {SANS_16, 30, "AV To Wavy"}},
    {"TheSameBytesInAnotherOrder", {SANS_16, 0, "AV"}, {SANS_16, 0, "VA"}},
    {"ATextThatStartsTheSame", {SANS_16, 0, "AV"}, {SANS_16, 0, "AV To"}},
};

class LayoutCacheKey : public LayoutCacheTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(LayoutCacheKey, TextsOfKeysThatDifferInOnePartEachKeepTheirOwnLayout)
{
    const KeyCase& c = GetParam();
    expectFound(find(c.first), fresh(c.first, ANEW), "the first text");
    expectFound(find(c.second), fresh(c.second, ANEW), "the second text");
    expectFound(find(c.first), fresh(c.first, KEPT), "the first text again");
    expectFound(find(c.second), fresh(c.second, KEPT), "the second text again");
}

INSTANTIATE_TEST_SUITE_P(Text, LayoutCacheKey, testing::ValuesIn(KEY_CASES),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

Key numbered(std::size_t i) { return {SANS_16, 0, "text " + std::to_string(i)}; }

TEST_F(LayoutCacheTest, TheEntryUsedLeastRecentlyGivesWayToANewText)
{
    for (std::size_t i = 0; i < ENTRIES; ++i) {
        find(numbered(i));
    }
    EXPECT_EQ(find(numbered(0)).state, KEPT);
    EXPECT_EQ(find(numbered(ENTRIES)).state, ANEW);
    EXPECT_EQ(find(numbered(0)).state, KEPT) << "the text used last but one";
    for (std::size_t i = 2; i <= ENTRIES; ++i) {
        EXPECT_EQ(find(numbered(i)).state, KEPT) << nameOf(numbered(i));
    }
    EXPECT_EQ(find(numbered(1)).state, ANEW) << "the text used least recently";
}

// The entry of the text that gave way is laid out anew for the new one: the old text is not
// found there, and finding it again keeps the new one.
TEST_F(LayoutCacheTest, ATextThatGaveWayIsLaidOutAnewAndTheTextThatTookItsEntryStaysKept)
{
    for (std::size_t i = 0; i <= ENTRIES; ++i) {
        find(numbered(i));
    }
    expectFound(find(numbered(0)), fresh(numbered(0), ANEW), "the text that gave way");
    expectFound(find(numbered(ENTRIES)), fresh(numbered(ENTRIES), KEPT), "the text that took its entry");
    for (std::size_t i = 2; i < ENTRIES; ++i) {
        EXPECT_EQ(find(numbered(i)).state, KEPT) << nameOf(numbered(i));
    }
}

struct LengthCase {
    const char* name;
    std::size_t length;
    const char* state;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class LayoutCacheLength : public LayoutCacheTest, public testing::WithParamInterface<LengthCase> {};

// A text too long to keep is laid out at every call, and takes no kept text's entry.
TEST_P(LayoutCacheLength, OnlyTextsUpToTheBoundAreKept)
{
    const Key shortText{SANS_16, 0, "short"};
    std::string words;
    while (words.size() < GetParam().length) {
        words += "AV To ";
    }
    const Key longText{SANS_16, 200, words.substr(0, GetParam().length)};
    find(shortText);
    expectFound(find(longText), fresh(longText, ANEW), "the long text");
    expectFound(find(longText), fresh(longText, GetParam().state), "the long text again");
    cache_.releaseUncached();
    EXPECT_EQ(find(shortText).state, KEPT);
}

INSTANTIATE_TEST_SUITE_P(Text, LayoutCacheLength,
                         testing::Values(LengthCase{"TheLongestKept", LayoutCache::TEXT_LENGTH_MAX, KEPT},
                                         LengthCase{"OneByteLonger", LayoutCache::TEXT_LENGTH_MAX + 1, ANEW}),
                         [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutCacheTest, AForgottenFontsTextsAreLaidOutAnewAndTheOthersStayKept)
{
    const Key forgotten{SANS_16, 0, "AV"};
    const Key other{SANS_32, 0, "AV"};
    find(forgotten);
    find(other);
    cache_.forget(SANS_16);
    EXPECT_EQ(find(forgotten).state, ANEW);
    EXPECT_EQ(find(other).state, KEPT);
}

// A text with a run in another font is a key of its own, and goes with that font too: its
// layout holds the run font's faces.
TEST_F(LayoutCacheTest, ATextWithAFontRunIsKeptApartAndForgottenWithTheRunsFont)
{
    const Tamo::FontRuns runs = {{0, 2, SANS_32, &font(SANS_32)}};
    const auto findWithRun = [&] {
        Tamo::TextLayout& layout = cache_.find(SANS_16, font(SANS_16), "AV To", 0, Tamo::LineStyle(), runs);
        const std::uint64_t mark = layout.atlasGeneration;
        layout.atlasGeneration = ++lastMark_;
        return std::string(mark == 0 ? ANEW : KEPT);
    };
    const Key plain{SANS_16, 0, "AV To"};
    find(plain);
    EXPECT_EQ(findWithRun(), ANEW);
    EXPECT_EQ(findWithRun(), KEPT);
    EXPECT_EQ(find(plain).state, KEPT);
    cache_.forget(SANS_32);
    EXPECT_EQ(findWithRun(), ANEW);
    EXPECT_EQ(find(plain).state, KEPT);
}

// Keys drawn from a pool larger than the cache holds, often one of the last used: each find
// is kept exactly when the texts found since its last use number fewer than the entries
// (the least recently used first out), and gives what laying out afresh gives.
class LeastRecentlyUsed {
public:
    // Whether `name` was kept, now the one used last.
    bool use(const std::string& name)
    {
        const auto at = std::find(order_.begin(), order_.end(), name);
        const bool isKept = at != order_.end();
        if (isKept) {
            order_.erase(at);
        }
        order_.push_front(name);
        if (order_.size() > ENTRIES) {
            order_.pop_back();
        }
        return isKept;
    }

private:
    std::list<std::string> order_;
};

TEST_F(LayoutCacheTest, GeneratedFindsAreKeptAsLongAsTheyAreAmongTheEntriesUsedLast)
{
    const std::vector<std::string> pieces = {"A", "V", "To", " ", "\xE6\x97\xA5", "w", "\n"};
    const std::vector<int> wrapWidths = {0, 24, 60};
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        rig::Generator generator(seed);
        std::vector<Key> pool;
        for (int i = 0; i < 900; ++i) {
            pool.push_back(
                {generator.below(2) == 0 ? SANS_16 : SANS_32, generator.pick(wrapWidths), generator.join(pieces, 6)});
        }
        cache_.forget(SANS_16);
        cache_.forget(SANS_32);
        LeastRecentlyUsed model;
        std::vector<std::size_t> recent;
        for (int step = 0; step < 4000; ++step) {
            const bool isRecent = !recent.empty() && generator.below(2) == 0;
            const std::size_t index = isRecent
                ? recent[recent.size() - 1 - generator.below(std::min<std::size_t>(recent.size(), 40))]
                : generator.below(pool.size());
            recent.push_back(index);
            const Key& key = pool[index];
            const Found found = find(key);
            const Found expected = fresh(key, model.use(nameOf(key)) ? KEPT : ANEW);
            if (found.state != expected.state || found.layout != expected.layout) {
                ADD_FAILURE() << "seed " << seed << ", find " << step << " of " << nameOf(key) << ": expected "
                              << expected.state << ", " << expected.layout << "; found " << found.state << ", "
                              << found.layout;
                break;
            }
        }
    }
}

}
