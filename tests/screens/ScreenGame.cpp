#include "ScreenGame.h"

#include "ScreenPictures.h"
#include "rig/Keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace screens {

ScreenGame::ScreenGame(const std::string& caption)
    : system_(static_cast<Tamo::SystemImpl*>(Tamo::System::getInstance()))
{
    system_->initialize(false, SCREEN_WIDTH, SCREEN_HEIGHT, caption.c_str());
    // Keys go to the window under the pointer: put the pointer there once.
    rig::KeyScript(caption, "sleep 0").join();
}

ScreenGame::~ScreenGame() { system_->deleteInstance(); }

Tamo::InputMgrImpl& ScreenGame::input() { return *static_cast<Tamo::InputMgrImpl*>(system_->getInputMgr()); }

Tamo::AudioMgrImpl& ScreenGame::audio() { return *static_cast<Tamo::AudioMgrImpl*>(system_->getAudioMgr()); }

bool ScreenGame::frame(Screen screen)
{
    if (!system_->isConfigScreenOpen()) {
        open(screen);
    }
    system_->pollEvents();
    system_->runFrame();
    return system_->isConfigScreenOpen();
}

// A game frame with no key down comes first, so that the key goes down in the next one
// even when it was the key that closed the screen.
void ScreenGame::open(Screen screen)
{
    const Key key = screen == &Tamo::SystemImpl::volumeConfig ? F2 : F1;
    system_->pollEvents();
    system_->runFrame();
    holdKeys({key});
    system_->pollEvents();
    system_->runFrame();
    releaseKeys({key});
    EXPECT_TRUE(system_->isConfigScreenOpen()) << key.name << " opened no screen";
}

void ScreenGame::sendToWindow(const std::string& steps)
{
    if (steps.empty()) {
        return;
    }
    ASSERT_EQ(std::system(("xdotool " + steps).c_str()), 0) << steps;
}

// Bounded, so that a key that never arrives fails the test instead of hanging it.
void ScreenGame::waitForKeys(const std::vector<Key>& keys, bool isDown)
{
    for (int attempt = 0; attempt < 10000; ++attempt) {
        SDL_PumpEvents();
        const Uint8* state = SDL_GetKeyState(nullptr);
        bool isReached = true;
        for (const Key& key : keys) {
            isReached = isReached && (state[key.sym] != 0) == isDown;
        }
        if (isReached) {
            return;
        }
        SDL_Delay(1);
    }
    FAIL() << "the keys never went " << (isDown ? "down" : "up");
}

void ScreenGame::setKeys(const std::vector<Key>& keys, bool isDown)
{
    std::string steps;
    for (const Key& key : keys) {
        steps += std::string(isDown ? "keydown " : "keyup ") + key.name + " ";
    }
    sendToWindow(steps);
    waitForKeys(keys, isDown);
}

void ScreenGame::holdKeys(const std::vector<Key>& keys) { setKeys(keys, true); }

void ScreenGame::releaseKeys(const std::vector<Key>& keys) { setKeys(keys, false); }

bool ScreenGame::press(const std::vector<Key>& keys, Screen screen)
{
    holdKeys(keys);
    const bool isOpen = frame(screen);
    releaseKeys(keys);
    return isOpen && frame(screen);
}

}
