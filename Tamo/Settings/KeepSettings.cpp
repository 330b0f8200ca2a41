/*
 * Gives keepSettings an empty body, so calling it writes nothing.
 */
#include "Settings/KeepSettings.h"

namespace Tamo {

void keepSettings() {}

}
