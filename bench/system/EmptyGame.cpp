// An empty game: the System's loop with one task that only notes the time of each frame.
#include "FrameRecorder.h"

#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <exception>

namespace {

class Recorder : public Tamo::Task {
public:
    explicit Recorder(bench::FrameRecorder& recorder) : Task(0, Tamo::Task::NOT_INSERT_), recorder_(recorder) {}

    void update() override
    {
        recorder_.mark();
        if (recorder_.isDone()) {
            Tamo::System::getInstance()->quit();
        }
    }

private:
    bench::FrameRecorder& recorder_;
};

}

int main(int argc, char** argv)
{
    bench::FrameRecorder recorder(600);
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "frame pacing");
        system->getTaskMgr()->insert(0, new Recorder(recorder), nullptr);
        system->run();
        system->deleteInstance();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
    recorder.print(argc > 1 ? argv[1] : "Tamo");
}
