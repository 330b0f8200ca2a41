#include "Impl/Text/Shaper.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace Tamo {

namespace {

bool isMark(char32_t codePoint)
{
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint)
        == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

}

struct Shaper::Engine {
    explicit Engine(FontLibrary& fontLibrary);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void chooseFaces(const Shaper& shaper, const Font& font, std::size_t first, std::size_t end);
    const FontFace* faceFor(const Shaper& shaper, const Font& paragraphFont, std::size_t index);
    void shapeRun(Shaper& shaper, const FontFace* face, std::size_t first, std::size_t end, std::size_t runFirst,
                  std::size_t runEnd, std::int64_t& pen);

    FontLibrary& library;
    hb_buffer_t* buffer;
    // The line's code points as HarfBuzz takes them, and the face of each.
    std::vector<std::uint32_t> lineText;
    std::vector<const FontFace*> faces;
};

Shaper::Engine::Engine(FontLibrary& fontLibrary) : library(fontLibrary), buffer(hb_buffer_create())
{
    if (hb_buffer_allocation_successful(buffer) == 0) {
        hb_buffer_destroy(buffer);
        throw std::bad_alloc();
    }
}

Shaper::Engine::~Engine() { hb_buffer_destroy(buffer); }

bool Shaper::isCombiningMark(char32_t codePoint)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), codePoint)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

Shaper::Shaper(FontLibrary& library) : engine_(std::make_unique<Engine>(library)) {}

Shaper::~Shaper() = default;

void Shaper::Engine::chooseFaces(const Shaper& shaper, const Font& font, std::size_t first, std::size_t end)
{
    faces.clear();
    for (std::size_t i = first; i < end; ++i) {
        faces.push_back(faceFor(shaper, font, i));
    }
}

// A combining mark stays with the face of the letter it sits on when that face has it, so
// that the two are shaped together; any other character takes its font's face when it has
// it, the fallback face otherwise, and its font's own missing glyph when no face has it.
const FontFace* Shaper::Engine::faceFor(const Shaper& shaper, const Font& paragraphFont, std::size_t index)
{
    const char32_t codePoint = shaper.codePoints_[index];
    if (!faces.empty() && faces.back() != nullptr && isMark(codePoint) && faces.back()->hasGlyphFor(codePoint)) {
        return faces.back();
    }
    const Font& font = shaper.fontAt(paragraphFont, index);
    const FontFace* face = font.getFace();
    if (face != nullptr ? face->hasGlyphFor(codePoint) : Font::isInBuiltInFont(codePoint)) {
        return face;
    }
    const FontFace* fallback = library.findFallback(codePoint, font.getPixelHeight());
    return fallback != nullptr ? fallback : face;
}

// The per-line storage of a very long line is given back after it.
std::int64_t Shaper::shapeLine(const Font& font, std::size_t first, std::size_t end)
{
    Engine& engine = *engine_;
    engine.chooseFaces(*this, font, first, end);
    const std::size_t count = end - first;
    engine.lineText.assign(codePoints_.begin() + static_cast<std::ptrdiff_t>(first),
                           codePoints_.begin() + static_cast<std::ptrdiff_t>(end));
    std::int64_t pen = 0;
    for (std::size_t runFirst = 0; runFirst < count;) {
        std::size_t runEnd = runFirst + 1;
        while (runEnd < count && engine.faces[runEnd] == engine.faces[runFirst]) {
            ++runEnd;
        }
        engine.shapeRun(*this, engine.faces[runFirst], first, end, runFirst, runEnd, pen);
        runFirst = runEnd;
    }
    releaseWhenLarge(engine.lineText);
    releaseWhenLarge(engine.faces);
    return pen;
}

// HarfBuzz sees the whole line, so that a run is shaped with its neighbours as context.
// Left to right throughout: the line breaking and the clusters rely on their order.
void Shaper::Engine::shapeRun(Shaper& shaper, const FontFace* face, std::size_t first, std::size_t end,
                              std::size_t runFirst, std::size_t runEnd, std::int64_t& pen)
{
    if (face == nullptr) {
        shaper.shapeBuiltInRun(first, runFirst, runEnd, pen);
        return;
    }
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, lineText.data(), static_cast<int>(end - first), static_cast<unsigned>(runFirst),
                             static_cast<int>(runEnd - runFirst));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->getShapingFont(), buffer, nullptr, 0);
    unsigned glyphCount = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphCount);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &glyphCount);
    for (unsigned i = 0; i < glyphCount; ++i) {
        shaper.shaped_.push_back(
            {face, infos[i].codepoint, infos[i].cluster, pen, positions[i].x_offset, positions[i].y_offset});
        pen += positions[i].x_advance;
    }
}

}
