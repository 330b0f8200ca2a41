#ifndef TAMO_IMPL_GRAPHICS_SCREENSHOT_H
#define TAMO_IMPL_GRAPHICS_SCREENSHOT_H

#include <string>

namespace Tamo {

// Saves a rectangle of the frame being drawn as a PNG file, top row first; `x` and `y` are
// its lower left corner in OpenGL's window coordinates. Read from the back buffer, so it must
// come before the swap, which leaves that buffer undefined. True when the file was written.
bool saveScreenshot(const std::string& fileName, int x, int y, int width, int height);

}

#endif
