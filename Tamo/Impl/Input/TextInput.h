#ifndef TAMO_IMPL_INPUT_TEXTINPUT_H
#define TAMO_IMPL_INPUT_TEXTINPUT_H

#include <string>

namespace Tamo {

// Typed text and what goes with editing it: while it exists, the receiver is given the UTF-8
// text of what the player types (whole characters, as the platform delivers them: a key
// press, a dead key's result or an input method's committed text), the text an input method
// is composing, and each firing of the system's key repeat, on the thread that queues the
// event; after it is destroyed, nothing more. It turns text input on and off, places an input
// method's window and reaches the clipboard. Where the platform cannot deliver something,
// nothing of it arrives and nothing fails.
// Twins: TextInput.cpp watches SDL2's events under sdl12-compat and reaches its text input and
// clipboard, TextInputWeb.cpp the page's key events (no composing text, no clipboard; the
// browser's repeats come as key presses of a key already down).
class TextInput {
public:
    struct Receiver {
        void* context;
        // Each event's UTF-8 text.
        void (*typed)(void* context, const char* utf8);
        // The text being composed (UTF-8, "" once it is committed or dropped), and its cursor
        // in characters from its start.
        void (*composing)(void* context, const char* utf8, int cursor);
        // The system's key repeat fired for the key pressed last.
        void (*repeated)(void* context);
    };

    explicit TextInput(const Receiver& receiver);
    ~TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // On at the start.
    void setActive(bool isActive);
    // Where an input method shows its window: a rectangle in window pixels.
    void setArea(int x, int y, int width, int height);
    // "" without a clipboard or text on it.
    std::string getClipboardText() const;
    // False when the text could not be put on the clipboard.
    bool setClipboardText(const char* utf8);

private:
    static int watch(void* self, void* event);

    Receiver receiver_;
    void* sdl2_;
};

}

#endif
