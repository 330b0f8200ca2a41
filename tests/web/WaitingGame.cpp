// A game that sleeps where a game may: in main before run, and in a task's update inside
// run. The page ends with status 0 only when run came back after the frames it was meant to
// run; a sleep in a function that the web build left uninstrumented aborts the page or loses
// its way instead.
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <exception>

namespace {

constexpr int WAITING_FRAME = 3;
constexpr int LAST_FRAME = 6;

class Sleeper : public Tamo::Task {
public:
    Sleeper() : Task(0, NOT_INSERT_) {}

    void update() override
    {
        Tamo::System* system = Tamo::System::getInstance();
        if (system->getFrameCount() == WAITING_FRAME) {
            system->wait(50);
        }
        if (system->getFrameCount() == LAST_FRAME) {
            system->quit();
        }
    }
};

void showTitle() { Tamo::System::getInstance()->wait(50); }

}

int main()
{
    int status = 1;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, "Tamo test: waiting");
        showTitle();
        system->getTaskMgr()->insert(0, new Sleeper(), nullptr);
        system->run();
        std::printf("run ended after %d frames\n", system->getFrameCount());
        status = system->getFrameCount() == LAST_FRAME + 1 ? 0 : 1;
    } catch (const std::exception& error) {
        Tamo::showError(error);
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
