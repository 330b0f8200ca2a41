#ifndef TAMO_TESTS_RIG_CURSOR_H
#define TAMO_TESTS_RIG_CURSOR_H

namespace rig {

// Whether the cursor that the X server shows now has a pixel that is not transparent, read
// with XFixes. False without a display or the extension.
bool isCursorShown();

}

#endif
