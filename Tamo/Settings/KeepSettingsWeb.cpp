#include "Settings/KeepSettings.h"

#include "Settings/Settings.h"

#include <emscripten.h>

namespace Tamo {

// The document goes to the file that IndexedDB backs (web/tamo-pre.js mounts it), then the
// file system is copied to IndexedDB; the copy finishes after the call returns.
void keepSettings()
{
    if (settings.saveNow()) {
        EM_ASM(Module.tamoKeepFiles(););
    }
}

}
