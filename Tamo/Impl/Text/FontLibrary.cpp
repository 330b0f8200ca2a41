#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

// What fonts are, wherever they are found: the catalogue that finds them by pattern and by
// character is fontconfig on the desktop (FontCatalogue.cpp) and the page's fonts on the web
// (FontCatalogueWeb.cpp).
namespace Tamo {

FontLibrary::FontLibrary()
{
    if (FT_Init_FreeType(&freeType_) != 0) {
        throw std::runtime_error("FreeType cannot start");
    }
}

// The faces go before the library that made them.
FontLibrary::~FontLibrary()
{
    fallbackFor_.clear();
    fallbackFaces_.clear();
    catalogue_.reset();
    FT_Done_FreeType(freeType_);
}

std::unique_ptr<FontFace> FontLibrary::load(const char* fileOrPattern, int pixelHeight)
{
    if (isFileAbsent(fileOrPattern)) {
        return loadPattern(fileOrPattern, pixelHeight);
    }
    std::string error;
    std::unique_ptr<FontFace> face = loadFile({fileOrPattern, 0}, pixelHeight, error);
    if (face == nullptr) {
        reportLoadFailure("font", fileOrPattern, error);
    }
    return face;
}

std::unique_ptr<FontFace> FontLibrary::loadFile(const FontFile& file, int pixelHeight, std::string& error)
{
    std::vector<std::uint8_t> bytes;
    if (!readFontFile(file.path, bytes, error)) {
        return nullptr;
    }
    return FontFace::load(freeType_, std::move(bytes), file.index, pixelHeight, error);
}

const FontFace* FontLibrary::findFallback(char32_t codePoint, int pixelHeight)
{
    const unsigned long long key =
        (static_cast<unsigned long long>(codePoint) << 32) | static_cast<unsigned>(pixelHeight);
    const auto known = fallbackFor_.find(key);
    if (known != fallbackFor_.end()) {
        return known->second;
    }
    const FontFace* face = lookUpFallback(codePoint, pixelHeight);
    fallbackFor_.emplace(key, face);
    return face;
}

const FontFace* FontLibrary::loadFallback(const FontFile& file, int pixelHeight)
{
    std::unique_ptr<FontFace>& face = fallbackFaces_[{file.path, file.index}][pixelHeight];
    if (face == nullptr) {
        std::string error;
        face = loadFile(file, pixelHeight, error);
    }
    return face.get();
}

}
