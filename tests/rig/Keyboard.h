#ifndef TAMO_TESTS_RIG_KEYBOARD_H
#define TAMO_TESTS_RIG_KEYBOARD_H

#include <atomic>
#include <string>
#include <thread>

namespace rig {

// Real key presses through xdotool, sent from a background thread while the test's main
// thread runs the game loop. Input is sampled once per frame, so hold keys for several
// frames (50 ms or more). Without a window manager keys go to the window under the
// pointer, so the script first finds the window by its caption and moves the pointer there.
class KeyScript {
public:
    // `steps` are xdotool commands, e.g. "keydown Escape", "sleep 0.2", "keyup Escape",
    // run after the window captioned `caption` has appeared, with the window's id in $w (as
    // in "mousemove --window $w 10 20"). Unless `isPointerLeft`, the pointer is first moved
    // into the window.
    KeyScript(const std::string& caption, const std::string& steps, bool isPointerLeft = false);
    ~KeyScript();
    KeyScript(const KeyScript&) = delete;
    KeyScript& operator=(const KeyScript&) = delete;

    void join();
    // True once xdotool has ended, so that a game can go on without waiting for it.
    bool isDone() const { return isDone_; }
    int status() const { return status_; }

private:
    std::thread thread_;
    int status_ = -1;
    std::atomic<bool> isDone_ = false;
};

// The usual press: down, held for `seconds`, up.
std::string holdKey(const std::string& key, double seconds = 0.15);

}

#endif
