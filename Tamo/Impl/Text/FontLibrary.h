#ifndef TAMO_IMPL_TEXT_FONTLIBRARY_H
#define TAMO_IMPL_TEXT_FONTLIBRARY_H

#include "Impl/Text/FontFace.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

struct FT_LibraryRec_;

namespace Tamo {

// FreeType and a catalogue of fonts, once for every font: faces loaded from files or found by
// pattern, and the fallback face for each character that a font lacks, as a browser finds
// one: one catalogue lookup per character and size, remembered. The catalogue is fontconfig's
// on the desktop, and the page's default set of fonts on the web.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file `fileOrPattern` (relative to the current directory), or where there is no
    // such file, fontconfig's best match for it as a pattern; null when nothing loads, with
    // one load line saying why. A match of another family than the one asked for loads, with
    // a line naming the file chosen.
    std::unique_ptr<FontFace> load(const char* fileOrPattern, int pixelHeight);
    // A face at `pixelHeight` that has a glyph for `codePoint`, or null when fontconfig knows
    // none. The faces stay loaded as long as the library.
    const FontFace* findFallback(char32_t codePoint, int pixelHeight);

private:
    struct FontFile {
        std::string path;
        int index;
    };

    std::unique_ptr<FontFace> loadFile(const FontFile& file, int pixelHeight, std::string& error);
    std::unique_ptr<FontFace> loadPattern(const char* pattern, int pixelHeight);
    // Where patterns and fallbacks are looked up, its type kept out of this header: each
    // platform's catalogue file defines it, its deleter, catalogue(), loadPattern and
    // lookUpFallback.
    struct Catalogue;
    struct CatalogueDeleter {
        void operator()(Catalogue* catalogue) const;
    };

    // The catalogue's face for `codePoint` at `pixelHeight`, or null; findFallback remembers it.
    const FontFace* lookUpFallback(char32_t codePoint, int pixelHeight);
    const FontFace* loadFallback(const FontFile& file, int pixelHeight);
    Catalogue& catalogue();

    FT_LibraryRec_* freeType_ = nullptr;
    std::unique_ptr<Catalogue, CatalogueDeleter> catalogue_;
    // By file, face index and size.
    std::map<std::pair<std::string, int>, std::map<int, std::unique_ptr<FontFace>>> fallbackFaces_;
    // By code point and size: the fallback face found, or null when there is none.
    std::unordered_map<unsigned long long, const FontFace*> fallbackFor_;
};

}

#endif
