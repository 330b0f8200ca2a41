#ifndef TAMO_TESTS_TEXT_MADEFONTS_H
#define TAMO_TESTS_TEXT_MADEFONTS_H

#include <string>
#include <vector>

// Fonts that a test writes for itself, of a size no committed font has.
namespace text {

// The bytes of a TrueType font whose one glyph, for "A", is a filled square `side` units
// across standing on the baseline, with an advance of `side`, in a font of `unitsPerEm`.
std::string squareTrueType(int unitsPerEm, int side);

// The text of a BDF font of one strike `pixelSize` pixels to the em (ascent `ascent`, the rest
// below the baseline), whose one glyph, for "A", is `rows` ('#' inked, '.' not), its bottom row
// on the baseline, with an advance of `advance` pixels.
std::string oneStrikeBdf(int pixelSize, int ascent, const std::vector<std::string>& rows, int advance);

}

#endif
