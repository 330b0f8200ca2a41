#include "Impl/Text/FontFace.h"

namespace Tamo {

// A page built without the font engine has no FreeType or HarfBuzz, so no face ever loads
// there; the library's loading reports it before any file is read.
std::unique_ptr<FontFace> FontFace::load(FT_LibraryRec_*, FontBytes, int, int, std::string& error)
{
    error = "the page is built without its font engine";
    return nullptr;
}

FontFace::~FontFace() = default;

bool FontFace::hasGlyphFor(char32_t) const { return false; }

bool FontFace::render(unsigned, int, GlyphImage&) const { return false; }

bool FontFace::renderOutlined(unsigned, int, int, GlyphImage&) const { return false; }

}
