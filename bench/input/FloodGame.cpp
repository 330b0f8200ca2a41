// A game under a flood of input sent by xdotool on the private X server, and what the flood
// does to its frames. Run: bench/input/run-flood.sh BUILD_DIR SOURCE_DIR (or the target
// bench_input_flood).
//     flood_game clicks N   N clicks of the left button as fast as xdotool sends them
//     flood_game typed N    N characters typed while the game's loop is held up, as a game
//                           stopped in a debugger or behind a long load is, then let go
//     flood_game live N     N characters typed as fast as xdotool types them, the game running
// Each prints the longest time between two frames from the flood's start, the longest single
// SDL_PollEvent call in that time (the loop's own look at the events), the frames the flood took
// and what of it the game saw: the clicks triggered (one a frame at most, so far fewer than
// sent) or the bytes of text.
#include "rig/Keyboard.h"
#include "system/NextSdl.h"

#include <SDL.h>

#include <Tamo/InputMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char CAPTION[] = "input flood";
// Frames before the flood, for the window to settle.
constexpr int WARM_UP_FRAMES = 30;
// Once the flood has been sent, the run ends after this long without anything new seen.
constexpr double QUIET_MS = 1500;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Noted from the flood's start on.
bool isPollNoted = false;
double longestPollMs = 0;

enum class Flood { CLICKS, TYPED, LIVE };

// By Flood: the argument that asks for it and the name that its line begins with.
struct FloodName {
    const char* argument;
    const char* label;
};
constexpr FloodName FLOOD_NAMES[] = {{"clicks", "clicks"}, {"typed", "typed while held up"}, {"live", "typed live"}};

// Letters, digits and blanks that the default layout has keys for, so that xdotool needs no
// remapping; the same text is compared with what the game saw.
std::string textOf(int count)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789 ";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += alphabet[i % (sizeof alphabet - 1)];
    }
    return text;
}

class FloodWatcher : public Tamo::Task {
public:
    FloodWatcher(Flood flood, int count) : Task(0, Tamo::Task::NOT_INSERT_), flood_(flood), count_(count) {}

    void update() override
    {
        const Clock::time_point now = Clock::now();
        Tamo::InputMgr& input = *Tamo::System::getInstance()->getInputMgr();
        ++frame_;
        if (script_) {
            noteFrame(now, input);
        } else if (frame_ == WARM_UP_FRAMES) {
            startFlood();
        }
    }

    void print() const
    {
        std::printf("%-20s %6d sent %6d seen  longest frame %7.1f ms  longest poll %7.1f ms  %4d frames in %7.1f ms"
                    "  xdotool %d\n",
                    FLOOD_NAMES[static_cast<int>(flood_)].label, count_, seen_, longestFrameMs_, longestPollMs,
                    floodFrames_, millisecondsBetween(start_, lastNew_), status_);
    }

private:
    // The held-up frame waits for xdotool to end, so that the whole text waits in the queue.
    void startFlood()
    {
        const std::string steps = flood_ == Flood::CLICKS ? "click --repeat " + std::to_string(count_) + " --delay 0 1"
                                                          : "type --delay 0 '" + textOf(count_) + "'";
        script_ = std::make_unique<rig::KeyScript>(CAPTION, steps);
        if (flood_ == Flood::TYPED) {
            script_->join();
            isSent_ = true;
            status_ = script_->status();
        }
        start_ = lastFrame_ = lastNew_ = Clock::now();
        isPollNoted = true;
    }

    void noteFrame(Clock::time_point now, Tamo::InputMgr& input)
    {
        const double frameMs = millisecondsBetween(lastFrame_, now);
        longestFrameMs_ = frameMs > longestFrameMs_ ? frameMs : longestFrameMs_;
        lastFrame_ = now;
        const int seenBefore = seen_;
        if (flood_ == Flood::CLICKS) {
            seen_ += input.isMouseTriggered(Tamo::MOUSE_LEFT) ? 1 : 0;
        } else {
            typed_ += input.getTypedText();
            seen_ = static_cast<int>(typed_.size());
        }
        if (seen_ != seenBefore) {
            lastNew_ = now;
            floodFrames_ = frame_ - WARM_UP_FRAMES;
        }
        if (!isSent_ && script_->isDone()) {
            script_->join();
            status_ = script_->status();
            isSent_ = true;
        }
        if (isSent_ && (seen_ >= count_ || millisecondsBetween(lastNew_, now) > QUIET_MS)) {
            if (flood_ != Flood::CLICKS && typed_ != textOf(count_).substr(0, typed_.size())) {
                std::printf("the text seen is not the text typed\n");
            }
            Tamo::System::getInstance()->quit();
        }
    }

    Flood flood_;
    int count_;
    int frame_ = 0;
    std::unique_ptr<rig::KeyScript> script_;
    bool isSent_ = false;
    int status_ = -1;
    int seen_ = 0;
    std::string typed_;
    int floodFrames_ = 0;
    double longestFrameMs_ = 0;
    Clock::time_point start_;
    Clock::time_point lastFrame_;
    Clock::time_point lastNew_;
};

}

extern "C" __attribute__((visibility("default"))) int SDL_PollEvent(SDL_Event* event)
{
    static const auto poll = bench::nextSdl<int(SDL_Event*)>("SDL_PollEvent");
    const Clock::time_point start = Clock::now();
    const int found = poll(event);
    const double ms = millisecondsBetween(start, Clock::now());
    longestPollMs = isPollNoted && ms > longestPollMs ? ms : longestPollMs;
    return found;
}

int main(int argc, char** argv)
{
    int which = -1;
    for (int i = 0; argc == 3 && i < 3; ++i) {
        which = std::strcmp(argv[1], FLOOD_NAMES[i].argument) == 0 ? i : which;
    }
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (which < 0 || count <= 0) {
        std::fprintf(stderr, "usage: flood_game clicks|typed|live COUNT\n");
        return 2;
    }
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, CAPTION);
        auto* watcher = new FloodWatcher(static_cast<Flood>(which), count);
        system->getTaskMgr()->insert(0, watcher, nullptr);
        system->run();
        watcher->print();
        system->deleteInstance();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
}
