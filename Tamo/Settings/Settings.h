#ifndef TAMO_SETTINGS_SETTINGS_H
#define TAMO_SETTINGS_SETTINGS_H

#include "Settings/IniFileA.h"

namespace Tamo {

// The player's settings, "system.ini" in the directory that is current when the library is
// loaded: read then, and written back to that same file when the library is unloaded. The
// managers read their values when they are created and write them when they are destroyed.
extern CIniFileA settings;

}

#endif
