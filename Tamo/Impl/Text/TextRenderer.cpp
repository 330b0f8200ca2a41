#include "Impl/Text/TextRenderer.h"

#include "Impl/Base/IntegerPart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tamo {

namespace {

// The spans' colours walked through in the order of the text's bytes, the base colour after
// the last span.
class SpanWalk {
public:
    SpanWalk(const GraphicMgr::TextSpan* spans, int count, Color base) : spans_(spans), count_(count), base_(base) {}

    Color colorAt(std::uint64_t byte)
    {
        while (span_ < count_ && byte >= end_ + static_cast<std::uint64_t>(spans_[span_].byteCount)) {
            end_ += static_cast<std::uint64_t>(spans_[span_].byteCount);
            ++span_;
        }
        return span_ < count_ ? spans_[span_].color : base_;
    }

private:
    const GraphicMgr::TextSpan* spans_;
    int count_;
    Color base_;
    int span_ = 0;
    std::uint64_t end_ = 0;  // where the spans before span_ end
};

}

TextRenderer::TextRenderer(GlyphTarget& target)
    : target_(target), glyphAtlas_([this](const Texture& page) { target_.beforePageChange(page); })
{
    insertEntry(fonts_, BUILT_IN_FONT_ID, std::make_shared<Font>());
}

TextRenderer::~TextRenderer() = default;

bool TextRenderer::loadFont(int id, const char* fileOrPattern, int pixelHeight)
{
    std::unique_ptr<FontFace> face = fontLibrary_.load(fileOrPattern, pixelHeight);
    return face != nullptr && insertEntry(fonts_, id, std::make_shared<Font>(std::move(face)));
}

// The held drawing never samples a released font's glyphs again before they are redrawn:
// their places on the pages are not handed out anew until a page is emptied, which draws
// what is held first.
void TextRenderer::releaseFont(int id)
{
    const auto i = fonts_.find(id);
    if (layouts_ != nullptr) {
        layouts_->forget(id);
    }
    const int pixelHeight = i->second->getPixelHeight();
    glyphAtlas_.forget(*i->second->getFace());
    fonts_.erase(i);
    if (!isAnyFontOfHeight(pixelHeight)) {
        fontLibrary_.releaseFallbacks(pixelHeight, [this](const FontFace& face) { glyphAtlas_.forget(face); });
    }
}

// The fonts of one height share their fallback faces; the built-in font's height counts too.
bool TextRenderer::isAnyFontOfHeight(int pixelHeight) const
{
    for (const auto& font : fonts_) {
        if (font.second->getPixelHeight() == pixelHeight) {
            return true;
        }
    }
    return false;
}

Shaper& TextRenderer::shaper()
{
    if (shaper_ == nullptr) {
        shaper_ = std::make_unique<Shaper>(fontLibrary_);
        layouts_ = std::make_unique<LayoutCache>(*shaper_);
    }
    return *shaper_;
}

TextLayout* TextRenderer::layOut(int fontId, const char* utf8, int wrapWidth, const Style& style, Spans spans)
{
    if (utf8 == nullptr) {
        return nullptr;
    }
    shaper();
    const Font& font = *fonts_.at(fontId);
    return &layouts_->find(fontId, font, utf8, wrapWidth, lineStyleOf(font, style), fontRunsOf(fontId, spans));
}

bool TextRenderer::isSpanFontUsable(int fontId, int spanFontId) const
{
    if (spanFontId == -1 || spanFontId == fontId) {
        return true;
    }
    const auto spanFont = fonts_.find(spanFontId);
    return spanFont != fonts_.end() && spanFont->second->getPixelHeight() == fonts_.at(fontId)->getPixelHeight();
}

bool TextRenderer::areSpanFontsUsable(int fontId, Spans spans) const
{
    return std::all_of(spans.spans, spans.spans + spans.count,
                       [&](const GraphicMgr::TextSpan& span) { return isSpanFontUsable(fontId, span.fontId); });
}

// A span whose font cannot stand in the paragraph keeps the paragraph's font.
const FontRuns& TextRenderer::fontRunsOf(int fontId, Spans spans)
{
    fontRuns_.clear();
    std::uint64_t end = 0;
    for (int i = 0; i < spans.count; ++i) {
        const GraphicMgr::TextSpan& span = spans.spans[i];
        const std::uint64_t first = end;
        end += static_cast<std::uint64_t>(span.byteCount);
        if (span.fontId != -1 && span.fontId != fontId && span.byteCount > 0 && isSpanFontUsable(fontId, span.fontId)) {
            fontRuns_.push_back({first, end, span.fontId, fonts_.at(span.fontId).get()});
        }
    }
    return fontRuns_;
}

LineStyle TextRenderer::lineStyleOf(const Font& font, const Style& style)
{
    return LineStyle{style.align, static_cast<int>(std::lround(font.getLineHeight() * double{style.lineHeight})),
                     style.isCutWithEllipsis, style.tabWidth > 0 ? style.tabWidth : 0};
}

