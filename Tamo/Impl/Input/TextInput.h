#ifndef TAMO_IMPL_INPUT_TEXTINPUT_H
#define TAMO_IMPL_INPUT_TEXTINPUT_H

namespace Tamo {

// Typed text from SDL2's text-input events. sdl12-compat passes on only the characters that
// come with a key press, so what dead keys or an input method type would never arrive; the
// SDL2 that it runs on has every character. A departure from SDL 1.2's start-up: after the
// window is up, SDL2's SDL_AddEventWatch and SDL_StartTextInput are called, looked up at run
// time since their names are SDL 1.2's too, in the copy that sdl12-compat has loaded. Without
// one (another SDL 1.2, the tests' fakes) nothing is typed.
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
