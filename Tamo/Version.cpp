#include <Tamo/Version.h>

namespace Tamo {

// Compiled into the library, so that the answer is the library's version, not the version
// of the headers a game was built with.
const char* getVersion() { return TAMO_VERSION_STRING; }

}
