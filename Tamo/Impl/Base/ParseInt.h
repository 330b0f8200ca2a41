#ifndef TAMO_IMPL_BASE_PARSEINT_H
#define TAMO_IMPL_BASE_PARSEINT_H

#include <string>

namespace Tamo {

// Reads a settings value as atoi does (leading white space, optional sign, digits up to
// the first non-digit, 0 when there are none), except that a number beyond the range of
// int gives the nearest int instead of undefined behaviour.
int parseInt(const std::string& text);

}

#endif
