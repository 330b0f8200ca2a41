/*
 * Asks the X server for the current cursor image over a connection of its own and stops at the
 * first pixel that is not fully transparent.
 */
#include "rig/Cursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace rig {

bool isCursorShown()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool isShown = false;
    int eventBase = 0;
    int errorBase = 0;
    if (XFixesQueryExtension(display, &eventBase, &errorBase)) {
        XFixesCursorImage* image = XFixesGetCursorImage(display);
        if (image != nullptr) {
            const int count = image->width * image->height;
            // A pixel of 0x00FFFFFF has alpha 0 and does not count; 0x01000000 does.
            for (int i = 0; i < count && !isShown; ++i) {
                // ARGB in an unsigned long each; the alpha byte is the fourth.
                isShown = (image->pixels[i] >> 24 & 0xFF) != 0;
            }
            XFree(image);
        }
    }
    XCloseDisplay(display);
    return isShown;
}

}
