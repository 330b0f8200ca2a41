#ifndef TAMO_SETTINGS_SETTINGS_H
#define TAMO_SETTINGS_SETTINGS_H

#include "Settings/IniFileA.h"

namespace Tamo {

// The player's settings, "system.ini" in the directory that is current when the library is
// loaded: read then, and written back to that same file when the library is unloaded, once
// the process has called System::initialize (a tool or a unit test that only links the
// library leaves its directory as it found it). The managers read their values when they
// are created and write them when they are destroyed.
extern CIniFileA settings;

}

#endif
