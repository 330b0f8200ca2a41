#ifndef TAMO_IMPL_GRAPHICS_MESSAGEBOX_H
#define TAMO_IMPL_GRAPHICS_MESSAGEBOX_H

#include <string>

namespace Tamo {

// Shows `text` (UTF-8, lines apart by '\n') to the player under `caption`: in SDL2's message
// box on the desktop, where there is one, and in the error line of the page on the web.
void showMessageBox(const char* caption, const std::string& text);

}

#endif
