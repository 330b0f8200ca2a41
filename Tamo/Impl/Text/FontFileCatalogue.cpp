#include "Impl/Text/FontFileCatalogue.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontFamilies.h"
#include "Impl/Text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Tamo {

struct FontLibrary::Catalogue {
    struct Entry {
        std::string path;
        FT_Face face;
    };

    explicit Catalogue(FT_Library freeType)
    {
        const CataloguedFontFiles files = cataloguedFontFiles();
        for (std::size_t i = 0; i < files.paths.size(); ++i) {
            if (i == files.firstDefault) {
                firstDefault = entries.size();
            }
            FT_Face face = nullptr;
            if (FT_New_Face(freeType, files.paths[i].c_str(), 0, &face) == 0) {
                entries.push_back({files.paths[i], face});
            }
        }
        if (files.firstDefault >= files.paths.size()) {
            firstDefault = entries.size();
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

    // The entry of `family`, or for any other family the default set's first (the first
    // entry where the default set has none); null where there is no font at all.
    const Entry* find(const std::string& family) const
    {
        for (const Entry& entry : entries) {
            if (entry.face->family_name != nullptr && isSameName(family, entry.face->family_name)) {
                return &entry;
            }
        }
        if (entries.empty()) {
            return nullptr;
        }
        return firstDefault < entries.size() ? &entries[firstDefault] : &entries.front();
    }

    std::vector<Entry> entries;
    std::size_t firstDefault = 0;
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

// A family that no file has takes the default set's first, with the notice the desktop gives
// for a family that is not installed.
std::unique_ptr<FontFace> FontLibrary::loadPattern(const char* pattern, const std::string& absence, int pixelHeight)
{
    const std::string family = familyOf(pattern);
    const Catalogue::Entry* match = catalogue().find(family);
    if (match == nullptr) {
        reportLoadFailure("font", pattern, absence + CATALOGUE_WORDS.noFontAtAll);
        return nullptr;
    }
    const std::string matchedFamily = match->face->family_name != nullptr ? match->face->family_name : "";
    std::string error;
    std::unique_ptr<FontFace> face = loadFile({match->path, 0}, pixelHeight, error);
    if (face == nullptr) {
        reportLoadFailure("font", pattern,
                          std::string(CATALOGUE_WORDS.matchedFont) + match->path + " does not load: " + error);
    } else if (!family.empty() && !isGenericFamily(family) && !isSameName(family, matchedFamily)) {
        reportLoadNotice(std::string("font \"") + pattern + "\" " + CATALOGUE_WORDS.familyMissing + "; using "
                         + matchedFamily + " from " + match->path);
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
