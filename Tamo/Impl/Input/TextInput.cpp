// sdl12-compat passes on only the characters that come with a key press, so what dead keys or
// an input method type would never arrive; the SDL2 that it runs on has every character. A
// departure from SDL 1.2's start-up: after the window is up, SDL2's SDL_AddEventWatch and
// SDL_StartTextInput are called, looked up at run time since their names are SDL 1.2's too, in
// the copy that sdl12-compat has loaded. Without one (another SDL 1.2, the tests' fakes)
// nothing is typed.
#include "Impl/Input/TextInput.h"

#include "Impl/Base/Sdl2Library.h"

#include <cstdint>
#include <cstring>

namespace Tamo {

namespace {

// SDL2's SDL_TextInputEvent, whose header cannot be included beside SDL 1.2's.
constexpr std::uint32_t SDL2_TEXTINPUT = 0x303;
constexpr std::size_t SDL2_TEXT_SIZE = 32;
struct Sdl2TextInputEvent {
    std::uint32_t type;
    std::uint32_t timestamp;
    std::uint32_t windowID;
    char text[SDL2_TEXT_SIZE];
};

using EventFilter = int (*)(void* userdata, void* event);
using EventWatchFunction = void (*)(EventFilter filter, void* userdata);
using StartTextInputFunction = void (*)();

template <typename Function> Function find(void* library, const char* name)
{
    return reinterpret_cast<Function>(findInSdl2(library, name));
}

}

TextInput::TextInput(Receiver receiver, void* context) : receiver_(receiver), context_(context), sdl2_(nullptr)
{
    // Only the copy already there is of use, as only it queues the window's events.
    void* sdl2 = openSdl2(true);
    if (sdl2 == nullptr) {
        return;
    }
    const auto addWatch = find<EventWatchFunction>(sdl2, "SDL_AddEventWatch");
    const auto startTextInput = find<StartTextInputFunction>(sdl2, "SDL_StartTextInput");
    if (addWatch == nullptr || startTextInput == nullptr
        || find<EventWatchFunction>(sdl2, "SDL_DelEventWatch") == nullptr) {
        closeSdl2(sdl2);
        return;
    }
    sdl2_ = sdl2;
    addWatch(&TextInput::watch, this);
    startTextInput();
}

TextInput::~TextInput()
{
    if (sdl2_ == nullptr) {
        return;
    }
    find<EventWatchFunction>(sdl2_, "SDL_DelEventWatch")(&TextInput::watch, this);
    closeSdl2(sdl2_);
}

// The text is cut at its terminator or at the field's end, whichever comes first.
int TextInput::watch(void* self, void* event)
{
    const auto* textEvent = static_cast<const Sdl2TextInputEvent*>(event);
    if (textEvent->type == SDL2_TEXTINPUT) {
        char text[SDL2_TEXT_SIZE + 1] = {};
        std::memcpy(text, textEvent->text, SDL2_TEXT_SIZE);
        const auto* input = static_cast<const TextInput*>(self);
        input->receiver_(input->context_, text);
    }
    // An event watch's answer is ignored; 1 as for a filter that keeps the event.
    return 1;
}

}
