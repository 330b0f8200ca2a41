// Real key presses sent by xdotool to a window on the private X server, sampled frame by
// frame as the main loop does, and taps that end a game.
#include "MoreKeys.h"

#include "Impl/InputMgrImpl.h"
#include "rig/Keyboard.h"

#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Tamo;

// An OpenGL window to receive the keys, as the library's own window would.
class KeyWindow {
public:
    explicit KeyWindow(const char* caption)
    {
        isOpen_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == 0 && SDL_SetVideoMode(320, 240, 0, SDL_OPENGL);
        SDL_WM_SetCaption(caption, nullptr);
    }
    ~KeyWindow() { SDL_Quit(); }
    bool isOpen() const { return isOpen_; }

private:
    bool isOpen_;
};

// One character per frame: '.' up, 'T' triggered, 'P' held, 'R' released, '?' anything else.
using Traces = std::map<int, std::string>;

char frameFlags(InputMgrImpl& input, int id)
{
    const bool p = input.isPressed(id);
    const bool t = input.isTriggered(id);
    const bool r = input.isReleased(id);
    if (!p && !t && !r) {
        return '.';
    }
    if (p && t && !r) {
        return 'T';
    }
    if (p && !t && !r) {
        return 'P';
    }
    return !p && !t && r ? 'R' : '?';
}

// Gives the input manager every event queued, as the main loop does.
void pollEvents(InputMgrImpl& input)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        input.handleEvent(event);
    }
}

// Runs frames of about 16 ms, each polling the window and updating the input, until
// `isDone` says so; the bound only ends a run whose keys never came.
Traces runFrames(InputMgrImpl& input, const std::set<int>& ids, const std::function<bool(const Traces&)>& isDone)
{
    Traces traces;
    for (int frame = 0; frame < 900 && !isDone(traces); ++frame) {
        pollEvents(input);
        input.update();
        for (int id : ids) {
            traces[id] += frameFlags(input, id);
        }
        SDL_Delay(16);
    }
    return traces;
}

// A press seen from beginning to end, and a few frames after it.
bool isPressOver(const std::string& trace)
{
    const std::size_t released = trace.find('R');
    return released != std::string::npos && trace.size() > released + 3;
}

// xdotool's "key" holds a key for its --delay: 1 ms lies inside one frame.
std::string tapKey(const std::string& key) { return "key --delay 1 " + key + " "; }

const std::regex ONE_PRESS("\\.*TP+R\\.*");
const std::regex NEVER_DOWN("\\.*");

TEST(KeyboardStack, AHeldKeyIsPressedInEveryFrameTriggeredInTheFirstAndReleasedInTheFirstAfter)
{
    KeyWindow window("input held key");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    InputMgrImpl input;
    rig::KeyScript script("input held key", rig::holdKey("Escape", 0.3));
    const Traces traces =
        runFrames(input, {K_ESC}, [](const Traces& t) { return t.count(K_ESC) && isPressOver(t.at(K_ESC)); });
    script.join();
    EXPECT_EQ(script.status(), 0);
    EXPECT_TRUE(std::regex_match(traces.at(K_ESC), ONE_PRESS)) << traces.at(K_ESC);
}

struct RealKey {
    const char* keysym;
    int id;
    std::vector<int> neverDown;
};

