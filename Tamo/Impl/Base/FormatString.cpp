/*
 * Formats into a zeroed stack buffer one byte longer than the limit, which leaves room for
 * vsnprintf's terminator.
 */
#include "Impl/Base/FormatString.h"

#include <cstdarg>
#include <cstdio>

namespace Tamo {

std::string formatString(const char* format, ...)
{
    char buffer[FORMAT_STRING_MAX + 1] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

}
