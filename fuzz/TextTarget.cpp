// Text: a font from the input's bytes (or the built-in font when they are none), and random
// UTF-8 decoded, shaped, wrapped and drawn held into the glyph atlas, against the tests' fake
// GL. Nothing may crash, read out of bounds or leak, and the atlas keeps to its pages.
//
// Input: a wrapping width (0: none, else 4 pixels a step), a pixel height (4 up), the font's
// length in two little-endian bytes, the font's bytes, then the text.
#include "Impl/Graphics/DrawingBatch.h"
#include "Impl/Text/Font.h"
#include "Impl/Text/FontLibrary.h"
#include "Impl/Text/GlyphAtlas.h"
#include "Impl/Text/Shaper.h"

#include "fakes/FakeGl.h"
#include "fakes/FakeLog.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t HEADER_SIZE = 4;

struct Session {
    Tamo::FontLibrary library;
    Tamo::Shaper shaper{library};
    Tamo::DrawingBatch batch;
    Tamo::GlyphAtlas atlas{[this](const Tamo::Texture&) { batch.draw(); }};
    FT_Library freeType = nullptr;
    // The fake GL and its log are made first, so that they outlive the pages deleted at exit.
    Session()
    {
        fake::gl();
        fake::log();
        FT_Init_FreeType(&freeType);
    }
    ~Session() { FT_Done_FreeType(freeType); }
};

Session& session()
{
    static Session theSession;
    return theSession;
}

void drawHeld(Session& s, const Tamo::TextLayout& layout)
{
    Tamo::Polygon quad;
    for (const Tamo::PlacedGlyph& glyph : layout.glyphs) {
        const Tamo::AtlasGlyph* placed = glyph.face != nullptr ? &s.atlas.find(*glyph.face, glyph.glyph) : nullptr;
        if (placed == nullptr || placed->page == nullptr) {
            continue;
        }
        quad.setRectangle(static_cast<float>(glyph.x + placed->left), static_cast<float>(glyph.y - placed->top),
                          placed->width, placed->height);
        quad.setRectangleTexture(placed->u, placed->v, placed->width, placed->height);
        s.batch.add(quad, Tamo::Vector2DTemplate<float>(0, 0), placed->page);
    }
    s.batch.draw();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("FONTCONFIG_FILE", TAMO_FUZZ_FONTCONFIG, 1);
    setenv("TAMO_QUIET", "1", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < HEADER_SIZE) {
        return 0;
    }
    Session& s = session();
    const int wrapWidth = data[0] * 4;
    const int pixelHeight = 4 + data[1] % 120;
    const std::size_t fontSize = std::min<std::size_t>(data[2] | std::size_t(data[3]) << 8, size - HEADER_SIZE);
    auto fontBytes =
        std::make_shared<const std::vector<std::uint8_t>>(data + HEADER_SIZE, data + HEADER_SIZE + fontSize);
    const std::string text(reinterpret_cast<const char*>(data + HEADER_SIZE + fontSize), size - HEADER_SIZE - fontSize);
    std::string error;
    std::unique_ptr<Tamo::FontFace> face =
        Tamo::FontFace::load(s.freeType, std::move(fontBytes), 0, pixelHeight, error);
    const bool isLoaded = face != nullptr;
    const Tamo::Font font = isLoaded ? Tamo::Font(std::move(face)) : Tamo::Font();
    Tamo::TextLayout layout;
    s.shaper.layOut(font, text.c_str(), wrapWidth, layout);
    drawHeld(s, layout);
    if (font.getFace() != nullptr) {
        s.atlas.forget(*font.getFace());
    }
    if (s.atlas.getPageCount() > Tamo::GlyphAtlas::PAGE_COUNT_MAX) {
        std::abort();
    }
    fake::log().clear();
    return 0;
}
