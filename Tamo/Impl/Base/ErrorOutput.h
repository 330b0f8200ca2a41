#ifndef TAMO_IMPL_BASE_ERROROUTPUT_H
#define TAMO_IMPL_BASE_ERROROUTPUT_H

#include <string>

namespace Tamo {

// Writes `line`, which ends in '\n', where the game's programmer reads what the library has to
// say (precondition reports, run problems, load failures, showError's text): standard error,
// flushed at once. On Windows a game is a GUI program whose standard error leads nowhere when
// the player starts it from Explorer; the lines then go to the log file "tamo.log" in the
// directory current when the library was loaded, beside system.ini (ErrorLog.h).
void writeErrorLine(const std::string& line);

}

#endif
