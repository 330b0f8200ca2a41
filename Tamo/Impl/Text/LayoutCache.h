#ifndef TAMO_IMPL_TEXT_LAYOUTCACHE_H
#define TAMO_IMPL_TEXT_LAYOUTCACHE_H

#include "Impl/Text/Shaper.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace Tamo {

// The layouts of the texts drawn lately, by font, wrapping width, style, text and the runs of
// its bytes in other fonts, so that a frame
// that draws the text of the last one shapes nothing. Bounded in entries and in the length of
// a text kept; the entry used least recently goes first. Finding a kept text allocates
// nothing.
class LayoutCache {
public:
    static constexpr std::size_t ENTRY_COUNT_MAX = 512;
    // Longer texts are laid out at every call: one of them would take the room of many.
    static constexpr std::size_t TEXT_LENGTH_MAX = 4096;

    explicit LayoutCache(Shaper& shaper) : shaper_(shaper) {}

    // The layout of `text`, valid until the next call.
    TextLayout& find(int fontId, const Font& font, const char* text, int wrapWidth,
                     const LineStyle& style = LineStyle(), const FontRuns& fontRuns = FontRuns());
    // Forgets the layouts of a font about to be released, as a paragraph's font or a run's.
    void forget(int fontId);
    // Gives back the storage of a text too long to be kept.
    void releaseUncached();

private:
    struct Entry {
        std::uint64_t hash;
        int fontId;
        int wrapWidth;
        LineStyle style;
        std::string text;
        FontRuns fontRuns;
        TextLayout layout;
    };
    using Entries = std::list<Entry>;

    Entries::iterator reuseOrAdd();
    static std::uint64_t hashOf(int fontId, int wrapWidth, const LineStyle& style, const FontRuns& fontRuns);
    static bool usesFont(const Entry& entry, int fontId);

    Shaper& shaper_;
    Entries entries_;  // the one used last first
    std::unordered_map<std::uint64_t, Entries::iterator> byHash_;
    TextLayout uncached_;
};

}

#endif
