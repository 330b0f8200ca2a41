#include "Impl/Graphics/MessageBox.h"

#include <emscripten.h>

namespace Tamo {

// web/shell.html's error line; a page without one keeps the console's copy on standard error.
void showMessageBox(const char* caption, const std::string& text)
{
    EM_ASM(
        {
            if (Module.tamoShowError) {
                Module.tamoShowError(UTF8ToString($0) + ': ' + UTF8ToString($1));
            }
        },
        caption, text.c_str());
}

}
