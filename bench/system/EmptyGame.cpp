// An empty game: the System's loop with one task that ends the run once enough frames are noted.
// A frame is noted when its swap returns, the same point of the loop where the bare loop notes
// its own: a mark inside the task would sit after the frame's input and glClear, and carry their
// variation into the periods that the bare loop's do not.
#include "FrameRecorder.h"
#include "NextSwap.h"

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

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapBuffers()
{
    bench::swapThroughSdl();
    if (!recorder.isDone()) {
        recorder.mark();
    }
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
