// SDL 1.2 counts its joysticks once, at its start, and knows no layout: which button is "A"
// differs by pad. The SDL2 that sdl12-compat runs on has the game-controller layer, its
// mapping database and hot-plug; its functions share their names with SDL 1.2's, so they are
// looked up at run time in the copy that sdl12-compat has loaded. Without one (another SDL
// 1.2, the tests' fakes) no pad is seen this way, and the joysticks' identifiers still work.
#include "Impl/Input/GamePads.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Base/Sdl2Library.h"

#include <cstdio>
#include <unistd.h>

namespace Tamo {

namespace {

// SDL2's game-controller subsystem, its guid and its enumerations' extent.
constexpr std::uint32_t SDL2_INIT_GAMECONTROLLER = 0x2000;
// Passed and returned by value across the looked-up functions, so its size and layout have to
// equal SDL2's own GUID struct: no SDL2 header is included here that could check it.
struct Sdl2Guid {
    std::uint8_t data[16];
};
// Two hexadecimal digits for each of the guid's 16 bytes and the closing null: 16 * 2 + 1 = 33.
constexpr int GUID_TEXT_SIZE = 33;
// As many as the 16-bit joystickButtons mask can hold, one bit a button.
constexpr int JOYSTICK_BUTTON_COUNT = 16;

// Beside the game: the community's mapping database, read as SDL2 reads its own.
constexpr char MAPPINGS_FILE[] = "gamecontrollerdb.txt";

// A null library gives null too, so a caller can look a function up before it knows whether SDL2
// was found. The cast takes the caller's word for the signature: a wrong one compiles and fails
// only in the call.
template <typename Function> Function find(void* library, const char* name)
{
    return library == nullptr ? nullptr : reinterpret_cast<Function>(findInSdl2(library, name));
}

// Where the executable lies, as SDL2 finds it on each platform, with its separator at the
// end; "" when that cannot be told.
std::string gameDirectory(void* sdl2)
{
    const auto basePath = find<char* (*)()>(sdl2, "SDL_GetBasePath");
    const auto release = find<void (*)(void*)>(sdl2, "SDL_free");
    // The path is asked for only when it can also be released, since SDL2 allocates it and
    // SDL_free has to take it back.
    char* path = basePath != nullptr && release != nullptr ? basePath() : nullptr;
    if (path == nullptr) {
        return std::string();
    }
    const std::string directory = path;
    release(path);
    return directory;
}

}

// sdl2_ stays null unless the library, the functions checked here and the subsystem are all there;
// sample() and the destructor take null as "no pads" and do nothing.
GamePads::GamePads() : sdl2_(nullptr), slots_()
{
    void* sdl2 = openSdl2(true);
    const auto init = find<int (*)(std::uint32_t)>(sdl2, "SDL_InitSubSystem");
    // The subsystem is started last, so that each way into this branch leaves none running and
    // only the library is to be closed.
    if (init == nullptr || find<void* (*)(int)>(sdl2, "SDL_GameControllerOpen") == nullptr
        || init(SDL2_INIT_GAMECONTROLLER) != 0) {
        if (sdl2 != nullptr) {
            closeSdl2(sdl2);
        }
        return;
    }
    // Set before the mappings are added, which look their functions up through it.
    sdl2_ = sdl2;
    addMappingsBesideTheGame();
}

// Goes backwards through what was opened: the controllers while their subsystem still runs, then
// the subsystem, then the library that holds the code of both.
GamePads::~GamePads()
{
    if (sdl2_ == nullptr) {
        return;
    }
    const auto close = find<void (*)(void*)>(sdl2_, "SDL_GameControllerClose");
    for (Slot& slot : slots_) {
        if (slot.controller != nullptr) {
            close(slot.controller);
        }
    }
    find<void (*)(std::uint32_t)>(sdl2_, "SDL_QuitSubSystem")(SDL2_INIT_GAMECONTROLLER);
    closeSdl2(sdl2_);
}

// SDL2 itself reads SDL_GAMECONTROLLERCONFIG as its subsystem starts.
void GamePads::addMappingsBesideTheGame()
{
    const auto fromFile = find<void* (*)(const char*, const char*)>(sdl2_, "SDL_RWFromFile");
    const auto addMappings = find<int (*)(void*, int)>(sdl2_, "SDL_GameControllerAddMappingsFromRW");
    const std::string path = gameDirectory(sdl2_) + MAPPINGS_FILE;
    // A missing or unreadable file is passed over in silence, as the database is optional. With no
    // known game directory the path is the bare file name, looked for in the working directory.
    if (fromFile == nullptr || addMappings == nullptr || access(path.c_str(), R_OK) != 0) {
        return;
    }
    void* file = fromFile(path.c_str(), "rb");
    // The 1 has SDL2 close the file itself, whether or not the reading succeeds, so nothing is
    // closed here. A database that adds no mapping returns 0, which is no failure.
    if (file == nullptr || addMappings(file, 1) < 0) {
        reportLoadNotice("cannot read the pad mappings in " + path);
    }
}

// The order matters: the update refreshes what SDL2 knows of its devices, and dropping comes
// before opening so that a number freed in this frame can go to a pad that arrives in it. Slots
// count from 0 and pads from 1, so slot 0 fills pad 1.
void GamePads::sample(PadFrame& frame)
{
    frame = PadFrame();
    if (sdl2_ == nullptr) {
        return;
    }
    find<void (*)()>(sdl2_, "SDL_GameControllerUpdate")();
    dropDetached();
    openNew();
    for (int index = 0; index < PadFrame::PAD_COUNT; ++index) {
        readInto(index, frame.of(index + 1));
    }
}

void GamePads::dropDetached()
{
    const auto isAttached = find<int (*)(void*)>(sdl2_, "SDL_GameControllerGetAttached");
    const auto close = find<void (*)(void*)>(sdl2_, "SDL_GameControllerClose");
    for (int index = 0; index < PadFrame::PAD_COUNT; ++index) {
        Slot& slot = slots_[index];
        // The number is tested first, since an unconnected slot holds a null controller.
        if (numbers_.isConnected(index) && isAttached(slot.controller) == 0) {
            numbers_.disconnect(index);
            close(slot.controller);
            // Keeps the destructor from closing the same controller again.
            slot.controller = nullptr;
        }
    }
}

void GamePads::openNew()
{
    const auto count = find<int (*)()>(sdl2_, "SDL_NumJoysticks")();
    const auto isGameController = find<int (*)(int)>(sdl2_, "SDL_IsGameController");
    const auto instanceOf = find<int (*)(int)>(sdl2_, "SDL_JoystickGetDeviceInstanceID");
    for (int deviceIndex = 0; deviceIndex < count; ++deviceIndex) {
        // A device index shifts as pads come and go, while the instance ID stays with a pad for as
        // long as it is plugged in; hence the loop runs over the one and compares the other. A
        // joystick without a mapping is left out.
        if (isGameController(deviceIndex) != 0 && !numbers_.isConnectedDevice(instanceOf(deviceIndex))) {
            open(deviceIndex);
        }
    }
}

void GamePads::open(int deviceIndex)
{
    const auto deviceGuid = find<Sdl2Guid (*)(int)>(sdl2_, "SDL_JoystickGetDeviceGUID");
    const auto guidText = find<void (*)(Sdl2Guid, char*, int)>(sdl2_, "SDL_JoystickGetGUIDString");
    char identity[GUID_TEXT_SIZE] = {};
    guidText(deviceGuid(deviceIndex), identity, GUID_TEXT_SIZE);
    // The number is settled before the controller is opened, so a pad for which none is free
    // leaves nothing to close. It stays unconnected and is tried again at the next sample.
    const int index = numbers_.freeFor(identity);
    if (index < 0) {
        return;
    }
    void* controller = find<void* (*)(int)>(sdl2_, "SDL_GameControllerOpen")(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const char* name = find<const char* (*)(void*)>(sdl2_, "SDL_GameControllerName")(controller);
    const auto type = find<int (*)(void*)>(sdl2_, "SDL_GameControllerGetType");
    // The type function is optional, unlike most of those used here: without it the type is 0,
    // SDL2's value for an unknown one.
    slots_[index] = Slot{controller, type != nullptr ? type(controller) : 0};
    numbers_.connect(index, identity, name != nullptr ? name : "",
                     find<int (*)(int)>(sdl2_, "SDL_JoystickGetDeviceInstanceID")(deviceIndex));
}

void GamePads::readInto(int index, PadFrame::Pad& pad) const
{
    if (!numbers_.isConnected(index)) {
        return;
    }
    const Slot& slot = slots_[index];
    const auto button = find<std::uint8_t (*)(void*, int)>(sdl2_, "SDL_GameControllerGetButton");
    const auto axis = find<std::int16_t (*)(void*, int)>(sdl2_, "SDL_GameControllerGetAxis");
    numbers_.markConnected(index, pad);
    pad.type = static_cast<std::uint8_t>(slot.type);
    for (int b = 0; b < PadFrame::BUTTON_COUNT; ++b) {
        if (button(slot.controller, b) != 0) {
            // One bit a button, at SDL2's number for it: button 3 held sets 1 << 3 = 8.
            pad.buttons = static_cast<std::uint16_t>(pad.buttons | (1U << b));
        }
    }
    for (int a = 0; a < PadFrame::AXIS_COUNT; ++a) {
        pad.axes[a] = axis(slot.controller, a);
    }
    // The joystick belongs to the controller and goes with it, so it is never closed by itself.
    readJoystickInto(find<void* (*)(void*)>(sdl2_, "SDL_GameControllerGetJoystick")(slot.controller), pad);
}

// Reads the device's own numbering, before any mapping. For a button or axis that the device lacks
// SDL2 answers 0, which reads as released or centred.
void GamePads::readJoystickInto(void* joystick, PadFrame::Pad& pad) const
{
    const auto button = find<std::uint8_t (*)(void*, int)>(sdl2_, "SDL_JoystickGetButton");
    const auto axis = find<std::int16_t (*)(void*, int)>(sdl2_, "SDL_JoystickGetAxis");
    for (int b = 0; b < JOYSTICK_BUTTON_COUNT; ++b) {
        if (button(joystick, b) != 0) {
            pad.joystickButtons = static_cast<std::uint16_t>(pad.joystickButtons | (1U << b));
        }
    }
    pad.joystickAxes[0] = axis(joystick, 0);
    pad.joystickAxes[1] = axis(joystick, 1);
}

void GamePads::rumble(int padNo, std::uint16_t low, std::uint16_t high, std::uint32_t milliseconds)
{
    const auto rumble =
        find<int (*)(void*, std::uint16_t, std::uint16_t, std::uint32_t)>(sdl2_, "SDL_GameControllerRumble");
    // Without SDL2 the lookup has given null, so the call does nothing.
    if (numbers_.isConnected(padNo - 1) && rumble != nullptr) {
        rumble(slots_[padNo - 1].controller, low, high, milliseconds);
    }
}

}
