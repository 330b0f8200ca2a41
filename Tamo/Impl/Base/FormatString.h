#ifndef TAMO_IMPL_BASE_FORMATSTRING_H
#define TAMO_IMPL_BASE_FORMATSTRING_H

#include <string>

namespace Tamo {

// printf-style formatting into a new string of at most FORMAT_STRING_MAX characters;
// a longer result is cut there.
constexpr std::size_t FORMAT_STRING_MAX = 1023;

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}

#endif
