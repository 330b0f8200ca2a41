#include "Settings/Settings.h"

namespace Tamo {

CIniFileA settings("system.ini", false);

}