bool TextRenderer::layOutStops(int fontId, const char* utf8, int boxWidth, const Style& style, Spans spans)
{
    if (utf8 == nullptr) {
        return false;
    }
    const Font& font = *fonts_.at(fontId);
    shaper().layOut(font, utf8, boxWidth, stopLayout_, lineStyleOf(font, style), &stops_, &fontRunsOf(fontId, spans));
    return true;
}

// The last stop at or before the offset: where a wrapped line ends, the next line's start,
// which shares its byte, comes later.
GraphicMgr::TextCaret TextRenderer::caret(int fontId, const char* utf8, int boxWidth, const Style& style, Spans spans,
                                          int byteOffset)
{
    if (!layOutStops(fontId, utf8, boxWidth, style, spans)) {
        return {0, 0, 0};
    }
    const Font& font = *fonts_.at(fontId);
    if (stops_.empty()) {
        return {0, 0, font.getLineHeight()};  // an empty text's caret, as in an empty field
    }
    const TextStop* found = &stops_.front();
    for (const TextStop& stop : stops_) {
        if (byteOffset >= 0 && stop.byte <= static_cast<std::size_t>(byteOffset)) {
            found = &stop;
        }
    }
    const LaidOutLine& line = stopLayout_.lines[found->line];
    return {integerPart(static_cast<double>(line.left + found->x)),
            integerPart(static_cast<double>(line.baseline - font.getAscender())), font.getLineHeight()};
}

int TextRenderer::offsetAt(int fontId, const char* utf8, int boxWidth, const Style& style, Spans spans, int x, int y)
{
    if (!layOutStops(fontId, utf8, boxWidth, style, spans) || stops_.empty()) {
        return 0;
    }
    const std::size_t line = lineAt(y + fonts_.at(fontId)->getAscender());
    const std::int64_t left = stopLayout_.lines[line].left;
    const TextStop* nearest = nullptr;
    for (const TextStop& stop : stops_) {
        if (stop.line == line
            && (nearest == nullptr || std::llabs(left + stop.x - x) < std::llabs(left + nearest->x - x))) {
            nearest = &stop;
        }
    }
    return integerPart(static_cast<double>(nearest->byte));
}

// The last line whose top is at or above y, given as the height of the baseline.
std::size_t TextRenderer::lineAt(int baselineY) const
{
    std::size_t line = 0;
    while (line + 1 < stopLayout_.lines.size() && stopLayout_.lines[line + 1].baseline <= baselineY) {
        ++line;
    }
    return line;
}

Vector2i TextRenderer::measure(int fontId, const char* utf8, int wrapWidth, const Style& style, Spans spans)
{
    const TextLayout* layout = layOut(fontId, utf8, wrapWidth, style, spans);
    if (layout == nullptr) {
        return Vector2i(0, 0);
    }
    // A size beyond an int's pixels is the largest int, never a wrong small number.
    const Vector2i size(integerPart(static_cast<double>(layout->width)),
                        integerPart(static_cast<double>(layout->height)));
    layouts_->releaseUncached();
    return size;
}

// Whole pixels for the origin as for every glyph's, so that a glyph's texels fall on pixels one
// for one wherever the text is.
int TextRenderer::draw(int fontId, float x, float y, int wrapWidth, const char* utf8, Color color, const Style& style,
                       Spans spans)
{
    TextLayout* layout = layOut(fontId, utf8, wrapWidth, style, spans);
    if (layout == nullptr) {
        return 0;
    }
    const auto left = static_cast<std::int64_t>(std::floor(x + 0.5f));
    const auto top = static_cast<std::int64_t>(std::floor(y + 0.5f));
    // The shadow under the outline under the glyphs, each over the whole text, so that no
    // glyph's outline covers its neighbour.
    if (style.shadowColor.getAlpha() > 0) {
        const std::int64_t shadowLeft = left + style.shadowX;
        const std::int64_t shadowTop = top + style.shadowY;
        if (style.outlineWidth > 0) {
            drawOutlines(*layout, shadowLeft, shadowTop, style.shadowColor, style.outlineWidth);
        } else {
            drawLayout(*layout, shadowLeft, shadowTop, style.shadowColor, Spans());
        }
    }
    if (style.outlineWidth > 0) {
        drawOutlines(*layout, left, top, style.outlineColor, style.outlineWidth);
    }
    drawLayout(*layout, left, top, color, spans);
    if (style.isUnderlined) {
        drawUnderlines(*layout, *fonts_.at(fontId), left, top, color);
    }
    const int lineCount = integerPart(static_cast<double>(layout->lineCount));
    layouts_->releaseUncached();
    return lineCount;
}

