/*
 * Writes text to standard error, adding no newline, and flushes it.
 */
#include "Impl/Base/ErrorOutput.h"

#include <cstdio>

namespace Tamo {

void writeErrorLine(const std::string& line)
{
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}
