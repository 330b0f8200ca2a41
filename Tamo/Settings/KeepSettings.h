#ifndef TAMO_SETTINGS_KEEPSETTINGS_H
#define TAMO_SETTINGS_KEEPSETTINGS_H

namespace Tamo {

// Called by a manager that has just written a changed setting into `settings` (the volume,
// the full-screen switch, the assignments when the key screen closes). The desktop writes
// the file once, when the library unloads, and does nothing here; a page is closed without
// unloading anything, so the web build saves the document now, and to IndexedDB after it.
void keepSettings();

}

#endif
