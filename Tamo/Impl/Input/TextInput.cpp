// sdl12-compat passes on only the characters that come with a key press, so what dead keys or
// an input method type would never arrive; the SDL2 that it runs on has every character, the
// text being composed, the key repeat and the clipboard. A departure from SDL 1.2's start-up:
// after the window is up, SDL2's SDL_AddEventWatch and SDL_StartTextInput are called, looked
// up at run time since their names are SDL 1.2's too, in the copy that sdl12-compat has
// loaded. Without one (another SDL 1.2, the tests' fakes) nothing is typed.
#include "Impl/Input/TextInput.h"

#include "Impl/Base/Sdl2Library.h"

#include <cstdint>
#include <cstring>

namespace Tamo {

namespace {

// SDL2's events and rectangle, whose header cannot be included beside SDL 1.2's.
constexpr std::uint32_t SDL2_KEYDOWN = 0x300;
constexpr std::uint32_t SDL2_TEXTEDITING = 0x302;
constexpr std::uint32_t SDL2_TEXTINPUT = 0x303;
constexpr std::size_t SDL2_TEXT_SIZE = 32;
struct Sdl2TextEvent {
    std::uint32_t type;
    std::uint32_t timestamp;
    std::uint32_t windowID;
    char text[SDL2_TEXT_SIZE];
    // SDL_TEXTEDITING's cursor and selection, in characters.
    std::int32_t start;
    std::int32_t length;
};
struct Sdl2KeyboardEvent {
    std::uint32_t type;
    std::uint32_t timestamp;
    std::uint32_t windowID;
    std::uint8_t state;
    std::uint8_t repeat;
};
struct Sdl2Rect {
    int x, y, w, h;
};

using EventFilter = int (*)(void* userdata, void* event);
using EventWatchFunction = void (*)(EventFilter filter, void* userdata);
using VoidFunction = void (*)();
using SetRectFunction = void (*)(const Sdl2Rect* rect);
using GetClipboardFunction = char* (*)();
using SetClipboardFunction = int (*)(const char* text);
using FreeFunction = void (*)(void* memory);

template <typename Function> Function find(void* library, const char* name)
{
    return library == nullptr ? nullptr : reinterpret_cast<Function>(findInSdl2(library, name));
}

// The text is cut at its terminator or at the field's end, whichever comes first.
std::string textOf(const Sdl2TextEvent& event) { return std::string(event.text, strnlen(event.text, SDL2_TEXT_SIZE)); }

}

TextInput::TextInput(const Receiver& receiver) : receiver_(receiver), sdl2_(nullptr)
{
    // Only the copy already there is of use, as only it queues the window's events.
    void* sdl2 = openSdl2(true);
    if (sdl2 == nullptr) {
        return;
    }
    const auto addWatch = find<EventWatchFunction>(sdl2, "SDL_AddEventWatch");
    const auto startTextInput = find<VoidFunction>(sdl2, "SDL_StartTextInput");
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

void TextInput::setActive(bool isActive)
{
    const auto function = find<VoidFunction>(sdl2_, isActive ? "SDL_StartTextInput" : "SDL_StopTextInput");
    if (function != nullptr) {
        function();
    }
}

void TextInput::setArea(int x, int y, int width, int height)
{
    const auto setRect = find<SetRectFunction>(sdl2_, "SDL_SetTextInputRect");
    if (setRect != nullptr) {
        const Sdl2Rect rect{x, y, width, height};
        setRect(&rect);
    }
}

std::string TextInput::getClipboardText() const
{
    const auto getText = find<GetClipboardFunction>(sdl2_, "SDL_GetClipboardText");
    const auto release = find<FreeFunction>(sdl2_, "SDL_free");
    if (getText == nullptr || release == nullptr) {
        return std::string();
    }
    char* text = getText();
    std::string copy = text != nullptr ? text : "";
    release(text);
    return copy;
}

bool TextInput::setClipboardText(const char* utf8)
{
    const auto setText = find<SetClipboardFunction>(sdl2_, "SDL_SetClipboardText");
    return setText != nullptr && setText(utf8) == 0;
}

int TextInput::watch(void* self, void* event)
{
    const auto* input = static_cast<const TextInput*>(self);
    const Receiver& receiver = input->receiver_;
    const std::uint32_t type = *static_cast<const std::uint32_t*>(event);
    if (type == SDL2_TEXTINPUT) {
        receiver.typed(receiver.context, textOf(*static_cast<const Sdl2TextEvent*>(event)).c_str());
    } else if (type == SDL2_TEXTEDITING) {
        const auto* editing = static_cast<const Sdl2TextEvent*>(event);
        receiver.composing(receiver.context, textOf(*editing).c_str(), editing->start);
    } else if (type == SDL2_KEYDOWN && static_cast<const Sdl2KeyboardEvent*>(event)->repeat != 0) {
        receiver.repeated(receiver.context);
    }
    // An event watch's answer is ignored; 1 as for a filter that keeps the event.
    return 1;
}

}
