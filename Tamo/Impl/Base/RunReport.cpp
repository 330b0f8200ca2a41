/*
 * Frames a message as one complete line for writeErrorLine.
 */
#include "Impl/Base/RunReport.h"

#include "Impl/Base/ErrorOutput.h"

namespace Tamo {

void reportRunProblem(const std::string& text) { writeErrorLine("Tamo: " + text + "\n"); }

}
