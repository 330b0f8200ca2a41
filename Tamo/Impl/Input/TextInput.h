#ifndef TAMO_IMPL_INPUT_TEXTINPUT_H
#define TAMO_IMPL_INPUT_TEXTINPUT_H

namespace Tamo {

// Typed text: while it exists, the receiver is given the UTF-8 text of what the player types
// (whole characters, as the platform delivers them: a key press, a dead key's result or an
// input method's committed text), on the thread that queues the event; after it is destroyed,
// nothing more. Where the platform cannot deliver text, nothing is typed and nothing fails.
// Twins: TextInput.cpp watches SDL2's text-input events under sdl12-compat, TextInputWeb.cpp
// the page's key events.
class TextInput {
public:
    // Called with each event's UTF-8 text, on the thread that queues the event.
    using Receiver = void (*)(void* context, const char* utf8);

    TextInput(Receiver receiver, void* context);
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

private:
    static int watch(void* self, void* event);

    Receiver receiver_;
    void* context_;
    void* sdl2_;
};

}

#endif
