#include "Impl/Input/TextInput.h"

// web/tamo-library.js: the receiver is given the character of every key press that types one,
// as the desktop's SDL2 gives it; null stops it.
extern "C" void tamo_watch_typed_text(void (*receiver)(void* context, const char* utf8), void* context);

namespace Tamo {

// The browser's SDL 1.2 is Emscripten's own, with no SDL2 beneath it to watch: the page's key
// events are watched instead. What an input method composes is left out, as a page would need
// a text field of its own to receive it; the clipboard is left out too, as a browser lends it
// only while it handles a user's gesture, and the page reads it only with the user's leave.
TextInput::TextInput(const Receiver& receiver) : receiver_(receiver), sdl2_(nullptr)
{
    tamo_watch_typed_text(receiver_.typed, receiver_.context);
}

TextInput::~TextInput() { tamo_watch_typed_text(nullptr, nullptr); }

void TextInput::setActive(bool /*isActive*/) {}

void TextInput::setArea(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}

std::string TextInput::getClipboardText() const { return std::string(); }

bool TextInput::setClipboardText(const char* /*utf8*/) { return false; }

}
