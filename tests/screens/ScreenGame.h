#ifndef TAMO_TESTS_SCREENS_SCREENGAME_H
#define TAMO_TESTS_SCREENS_SCREENGAME_H

#include "Impl/SystemImpl.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace screens {

// A key as xdotool names it and as SDL sees it.
struct Key {
    const char* name;
    SDLKey sym;
};

constexpr Key LEFT{"Left", SDLK_LEFT};
constexpr Key RIGHT{"Right", SDLK_RIGHT};
constexpr Key UP{"Up", SDLK_UP};
constexpr Key DOWN{"Down", SDLK_DOWN};
constexpr Key ENTER{"Return", SDLK_RETURN};
constexpr Key ESC{"Escape", SDLK_ESCAPE};
constexpr Key F1{"F1", SDLK_F1};
constexpr Key F2{"F2", SDLK_F2};
constexpr Key A{"a", SDLK_a};
constexpr Key B{"b", SDLK_b};

// An initialised System in a 640 x 480 window whose frames the test runs one by one: each
// frame is the main loop's own frame, run after the event poll, so that the test knows
// exactly how many frames a key was held. While no screen is open, a frame first opens the
// screen asked for with its function key, as a player would.
class ScreenGame {
public:
    using Screen = bool (Tamo::SystemImpl::*)();

    explicit ScreenGame(const std::string& caption);
    ~ScreenGame();
    ScreenGame(const ScreenGame&) = delete;
    ScreenGame& operator=(const ScreenGame&) = delete;

    Tamo::SystemImpl& system() { return *system_; }
    Tamo::InputMgrImpl& input();
    Tamo::AudioMgrImpl& audio();

    // One frame of the screen; returns whether it is still open (false: it closed).
    bool frame(Screen screen);
    // Keys go down and stay down; returns once SDL sees them all down.
    void holdKeys(const std::vector<Key>& keys);
    void releaseKeys(const std::vector<Key>& keys);
    // The keys go down together for one frame, then up for one more frame unless the screen
    // closed in the first; returns whether the screen is still open.
    bool press(const std::vector<Key>& keys, Screen screen);

private:
    // Game frames up to one with the screen's function key held: the screen opens in the next.
    void open(Screen screen);
    void setKeys(const std::vector<Key>& keys, bool isDown);
    void sendToWindow(const std::string& steps);
    void waitForKeys(const std::vector<Key>& keys, bool isDown);

    Tamo::SystemImpl* system_;
};

}

#endif
