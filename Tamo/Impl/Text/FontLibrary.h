#ifndef TAMO_IMPL_TEXT_FONTLIBRARY_H
#define TAMO_IMPL_TEXT_FONTLIBRARY_H

#include "Impl/Text/FontBytes.h"
#include "Impl/Text/FontFace.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

struct FT_LibraryRec_;

namespace Tamo {

// FreeType and a catalogue of fonts, once for every font: faces loaded from files or found by
// pattern, and the fallback face for each character that a font lacks, as a browser finds
// one: one catalogue lookup per character and size, remembered while a font of that size is
// loaded. The catalogue is fontconfig's on the desktop, and the page's default set of fonts on
// the web. Every face of a file, at every size, shares the file's bytes.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file `fileOrPattern` (relative to the current directory), or where there is
    // nothing of that name (whatever the system's reason), fontconfig's best match for it as a
    // pattern; null when nothing loads, with one load line saying why. A match of another
    // family than the one asked for loads, with a line naming the file chosen.
    std::unique_ptr<FontFace> load(const char* fileOrPattern, int pixelHeight);
    // A face at `pixelHeight` that has a glyph for `codePoint`, or null when fontconfig knows
    // none. The faces stay loaded until releaseFallbacks of their size.
    const FontFace* findFallback(char32_t codePoint, int pixelHeight);
    // Frees the fallback faces of `pixelHeight`, for when no font of that size is left to use
    // them; `beforeFreeing` is told of each face first.
    void releaseFallbacks(int pixelHeight, const std::function<void(const FontFace&)>& beforeFreeing);
    // How many font files' bytes are in memory, and how many fallback faces, at every size.
    std::size_t getFileCount() const { return files_.getHeldCount(); }
    std::size_t getFallbackFaceCount() const;

private:
    struct FontFile {
        std::string path;
        int index;
    };
    // The fallback faces of one size, by file and face index, and the face found for each
    // code point, null when there is none.
    struct Fallbacks {
        std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
        std::unordered_map<char32_t, const FontFace*> faceFor;
    };

    std::unique_ptr<FontFace> loadFile(const FontFile& file, int pixelHeight, std::string& error);
    // `absence` says why `pattern` is no file's name, as the load line's first words.
    std::unique_ptr<FontFace> loadPattern(const char* pattern, const std::string& absence, int pixelHeight);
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
    FontFiles files_;
    // By pixel size.
    std::map<int, Fallbacks> fallbacks_;
};

}

#endif
