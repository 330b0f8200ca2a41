// A game to record and replay: one labelled virtual input, run until ESC or the end of the
// replay, then one line on standard output:
//     frames N left M
// where M counts the frames in which the first virtual input was down. A replay that is
// refused prints "refused: MESSAGE" instead and ends with status 3.
#include <Tamo/InputMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <stdexcept>

namespace {

class LeftCounter : public Tamo::Task {
public:
    LeftCounter(Tamo::InputMgr* input, int& count) : Task(0, 0), input_(input), count_(count) {}
    void update() override { count_ += input_->isPressed(Tamo::VC1_LEFT) ? 1 : 0; }
    void render() override {}

private:
    Tamo::InputMgr* input_;
    int& count_;
};

}

int main()
{
    Tamo::System* system = Tamo::System::getInstance();
    int status = 0;
    try {
        system->initialize(false, 320, 240, "replay game");
        system->getInputMgr()->setVirtualButton(Tamo::VC1_LEFT, "Move left", 0, 0, 0, 0);
        int leftFrames = 0;
        system->getTaskMgr()->insert(0, new LeftCounter(system->getInputMgr(), leftFrames), nullptr);
        system->run();
        std::printf("frames %d left %d\n", system->getFrameCount(), leftFrames);
    } catch (const std::runtime_error& error) {
        std::printf("refused: %s\n", error.what());
        status = 3;
    }
    system->deleteInstance();
    return status;
}
