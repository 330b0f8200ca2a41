#include "Impl/Input/TextInput.h"

namespace Tamo {

// The browser's SDL 1.2 is Emscripten's own, with no SDL2 beneath it to watch, and a page
// would need an input element of its own for what an input method types: nothing is typed on
// the web.
TextInput::TextInput(Receiver receiver, void* context) : receiver_(receiver), context_(context), sdl2_(nullptr) {}

TextInput::~TextInput() = default;

}
