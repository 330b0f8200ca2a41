#ifndef TAMO_IMPL_BASE_PRINTABLETEXT_H
#define TAMO_IMPL_BASE_PRINTABLETEXT_H

#include <cstddef>
#include <string>

namespace Tamo {

// Text from outside (a recording's caption, a file name, an environment variable) made safe
// to print on a terminal: control bytes, which could clear the screen or set its title, and
// DEL become \xNN; past `limit` bytes the rest is cut and "..." says so. Bytes from 0x80 up
// stay, so UTF-8 prints as it is.
std::string printableText(const std::string& text, std::size_t limit = 200);

}

#endif
