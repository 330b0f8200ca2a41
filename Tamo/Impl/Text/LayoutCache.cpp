/*
 * Gives the layout of a text, shaping it only when no kept entry matches. A lookup hashes the
 * font, width, style, runs and bytes, finds a list node through the map, and confirms it by
 * comparing the fields themselves. Hits and new entries go to the front of the list, so its back
 * is the one to reuse when the list is full. List and map change together, and an entry stores its
 * hash so that its key can be erased with it.
 */
#include "Impl/Text/LayoutCache.h"

#include <algorithm>
#include <cstring>

namespace Tamo {

namespace {

constexpr std::uint64_t FNV_OFFSET = 0xCBF29CE484222325ull;
constexpr std::uint64_t FNV_PRIME = 0x100000001B3ull;

std::uint64_t mix(std::uint64_t hash, std::uint8_t byte) { return (hash ^ byte) * FNV_PRIME; }

std::uint64_t mixInt(std::uint64_t hash, int value)
{
    // Unsigned bits keep a negative value's shifts well defined; the lowest byte goes first, so
    // 258 mixes 2, 1, 0, 0.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash = mix(hash, static_cast<std::uint8_t>(bits >> shift));
    }
    return hash;
}

}

// Byte offsets past an int lie beyond any text kept (TEXT_LENGTH_MAX).
std::uint64_t LayoutCache::hashOf(int fontId, int wrapWidth, const LineStyle& style, const FontRuns& fontRuns)
{
    std::uint64_t hash = mixInt(mixInt(FNV_OFFSET, fontId), wrapWidth);
    hash = mixInt(mixInt(mixInt(hash, static_cast<int>(style.align)), style.lineHeight), style.isCut ? 1 : 0);
    hash = mixInt(hash, style.tabWidth);
    for (const FontRun& run : fontRuns) {
        hash = mixInt(mixInt(mixInt(hash, static_cast<int>(run.first)), static_cast<int>(run.end)), run.fontId);
    }
    return hash;
}

TextLayout& LayoutCache::find(int fontId, const Font& font, const char* text, int wrapWidth, const LineStyle& style,
                              const FontRuns& fontRuns)
{
    std::uint64_t hash = hashOf(fontId, wrapWidth, style, fontRuns);
    std::size_t length = 0;
    // Counting stops at TEXT_LENGTH_MAX + 1: a text of 4096 bytes is kept, one of 4097 is not, and
    // a longer one is not read to its end here.
    for (; text[length] != '\0' && length <= TEXT_LENGTH_MAX; ++length) {
        hash = mix(hash, static_cast<std::uint8_t>(text[length]));
    }
    if (length > TEXT_LENGTH_MAX) {
        shaper_.layOut(font, text, wrapWidth, uncached_, style, nullptr, &fontRuns);
        return uncached_;
    }
    const auto known = byHash_.find(hash);
    if (known != byHash_.end()) {
        Entry& entry = *known->second;
        if (entry.fontId == fontId && entry.wrapWidth == wrapWidth && entry.style == style && entry.text == text
            && entry.fontRuns == fontRuns) {
            entries_.splice(entries_.begin(), entries_, known->second);
            return entry.layout;
        }
        entries_.erase(known->second);  // another text of the same hash: the newer one stays
        byHash_.erase(known);
    }
    const Entries::iterator entry = reuseOrAdd();
    entry->hash = hash;
    entry->fontId = fontId;
    entry->wrapWidth = wrapWidth;
    entry->style = style;
    entry->text.assign(text, length);
    entry->fontRuns = fontRuns;
    shaper_.layOut(font, text, wrapWidth, entry->layout, style, nullptr, &fontRuns);
    // emplace leaves an existing key as it is, so an entry of the same hash has to be gone by now.
    byHash_.emplace(hash, entry);
    return entry->layout;
}

// The entry used least recently is laid out anew in place, its storage kept.
LayoutCache::Entries::iterator LayoutCache::reuseOrAdd()
{
    if (entries_.size() < ENTRY_COUNT_MAX) {
        entries_.emplace_front();
    } else {
        // The key goes while the node still holds its old hash, which find overwrites next.
        byHash_.erase(entries_.back().hash);
        entries_.splice(entries_.begin(), entries_, std::prev(entries_.end()));
    }
    return entries_.begin();
}

void LayoutCache::forget(int fontId)
{
    for (auto i = entries_.begin(); i != entries_.end();) {
        if (usesFont(*i, fontId)) {
            // The key is read from the node, so it is erased before the node is freed.
            byHash_.erase(i->hash);
            i = entries_.erase(i);
        } else {
            ++i;
        }
    }
}

bool LayoutCache::usesFont(const Entry& entry, int fontId)
{
    return entry.fontId == fontId
        || std::any_of(entry.fontRuns.begin(), entry.fontRuns.end(),
                       [fontId](const FontRun& run) { return run.fontId == fontId; });
}

void LayoutCache::releaseUncached() { uncached_ = TextLayout(); }

}
