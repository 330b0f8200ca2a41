#include "Settings/Settings.h"

#include <unistd.h>

namespace Tamo {

namespace {

// The file is bound to the directory current when the library is loaded: a game that
// changes directory while it runs still saves where the next start reads. Without a
// current directory the name stays relative.
std::string absolutePath(const std::string& name)
{
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr) {
        return name;
    }
    return std::string(buffer) + "/" + name;
}

}

// SystemImpl::initialize turns the save on.
CIniFileA settings(absolutePath("system.ini"), false, /*isSavedAtDestruction=*/false);

}
