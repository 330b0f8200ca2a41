/*
 * Answers font requests through fontconfig: loadPattern turns a pattern into a loaded face, and
 * lookUpFallback finds a face for one character. Both reach the configuration through catalogue(),
 * which makes it on first use, and both reduce the match to a file path and face index for the
 * library's loaders. Patterns must be destroyed by hand, so strings are copied out of them first.
 */
#include "Impl/Text/FontLibrary.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontFamilies.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace Tamo {

namespace {

// An absent value gives an empty string. fontconfig keeps ownership of the text it returns, so the
// copy is what outlives the pattern.
std::string stringOf(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

int integerOf(FcPattern* pattern, const char* object)
{
    int value = 0;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : 0;
}

// fontconfig's best match for `pattern`, after its configured substitutions; null when it has
// no font at all.
FcPattern* bestMatch(FcConfig* config, FcPattern* pattern)
{
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    // Fills in what is still unset, after the configuration's rules; FcFontMatch expects both
    // steps to have run.
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    return FcFontMatch(config, pattern, &result);
}

bool isSameName(const std::string& a, const FcChar8* b)
{
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()), b) == 0;
}

// A font may carry its family name in several languages ("IPAexゴシック", "IPAexGothic").
bool isOfFamily(FcPattern* match, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (isSameName(family, name)) {
            return true;
        }
    }
    return false;
}

bool hasCharacter(FcPattern* match, char32_t codePoint)
{
    // The set belongs to the pattern and must not be destroyed here.
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch
        && FcCharSetHasChar(characters, codePoint) != 0;
}

}

// Null when fontconfig has no configuration at all.
struct FontLibrary::Catalogue {
    FcConfig* config = FcInitLoadConfigAndFonts();
    Catalogue() = default;
    ~Catalogue()
    {
        if (config != nullptr) {
            FcConfigDestroy(config);
        }
    }
    // A copy would destroy the same configuration twice.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
};

// Defined where Catalogue is complete, so that delete runs its destructor.
void FontLibrary::CatalogueDeleter::operator()(Catalogue* catalogue) const { delete catalogue; }

// Read at the first pattern or fallback: fontconfig's configuration and font list take a
// moment, which a game that draws no text in fonts never spends.
FontLibrary::Catalogue& FontLibrary::catalogue()
{
    if (catalogue_ == nullptr) {
        catalogue_.reset(new Catalogue());
    }
    return *catalogue_;
}

std::unique_ptr<FontFace> FontLibrary::loadPattern(const char* pattern, const std::string& absence, int pixelHeight)
{
    FcConfig* config = catalogue().config;
    FcPattern* asked = config != nullptr ? FcNameParse(reinterpret_cast<const FcChar8*>(pattern)) : nullptr;
    if (asked == nullptr) {
        reportLoadFailure("font", pattern, absence + ", and not a font pattern that fontconfig reads");
        return nullptr;
    }
    // Taken before bestMatch, whose substitutions edit the pattern in place and may add other
    // families to it.
    const std::string family = stringOf(asked, FC_FAMILY);
    FcPattern* match = bestMatch(config, asked);
    FcPatternDestroy(asked);
    if (match == nullptr) {
        reportLoadFailure("font", pattern, absence + ", and fontconfig knows no font");
        return nullptr;
    }
    const FontFile file{stringOf(match, FC_FILE), integerOf(match, FC_INDEX)};
    const std::string matchedFamily = stringOf(match, FC_FAMILY);
    // A notice is due only when a specific family was asked for and the match carries it under
    // none of its names: ":bold" names no family, so whatever matches will do.
    const bool isAnotherFamily = !family.empty() && !isGenericFamily(family) && !isOfFamily(match, family);
    FcPatternDestroy(match);
    std::string error;
    std::unique_ptr<FontFace> face = loadFile(file, pixelHeight, error);
    if (face == nullptr) {
        reportLoadFailure("font", pattern, "fontconfig's match " + file.path + " does not load: " + error);
    } else if (isAnotherFamily) {
        reportLoadNotice(std::string("font \"") + pattern + "\" is not installed; using " + matchedFamily + " from "
                         + file.path);
    }
    return face;
}

const FontFace* FontLibrary::lookUpFallback(char32_t codePoint, int pixelHeight)
{
    FcConfig* config = catalogue().config;
    if (config == nullptr) {
        return nullptr;
    }
    FcPattern* asked = FcPatternCreate();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, codePoint);
    FcPatternAddCharSet(asked, FC_CHARSET, characters);
    // The pattern holds its own reference to the set.
    FcCharSetDestroy(characters);
    FcPattern* match = bestMatch(config, asked);
    FcPatternDestroy(asked);
    if (match == nullptr) {
        return nullptr;
    }
    const FontFace* face = nullptr;
    // The best match is merely the nearest font and may still lack the character, so its coverage
    // is checked before a file is loaded.
    if (hasCharacter(match, codePoint)) {
        face = loadFallback({stringOf(match, FC_FILE), integerOf(match, FC_INDEX)}, pixelHeight);
    }
    FcPatternDestroy(match);
    return face;
}

}
