#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"

namespace Tamo {

// A page built without the font engine (a game that does not ask tamo_add_web_game for TEXT)
// has nothing to load a font with and nothing to fall back on: every load fails with its one
// line, and text in font 0 draws what the built-in font covers.
struct FontLibrary::Catalogue {};

void FontLibrary::CatalogueDeleter::operator()(Catalogue* catalogue) const { delete catalogue; }

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontFace> FontLibrary::load(const char* fileOrPattern, int)
{
    reportLoadFailure("font", fileOrPattern, "the page is built without its font engine (tamo_add_web_game's TEXT)");
    return nullptr;
}

const FontFace* FontLibrary::findFallback(char32_t, int) { return nullptr; }

void FontLibrary::releaseFallbacks(int, const std::function<void(const FontFace&)>&) {}

std::size_t FontLibrary::getFallbackFaceCount() const { return 0; }

}
