#ifndef TAMO_IMPL_TEXT_FONTFILECATALOGUE_H
#define TAMO_IMPL_TEXT_FONTFILECATALOGUE_H

// The catalogue of the platforms without fontconfig, the web and Windows: a list of font
// files, each file's first face opened for its family name and its characters, its outlines
// read only when a face of it loads. A pattern names the family of one of them, and fallback
// walks them in their order. FontFileCatalogue.cpp keeps FontLibrary::Catalogue's contract
// with it for both; each platform's twin of FontCatalogue gives the files and the words.
#include <cstddef>
#include <string>
#include <vector>

namespace Tamo {

struct CataloguedFontFiles {
    std::vector<std::string> paths;
    // Where the default set that the game ships begins: the font of a family that no file has.
    // At the end where there is no default set, and the first file is taken instead.
    std::size_t firstDefault;
};

// The platform's files, in the order that fallback walks them.
CataloguedFontFiles cataloguedFontFiles();

// The platform's words in the lines about a pattern: what follows the reason when there is no
// font at all, what names a matched file that does not load, and where a family that is not
// found was looked for.
struct CatalogueWords {
    const char* noFontAtAll;
    const char* matchedFont;
    const char* familyMissing;
};
extern const CatalogueWords CATALOGUE_WORDS;

}

#endif
