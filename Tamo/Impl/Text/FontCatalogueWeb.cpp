// The web has no fontconfig: the catalogue holds the page's default fonts alone
// (FontFileCatalogue.h), and any family that none of them has takes the first.
#include "Impl/Text/FontFileCatalogue.h"

#include <iterator>

namespace Tamo {

namespace {

// The page's default fonts, by their paths in its files: the web build's list (cmake/Web.cmake).
constexpr const char* WEB_DEFAULT_FONTS[] = {TAMO_WEB_DEFAULT_FONTS};

}

CataloguedFontFiles cataloguedFontFiles() { return {{std::begin(WEB_DEFAULT_FONTS), std::end(WEB_DEFAULT_FONTS)}, 0}; }

const CatalogueWords CATALOGUE_WORDS = {", and the page has no default fonts", "the default font ",
                                        "is not in the page"};

}