TEST(KeyboardStack, EachRealKeyDrivesItsOwnIdentifierOnly)
{
    const std::vector<int> alwaysUp = {INPUT_NONE, K_SHIFT, K_CTRL, K_ALT, K_F16, K_F20, K_F24};
    const RealKey keys[] = {
        {"Shift_L", K_LSHIFT, {K_RSHIFT}},
        {"Control_L", K_LCTRL, {K_RCTRL}},
        {"Alt_L", K_LALT, {K_RALT}},
        {"Return", K_ENTER, {K_NUMENTER}},
        {"KP_Enter", K_NUMENTER, {K_ENTER}},
        {"KP_0", K_NUM0, {K_0}},
        {"KP_5", K_NUM5, {K_5}},
        {"KP_9", K_NUM9, {K_9}},
        {"KP_Add", K_NUMPLUS, {}},
        {"9", K_9, {K_NUM9}},
        {"l", K_L, {}},
        {"space", K_SPACE, {}},
        {"Left", K_LEFT, {}},
        {"F1", K_F1, {}},
        {"F2", K_F2, {}},
        {"F11", K_F11, {}},
        {"F12", K_F12, {}},
    };
    std::set<int> ids(alwaysUp.begin(), alwaysUp.end());
    std::string steps;
    for (const RealKey& key : keys) {
        ids.insert(key.id);
        ids.insert(key.neverDown.begin(), key.neverDown.end());
        // Held well past a frame, so that a busy machine still samples each key down.
        steps += rig::holdKey(key.keysym, 0.25) + "sleep 0.1 ";
    }
    KeyWindow window("input real keys");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    InputMgrImpl input;
    rig::KeyScript script("input real keys", steps);
    const int lastId = keys[std::size(keys) - 1].id;
    const Traces traces =
        runFrames(input, ids, [&](const Traces& t) { return t.count(lastId) && isPressOver(t.at(lastId)); });
    script.join();
    EXPECT_EQ(script.status(), 0);
    for (const RealKey& key : keys) {
        EXPECT_TRUE(std::regex_match(traces.at(key.id), ONE_PRESS)) << key.keysym << ": " << traces.at(key.id);
        for (int other : key.neverDown) {
            // The other key of a pair may be pressed in its own row; not while this one is.
            const std::string& own = traces.at(key.id);
            const std::string& trace = traces.at(other);
            for (std::size_t frame = 0; frame < own.size(); ++frame) {
                if (own[frame] == 'T' || own[frame] == 'P') {
                    EXPECT_TRUE(trace[frame] == '.' || trace[frame] == 'R')
                        << key.keysym << " also drove " << input.getInputName(other) << ": " << trace;
                }
            }
        }
    }
    for (int id : alwaysUp) {
        EXPECT_TRUE(std::regex_match(traces.at(id), NEVER_DOWN)) << input.getInputName(id) << ": " << traces.at(id);
    }
}

// Each struck twice, so that the lock keys leave the keyboard as they found it.
TEST(KeyboardStack, EachKeyAfterTheVirtualControllersDrivesItsIdentifier)
{
    std::set<int> ids;
    std::string steps;
    int lastId = INPUT_NONE;
    for (const input::MoreKey& key : input::MORE_KEYS) {
        if (key.keysym != nullptr) {
            ids.insert(key.id);
            steps += rig::holdKey(key.keysym, 0.1) + "sleep 0.1 " + rig::holdKey(key.keysym, 0.1) + "sleep 0.1 ";
            lastId = key.id;
        }
    }
    KeyWindow window("input more keys");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    InputMgrImpl input;
    rig::KeyScript script("input more keys", steps);
    const std::regex twoPresses("(\\.*TP*R){2}\\.*");
    const Traces traces = runFrames(input, ids, [&](const Traces& t) {
        return t.count(lastId) && std::regex_match(t.at(lastId), twoPresses) && isPressOver(t.at(lastId));
    });
    script.join();
    EXPECT_EQ(script.status(), 0);
    for (const input::MoreKey& key : input::MORE_KEYS) {
        if (key.keysym != nullptr) {
            EXPECT_TRUE(std::regex_match(traces.at(key.id), twoPresses)) << key.name << ": " << traces.at(key.id);
        }
    }
}

TEST(KeyboardStack, AKeyAlreadyHeldAtTheFirstUpdateIsTriggeredThen)
{
    KeyWindow window("input key held early");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    rig::KeyScript script("input key held early", rig::holdKey("a", 0.5));
    const Uint8* keys = SDL_GetKeyState(nullptr);
    for (int frame = 0; frame < 900 && keys[SDLK_a] == 0; ++frame) {
        SDL_PumpEvents();
        SDL_Delay(16);
    }
    ASSERT_EQ(keys[SDLK_a], 1) << "the key never went down";
    InputMgrImpl input;
    const Traces traces =
        runFrames(input, {K_A}, [](const Traces& t) { return t.count(K_A) && isPressOver(t.at(K_A)); });
    script.join();
    EXPECT_TRUE(std::regex_match(traces.at(K_A), std::regex("TP*R\\.*"))) << traces.at(K_A);
}

