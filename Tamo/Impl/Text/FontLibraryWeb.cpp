#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"

namespace Tamo {

// Without FreeType and fontconfig in the web build there is nothing to load a font with and
// nothing to fall back on: every load fails with its one line, and text in font 0 draws what
// the built-in font covers.
struct FontLibrary::Fontconfig {};

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontFace> FontLibrary::load(const char* fileOrPattern, int)
{
    reportLoadFailure("font", fileOrPattern, "no font engine in the web build");
    return nullptr;
}

const FontFace* FontLibrary::findFallback(char32_t, int) { return nullptr; }

}
