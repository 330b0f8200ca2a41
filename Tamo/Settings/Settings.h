#ifndef TAMO_SETTINGS_SETTINGS_H
#define TAMO_SETTINGS_SETTINGS_H

#include "Settings/IniFileA.h"

namespace Tamo {

// The player's settings, "system.ini" in the current directory: read when the library is
// loaded, written back when it is unloaded. The managers read their values when they are
// created and write them when they are destroyed.
extern CIniFileA settings;

}

#endif
