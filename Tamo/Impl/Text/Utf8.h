#ifndef TAMO_IMPL_TEXT_UTF8_H
#define TAMO_IMPL_TEXT_UTF8_H

#include <cstddef>
#include <vector>

namespace Tamo {

// The text of this room: fonts found by file or by fontconfig pattern, with fallback for the
// characters a font lacks; shaping by HarfBuzz, cached; line breaks by Unicode's rules; and
// the glyph atlas that the drawing samples.

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Appends the code points of the zero-terminated `text` to `codePoints`. A sequence is a lead
// byte and the continuation bytes it announces; each malformed one (cut short by any other
// byte, overlong, a surrogate, past U+10FFFF, a stray continuation byte, 0xFE or 0xFF) is one
// U+FFFD, and decoding goes on at the byte that ended it. Nothing past the zero is read.
// `starts`, when given, gets the offset of each code point's first byte.
void decodeUtf8(const char* text, std::vector<char32_t>& codePoints, std::vector<std::size_t>* starts = nullptr);

}

#endif
