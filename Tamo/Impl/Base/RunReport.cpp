/*
 * Prints one prefixed line to standard error, without consulting TAMO_QUIET.
 */
#include "Impl/Base/RunReport.h"

#include <cstdio>

namespace Tamo {

void reportRunProblem(const std::string& text) { std::fprintf(stderr, "Tamo: %s\n", text.c_str()); }

}
