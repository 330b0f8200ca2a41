#ifndef TAMO_IMPL_TEXT_TEXTRENDERER_H
#define TAMO_IMPL_TEXT_TEXTRENDERER_H

#include "Impl/Base/Registry.h"
#include "Impl/Text/Font.h"
#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/GlyphAtlas.h"
#include "Impl/Text/GlyphTarget.h"
#include "Impl/Text/LayoutCache.h"
#include "Impl/Text/Shaper.h"

#include <Tamo/Color.h>
#include <Tamo/Vector2DTemplate.h>

#include <memory>

namespace Tamo {

// A call's spans, checked by TextRenderer::areSpansValid; none by default.
struct TextSpans {
    const GraphicMgr::TextSpan* spans = nullptr;
    int count = 0;
};

// The owner of text drawing: the fonts by the game's ids (font 0 the built-in one), the
// library of faces and fallbacks, the shaper, the cache of layouts and the atlas of glyphs.
// Text goes one way: laid out, its glyphs found in the atlas, their quads handed to the
// target. The graphic manager checks what the game passes and forwards; what is passed here
// has been checked (a font id that is registered, a position within a float's whole pixels).
class TextRenderer {
public:
    static constexpr int BUILT_IN_FONT_ID = 0;

    explicit TextRenderer(GlyphTarget& target);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool hasFont(int id) const { return fonts_.find(id) != fonts_.end(); }
    // Loads a font under a free `id`; false when no face loads (the library says why).
    bool loadFont(int id, const char* fileOrPattern, int pixelHeight);
    // Releases a loaded font, and the fallback faces that no font of its size uses any more.
    void releaseFont(int id);
    using Style = GraphicMgr::TextBoxStyle;
    using Spans = TextSpans;
    // The size of `utf8` in font `fontId` wrapped at `wrapWidth`, saturated to an int; (0, 0)
    // for a null text. The style's line height is checked (0.25 to 8).
    Vector2i measure(int fontId, const char* utf8, int wrapWidth, const Style& style = Style(), Spans spans = {});
    // Draws `utf8` with the top of its first line at (x, y), rounded to whole pixels, the
    // spans' bytes in their colours and fonts; the number of lines, 0 for a null text.
    int draw(int fontId, float x, float y, int wrapWidth, const char* utf8, Color color, const Style& style = Style(),
             Spans spans = {});
    // No count is negative, and spans are given where there are any.
    static bool areSpansValid(const GraphicMgr::TextSpan* spans, int spanCount);
    // Whether every span's font may stand in a paragraph of font `fontId` (isSpanFontUsable).
    bool areSpanFontsUsable(int fontId, Spans spans) const;

    // Where a caret stands before the grapheme at `byteOffset` of `utf8` laid out as draw
    // would lay it out, and the byte offset of the stop nearest (x, y): both from the box's
    // corner; (0, 0, 0) and 0 for a null text.
    GraphicMgr::TextCaret caret(int fontId, const char* utf8, int boxWidth, const Style& style, Spans spans,
                                int byteOffset);
    int offsetAt(int fontId, const char* utf8, int boxWidth, const Style& style, Spans spans, int x, int y);

    // After a change of display mode: glyph pages the GL lost are rendered again when drawn.
    void forgetLostPages() { glyphAtlas_.forgetLostPages(); }
    // Before the GL context goes.
    void deleteGLTextures() { glyphAtlas_.deleteGLTextures(); }
    int getGlyphPageCount() const { return glyphAtlas_.getPageCount(); }
    const FontLibrary& getFontLibrary() const { return fontLibrary_; }

private:
    // The layout of the text, null for a null text.
    TextLayout* layOut(int fontId, const char* utf8, int wrapWidth, const Style& style, Spans spans);
    static LineStyle lineStyleOf(const Font& font, const Style& style);
    // A span's own font: registered, and of the paragraph font's pixel height. -1 and the
    // paragraph's id are the paragraph's font.
    bool isSpanFontUsable(int fontId, int spanFontId) const;
    // The bytes of the spans in usable fonts other than the paragraph's, in fontRuns_.
    const FontRuns& fontRunsOf(int fontId, Spans spans);
    // The text laid out with its stops, in stopLayout_ and stops_; false for a null text.
    bool layOutStops(int fontId, const char* utf8, int boxWidth, const Style& style, Spans spans);
    std::size_t lineAt(int y) const;
    Shaper& shaper();
    bool isAnyFontOfHeight(int pixelHeight) const;
    void drawLayout(TextLayout& layout, std::int64_t left, std::int64_t top, Color color, Spans spans);
    void drawOutlines(const TextLayout& layout, std::int64_t left, std::int64_t top, Color color, int width);
    void drawUnderlines(const TextLayout& layout, const Font& font, std::int64_t left, std::int64_t top, Color color);
    const AtlasGlyph* placeGlyph(TextLayout& layout, std::size_t index, bool isPlaced);
    void drawBuiltInGlyph(Polygon& quad, const Texture& cells, unsigned code, std::int64_t x, std::int64_t y);
    void drawAtlasGlyph(Polygon& quad, const AtlasGlyph& glyph, std::int64_t x, std::int64_t y);

    GlyphTarget& target_;
    // The faces of fonts_ and the atlas's glyphs need the library; the shaper and its layouts
    // start at the first text, which a game of drawString alone never draws.
    FontLibrary fontLibrary_;
    Registry<Font> fonts_;
    GlyphAtlas glyphAtlas_;
    std::unique_ptr<Shaper> shaper_;
    std::unique_ptr<LayoutCache> layouts_;
    // Carets and hit tests lay their text out apart from the cache: a text field's text changes
    // as it is typed, and its stops are needed only there.
    TextLayout stopLayout_;
    std::vector<TextStop> stops_;
    // Kept from call to call, so that a steady frame of spanned text allocates nothing.
    FontRuns fontRuns_;
};

}

#endif
