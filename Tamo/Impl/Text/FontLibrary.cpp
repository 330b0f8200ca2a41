#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

// What fonts are, wherever they are found: the catalogue that finds them by pattern and by
// character is fontconfig on the desktop (FontCatalogue.cpp) and the page's fonts on the web
// (FontCatalogueWeb.cpp).
namespace Tamo {

namespace {

// Why nothing of that name can be opened, or nothing when something is there, of whatever
// kind: a name too long to be a file's is still a pattern's.
std::string absenceOf(const char* name)
{
    struct stat status {};
    if (stat(name, &status) == 0) {
        return "";
    }
    return errno == ENOENT ? "no such file" : std::string("no such file (") + std::strerror(errno) + ")";
}

}

FontLibrary::FontLibrary()
{
    if (FT_Init_FreeType(&freeType_) != 0) {
        throw std::runtime_error("FreeType cannot start");
    }
}

// The faces go before the library that made them.
FontLibrary::~FontLibrary()
{
    fallbacks_.clear();
    catalogue_.reset();
    FT_Done_FreeType(freeType_);
}

std::unique_ptr<FontFace> FontLibrary::load(const char* fileOrPattern, int pixelHeight)
{
    const std::string absence = absenceOf(fileOrPattern);
    if (!absence.empty()) {
        return loadPattern(fileOrPattern, absence, pixelHeight);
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
    FontBytes bytes = files_.read(file.path, error);
    if (bytes == nullptr) {
        return nullptr;
    }
    noteFontFileRead(file.path);
    return FontFace::load(freeType_, std::move(bytes), file.index, pixelHeight, error);
}

const FontFace* FontLibrary::findFallback(char32_t codePoint, int pixelHeight)
{
    std::unordered_map<char32_t, const FontFace*>& faceFor = fallbacks_[pixelHeight].faceFor;
    const auto known = faceFor.find(codePoint);
    if (known != faceFor.end()) {
        return known->second;
    }
    const FontFace* face = lookUpFallback(codePoint, pixelHeight);
    faceFor.emplace(codePoint, face);
    return face;
}

const FontFace* FontLibrary::loadFallback(const FontFile& file, int pixelHeight)
{
    std::unique_ptr<FontFace>& face = fallbacks_[pixelHeight].faces[{file.path, file.index}];
    if (face == nullptr) {
        std::string error;
        face = loadFile(file, pixelHeight, error);
    }
    return face.get();
}

void FontLibrary::releaseFallbacks(int pixelHeight, const std::function<void(const FontFace&)>& beforeFreeing)
{
    const auto size = fallbacks_.find(pixelHeight);
    if (size == fallbacks_.end()) {
        return;
    }
    for (const auto& face : size->second.faces) {
        if (face.second != nullptr) {
            beforeFreeing(*face.second);
        }
    }
    fallbacks_.erase(size);
}

std::size_t FontLibrary::getFallbackFaceCount() const
{
    std::size_t count = 0;
    for (const auto& size : fallbacks_) {
        for (const auto& face : size.second.faces) {
            count += face.second != nullptr ? 1u : 0u;
        }
    }
    return count;
}

}
