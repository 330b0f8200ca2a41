#include "Impl/Text/FontFace.h"

namespace Tamo {

// The web build has no FreeType or HarfBuzz (Debian has none for Emscripten), so no face
// ever loads there; the library's loading reports it before any file is read.
std::unique_ptr<FontFace> FontFace::load(FT_LibraryRec_*, std::vector<std::uint8_t>, int, int, std::string& error)
{
    error = "no font engine in the web build";
    return nullptr;
}

FontFace::~FontFace() = default;

bool FontFace::hasGlyphFor(char32_t) const { return false; }

bool FontFace::render(unsigned, GlyphImage&) const { return false; }

}
