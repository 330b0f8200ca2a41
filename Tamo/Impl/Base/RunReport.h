#ifndef TAMO_IMPL_BASE_RUNREPORT_H
#define TAMO_IMPL_BASE_RUNREPORT_H

#include <string>

namespace Tamo {

// One line on standard error about a recording, a replay or a variable of the environment
// (TAMO_*) that is set wrong, or about a device that the run goes on without, as
// "Tamo: <text>". Always written: the person who set the variable asked for it, and a game
// that falls silent must say why.
void reportRunProblem(const std::string& text);

}

#endif