// The X server's own key repeat, for the key held last: its first repeat comes after the
// server's delay (660 ms unless set otherwise), then at its rate.
TEST(KeyboardStack, AKeyHeldRepeatsAtTheSystemsRateAndAKeyTappedDoesNot)
{
    KeyWindow window("input repeat");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    InputMgrImpl input;
    rig::KeyScript script("input repeat", tapKey("Delete") + "sleep 0.1 " + rig::holdKey("BackSpace", 1.5));
    std::string repeats;
    runFrames(input, {K_BACKSPACE}, [&](const Traces& t) {
        repeats += input.isRepeated(K_BACKSPACE) ? 'r' : input.isRepeated(K_DELETE) ? 'd' : '.';
        return t.count(K_BACKSPACE) && isPressOver(t.at(K_BACKSPACE));
    });
    script.join();
    EXPECT_EQ(script.status(), 0);
    EXPECT_EQ(repeats.find('d'), std::string::npos) << repeats;
    EXPECT_GE(std::count(repeats.begin(), repeats.end(), 'r'), 5) << repeats;
}

// What the game puts on the clipboard another program reads, and the other way round; the
// game's window answers xclip's request while its frames run.
TEST(KeyboardStack, TheClipboardGoesBothWaysWithAnotherProgram)
{
    KeyWindow window("input clipboard");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    InputMgrImpl input;
    ASSERT_TRUE(input.setClipboardText("Zoé 日本 copied"));
    std::string read;
    std::thread reader([&read] {
        FILE* pipe = popen("timeout 10 xclip -o -selection clipboard", "r");
        char buffer[256] = {};
        read = pipe != nullptr ? std::string(buffer, std::fread(buffer, 1, sizeof buffer, pipe)) : "";
        if (pipe != nullptr) {
            pclose(pipe);
        }
    });
    for (int frame = 0; frame < 300 && read.empty(); ++frame) {
        pollEvents(input);
        SDL_Delay(16);
    }
    reader.join();
    EXPECT_EQ(read, "Zoé 日本 copied");
    ASSERT_EQ(std::system("printf 'pasted テキスト' | timeout 10 xclip -i -selection clipboard"), 0);
    // The window learns that it no longer owns the clipboard from an event of its own.
    std::string pasted;
    for (int frame = 0; frame < 300 && pasted != "pasted テキスト"; ++frame) {
        pollEvents(input);
        pasted = input.getClipboardText();
        SDL_Delay(16);
    }
    EXPECT_EQ(pasted, "pasted テキスト");
}

TEST(KeyboardStack, EveryTapInsideAFrameIsTriggeredOnceAndReleasedInTheNextFrame)
{
    constexpr int TAPS = 10;
    std::string steps;
    for (int tap = 0; tap < TAPS; ++tap) {
        steps += tapKey("Escape") + "sleep 0.1 ";
    }
    steps += rig::holdKey("a", 0.1);
    KeyWindow window("input taps");
    ASSERT_TRUE(window.isOpen()) << SDL_GetError();
    InputMgrImpl input;
    rig::KeyScript script("input taps", steps);
    const Traces traces =
        runFrames(input, {K_ESC, K_A}, [](const Traces& t) { return t.count(K_A) && isPressOver(t.at(K_A)); });
    script.join();
    EXPECT_EQ(script.status(), 0);
    EXPECT_TRUE(std::regex_match(traces.at(K_ESC), std::regex("(\\.*TP*R){10}\\.*"))) << traces.at(K_ESC);
}

// Ends a run that no key ended, after far more frames than a tap needs.
class Timeout : public Task {
public:
    Timeout() : Task(0, 0) {}
    void update() override
    {
        if (System::getInstance()->getFrameCount() >= 300) {
            isCutShort = true;
            System::getInstance()->quit();
        }
    }
    void render() override {}
    bool isCutShort = false;
};

TEST(KeyboardStack, EachOfTenTapsOfEscapeEndsTheGame)
{
    int endedByTap = 0;
    for (int run = 0; run < 10; ++run) {
        System* system = System::getInstance();
        system->initialize(false, 320, 240, "input tap ends");
        auto* timeout = new Timeout;
        system->getTaskMgr()->insert(0, timeout, nullptr);
        rig::KeyScript script("input tap ends", tapKey("Escape"));
        system->run();
        script.join();
        endedByTap += timeout->isCutShort ? 0 : 1;
        EXPECT_EQ(script.status(), 0);
        system->deleteInstance();
    }
    EXPECT_EQ(endedByTap, 10);
}

}
