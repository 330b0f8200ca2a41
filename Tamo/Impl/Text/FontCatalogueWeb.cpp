#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontFamilies.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Tamo {

namespace {

// The page's default fonts, by their paths in its files: the web build's list (cmake/Web.cmake).
constexpr const char* WEB_DEFAULT_FONTS[] = {TAMO_WEB_DEFAULT_FONTS};

}

// The page's default set, in the order that fallback walks it: each file's first face, opened
// for its family name and its characters, its outlines read only when a face of it loads.
struct FontLibrary::Catalogue {
    struct Entry {
        std::string path;
        FT_Face face;
    };

    explicit Catalogue(FT_Library freeType)
    {
        for (const char* path : WEB_DEFAULT_FONTS) {
            FT_Face face = nullptr;
            if (FT_New_Face(freeType, path, 0, &face) == 0) {
                entries.push_back({path, face});
            }
        }
    }
    ~Catalogue()
    {
        for (const Entry& entry : entries) {
            FT_Done_Face(entry.face);
        }
    }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // The entry of `family`, or the set's first for any other family; null for an empty set.
    const Entry* find(const std::string& family) const
    {
        for (const Entry& entry : entries) {
            if (entry.face->family_name != nullptr && isSameName(family, entry.face->family_name)) {
                return &entry;
            }
        }
        return entries.empty() ? nullptr : &entries.front();
    }

    std::vector<Entry> entries;
};

void FontLibrary::CatalogueDeleter::operator()(Catalogue* catalogue) const { delete catalogue; }

// Opened at the first pattern or fallback, which a game that only loads its own files never
// asks for.
FontLibrary::Catalogue& FontLibrary::catalogue()
{
    if (catalogue_ == nullptr) {
        catalogue_.reset(new Catalogue(freeType_));
    }
    return *catalogue_;
}

// The web has no fontconfig: a pattern names one of the page's default fonts by its family,
// and any other family takes the first of them, with the notice the desktop gives for a
// family that is not installed.
std::unique_ptr<FontFace> FontLibrary::loadPattern(const char* pattern, const std::string& absence, int pixelHeight)
{
    const std::string family = familyOf(pattern);
    const Catalogue::Entry* match = catalogue().find(family);
    if (match == nullptr) {
        reportLoadFailure("font", pattern, absence + ", and the page has no default fonts");
        return nullptr;
    }
    const std::string matchedFamily = match->face->family_name != nullptr ? match->face->family_name : "";
    std::string error;
    std::unique_ptr<FontFace> face = loadFile({match->path, 0}, pixelHeight, error);
    if (face == nullptr) {
        reportLoadFailure("font", pattern, "the default font " + match->path + " does not load: " + error);
    } else if (!family.empty() && !isGenericFamily(family) && !isSameName(family, matchedFamily)) {
        reportLoadNotice(std::string("font \"") + pattern + "\" is not in the page; using " + matchedFamily + " from "
                         + match->path);
    }
    return face;
}

const FontFace* FontLibrary::lookUpFallback(char32_t codePoint, int pixelHeight)
{
    for (const Catalogue::Entry& entry : catalogue().entries) {
        if (FT_Get_Char_Index(entry.face, codePoint) != 0) {
            return loadFallback({entry.path, 0}, pixelHeight);
        }
    }
    return nullptr;
}

}