bool TextRenderer::areSpansValid(const GraphicMgr::TextSpan* spans, int spanCount)
{
    if (spanCount < 0 || (spans == nullptr && spanCount > 0)) {
        return false;
    }
    return std::all_of(spans, spans + spanCount, [](const GraphicMgr::TextSpan& span) { return span.byteCount >= 0; });
}

// Text drawn again finds its glyphs' places kept with its layout while the atlas has moved none.
// A glyph's colour is its first byte's span's; the glyphs come in the order of their bytes.
void TextRenderer::drawLayout(TextLayout& layout, std::int64_t left, std::int64_t top, Color color, Spans spans)
{
    const Texture* builtInCells = target_.getBuiltInCells();
    const std::uint64_t generation = glyphAtlas_.getGeneration();
    const bool isPlaced = layout.atlasGeneration == generation;
    if (isPlaced) {
        glyphAtlas_.touch(layout.atlasPages);
    } else {
        layout.atlasGlyphs.assign(layout.glyphs.size(), nullptr);
        layout.atlasPages = 0;
    }
    Polygon quad;
    quad.setColor(color);  // the glyphs below change positions and texture positions, and colours at spans
    SpanWalk spanWalk{spans.spans, spans.count, color};
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const PlacedGlyph& glyph = layout.glyphs[i];
        if (spans.count > 0) {
            quad.setColor(spanWalk.colorAt(glyph.byte));
        }
        if (glyph.face == nullptr) {
            if (builtInCells != nullptr) {
                drawBuiltInGlyph(quad, *builtInCells, glyph.glyph, left + glyph.x, top + glyph.y);
            }
        } else if (const AtlasGlyph* placed = placeGlyph(layout, i, isPlaced)) {
            drawAtlasGlyph(quad, *placed, left + glyph.x, top + glyph.y);
        }
    }
    // A page emptied on the way may have taken the places found before it.
    layout.atlasGeneration = glyphAtlas_.getGeneration() == generation ? generation : 0;
}

void TextRenderer::drawOutlines(const TextLayout& layout, std::int64_t left, std::int64_t top, Color color, int width)
{
    Polygon quad;
    quad.setColor(color);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.face != nullptr) {
            const AtlasGlyph& outline = glyphAtlas_.find(*glyph.face, glyph.glyph, width);
            if (outline.page != nullptr) {
                drawAtlasGlyph(quad, outline, left + glyph.x, top + glyph.y);
            }
        }
    }
}

// Each line's drawn width, stretched over the atlas's solid texels.
void TextRenderer::drawUnderlines(const TextLayout& layout, const Font& font, std::int64_t left, std::int64_t top,
                                  Color color)
{
    const AtlasGlyph& solid = glyphAtlas_.findSolid();
    Polygon quad;
    quad.setColor(color);
    quad.setRectangleTexture(solid.u, solid.v, solid.width, solid.height);
    for (const LaidOutLine& line : layout.lines) {
        if (line.width > 0) {
            quad.setRectangle(static_cast<float>(left + line.left),
                              static_cast<float>(top + line.baseline + font.getUnderlineOffset()),
                              integerPart(static_cast<double>(line.width)), font.getUnderlineThickness());
            target_.drawGlyph(quad, *solid.page);
        }
    }
}

// The glyph's place, null when it draws nothing; found in the atlas unless `isPlaced`.
const AtlasGlyph* TextRenderer::placeGlyph(TextLayout& layout, std::size_t index, bool isPlaced)
{
    if (!isPlaced) {
        const PlacedGlyph& glyph = layout.glyphs[index];
        const AtlasGlyph& found = glyphAtlas_.find(*glyph.face, glyph.glyph);
        if (found.page != nullptr) {
            layout.atlasGlyphs[index] = &found;
            layout.atlasPages |= 1u << static_cast<unsigned>(found.pageIndex);
        }
    }
    return layout.atlasGlyphs[index];
}

// (x, y) is the glyph's pen on the baseline. Glyphs beyond a float's whole pixels, 2^24, lie
// beyond any screen, and rounded they stay there.
void TextRenderer::drawBuiltInGlyph(Polygon& quad, const Texture& cells, unsigned code, std::int64_t x, std::int64_t y)
{
    Font::setBuiltInCell(quad, static_cast<int>(code), static_cast<float>(x),
                         static_cast<float>(y - Font::BUILT_IN_ASCENDER));
    target_.drawGlyph(quad, cells);
}

void TextRenderer::drawAtlasGlyph(Polygon& quad, const AtlasGlyph& glyph, std::int64_t x, std::int64_t y)
{
    quad.setRectangle(static_cast<float>(x + glyph.left), static_cast<float>(y - glyph.top), glyph.width, glyph.height);
    quad.setRectangleTexture(glyph.u, glyph.v, glyph.width, glyph.height);
    target_.drawGlyph(quad, *glyph.page);
}

}
