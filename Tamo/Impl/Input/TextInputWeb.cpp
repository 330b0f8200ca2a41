#include "Impl/Input/TextInput.h"

// web/tamo-library.js: the receiver is given the character of every key press that types one,
// as the desktop's SDL2 gives it; null stops it.
extern "C" void tamo_watch_typed_text(Tamo::TextInput::Receiver receiver, void* context);

namespace Tamo {

// The browser's SDL 1.2 is Emscripten's own, with no SDL2 beneath it to watch: the page's key
// events are watched instead. What an input method composes is left out, as a page would need
// a text field of its own to receive it.
TextInput::TextInput(Receiver receiver, void* context) : receiver_(receiver), context_(context), sdl2_(nullptr)
{
    tamo_watch_typed_text(receiver_, context_);
}

TextInput::~TextInput() { tamo_watch_typed_text(nullptr, nullptr); }

}
