// An empty game: the System's loop with one task that ends the run once enough frames are noted.
// A frame is noted where its first look at the events begins, the point where the pacer's wait
// for the frame before it ends, as the bare loop notes its own: a mark inside the task would sit
// after the frame's input and glClear, and carry their variation into the periods that the bare
// loop's do not.
#include "FrameRecorder.h"
#include "NextSdl.h"

#include <SDL.h>

#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <exception>

namespace {

bench::FrameRecorder recorder(600);

class EndWhenDone : public Tamo::Task {
public:
    EndWhenDone() : Task(0, Tamo::Task::NOT_INSERT_) {}

    void update() override
    {
        if (recorder.isDone()) {
            Tamo::System::getInstance()->quit();
        }
    }
};

}

// A frame's polling ends with the call that finds no event, so the call after it begins the next.
extern "C" __attribute__((visibility("default"))) int SDL_PollEvent(SDL_Event* event)
{
    static const auto poll = bench::nextSdl<int(SDL_Event*)>("SDL_PollEvent");
    static bool isFrameStart = true;
    if (isFrameStart && !recorder.isDone()) {
        recorder.mark();
    }
    const int found = poll(event);
    isFrameStart = found == 0;
    return found;
}

int main(int argc, char** argv)
{
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "frame pacing");
        system->getTaskMgr()->insert(0, new EndWhenDone(), nullptr);
        system->run();
        system->deleteInstance();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
    recorder.print(argc > 1 ? argv[1] : "Tamo");
}
