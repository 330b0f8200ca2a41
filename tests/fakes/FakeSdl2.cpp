/*
 * Plays the part of SDL2 for the library under test. The send functions build an event in SDL2's
 * memory layout and pass its address to the registered watches before they return. In the other
 * direction, the SDL_ functions store what the library asked for in the one Sdl2 record, where a
 * test reads it.
 */
#include "fakes/FakeSdl2.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// SDL2's layouts, as its headers give them.
constexpr std::uint32_t KEYDOWN = 0x300;
constexpr std::uint32_t TEXTEDITING = 0x302;
constexpr std::uint32_t TEXTINPUT = 0x303;
struct TextEvent {
    std::uint32_t type;
    std::uint32_t timestamp;
    std::uint32_t windowID;
    char text[32];
    std::int32_t start;
    std::int32_t length;
};
struct KeyboardEvent {
    std::uint32_t type;
    std::uint32_t timestamp;
    std::uint32_t windowID;
    std::uint8_t state;
    std::uint8_t repeat;
    std::uint8_t padding[2];
    std::int32_t scancode;
    std::int32_t sym;
    std::uint16_t mod;
    std::uint32_t unused;
};
struct Rect {
    int x, y, w, h;
};
using Filter = int (*)(void* userdata, void* event);

std::vector<std::pair<Filter, void*>>& watches()
{
    static std::vector<std::pair<Filter, void*>> list;
    return list;
}

void send(void* event)
{
    // Walks a copy, so a filter may add or remove watches while it runs without invalidating the
    // loop. A watch removed meanwhile still gets this event.
    for (const auto& [filter, userdata] : std::vector<std::pair<Filter, void*>>(watches())) {
        filter(userdata, event);
    }
}

TextEvent textEvent(std::uint32_t type, const char* utf8)
{
    TextEvent event{};
    event.type = type;
    // At most 31 bytes are copied and the zeroed event supplies the terminator. Longer text is cut
    // by bytes, which may split a UTF-8 character.
    std::strncpy(event.text, utf8, sizeof event.text - 1);
    return event;
}

}

namespace fake {

Sdl2& sdl2()
{
    static Sdl2 knobs;
    return knobs;
}

void sendTextEditing(const char* utf8, int cursor)
{
    TextEvent event = textEvent(TEXTEDITING, utf8);
    event.start = cursor;
    send(&event);
}

void sendKeyRepeat()
{
    KeyboardEvent event{};
    event.type = KEYDOWN;
    event.state = 1;
    event.repeat = 1;
    send(&event);
}

void sendTextInput(const char* utf8)
{
    TextEvent event = textEvent(TEXTINPUT, utf8);
    send(&event);
}

}

extern "C" {

void SDL_AddEventWatch(Filter filter, void* userdata)
{
    watches().emplace_back(filter, userdata);
    fake::sdl2().watchCount = static_cast<int>(watches().size());
}

void SDL_DelEventWatch(Filter filter, void* userdata)
{
    std::vector<std::pair<Filter, void*>>& list = watches();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Function and userdata together identify a watch. Only the first match goes, and the loop
        // must stop there because erase invalidates the iterator.
        if (it->first == filter && it->second == userdata) {
            list.erase(it);
            break;
        }
    }
    fake::sdl2().watchCount = static_cast<int>(list.size());
}

void SDL_StartTextInput() { fake::sdl2().isTextInputOn = true; }

void SDL_StopTextInput() { fake::sdl2().isTextInputOn = false; }

void SDL_SetTextInputRect(const Rect* rect)
{
    fake::Sdl2& knobs = fake::sdl2();
    knobs.areaX = rect->x;
    knobs.areaY = rect->y;
    knobs.areaWidth = rect->w;
    knobs.areaHeight = rect->h;
}

// The caller owns this copy and gives it back through SDL_free; strdup allocates with malloc,
// which matches the free there.
char* SDL_GetClipboardText() { return strdup(fake::sdl2().clipboard.c_str()); }

int SDL_SetClipboardText(const char* text)
{
    fake::sdl2().clipboard = text;
    return 0;
}

void SDL_free(void* memory) { std::free(memory); }
}
