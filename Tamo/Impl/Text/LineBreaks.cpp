/*
 * Finds line breaks by handing ICU the text as UTF-16 and mapping the boundaries it reports back
 * to code point indices. The iterator opened by the constructor serves every call and the scratch
 * vectors are refilled each time, so calls on one object must not overlap.
 */
#include "Impl/Text/LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <stdexcept>

namespace Tamo {

LineBreaks::LineBreaks()
{
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_LINE, "root", nullptr, 0, &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU's line breaks cannot start: ") + u_errorName(status));
    }
}

LineBreaks::~LineBreaks() { ubrk_close(iterator_); }

void LineBreaks::find(const char32_t* codePoints, std::size_t count, std::vector<std::uint8_t>& breaksBefore)
{
    breaksBefore.assign(count, 0);
    utf16_.clear();
    codePointOf_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const UChar32 codePoint = static_cast<UChar32>(codePoints[i]);
        if (U_IS_BMP(codePoint)) {
            utf16_.push_back(static_cast<char16_t>(codePoint));
            codePointOf_.push_back(i);
        } else {
            utf16_.push_back(static_cast<char16_t>(U16_LEAD(codePoint)));
            utf16_.push_back(static_cast<char16_t>(U16_TRAIL(codePoint)));
            // Both halves of a surrogate pair map to one code point: 'a' then U+1F600 gives three
            // units, mapped to 0, 1, 1.
            codePointOf_.insert(codePointOf_.end(), 2, i);
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator_, reinterpret_cast<const UChar*>(utf16_.data()), static_cast<std::int32_t>(utf16_.size()),
                 &status);
    if (U_FAILURE(status)) {
        return;  // no break found is a line that overflows, never a wrong one
    }
    for (std::int32_t unit = ubrk_following(iterator_, 0); unit != UBRK_DONE; unit = ubrk_next(iterator_)) {
        // ICU also reports the end of the text as a boundary, and no code point follows it to be
        // marked.
        if (static_cast<std::size_t>(unit) < utf16_.size()) {
            breaksBefore[codePointOf_[static_cast<std::size_t>(unit)]] = 1;
        }
    }
}

}
