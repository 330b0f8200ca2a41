#include "Settings/Settings.h"

#include "Impl/Base/PathChecks.h"

namespace Tamo {

// SystemImpl::initialize turns the save on. The file is bound to the directory current when
// the library is loaded: a game that changes directory while it runs still saves where the
// next start reads.
CIniFileA settings(pathInCurrentDirectory("system.ini"), false, /*isSavedAtDestruction=*/false);

}
