// A game to record and replay: one labelled virtual input and a white square in two corners
// of its 320x240 screen, run until ESC or the end of the replay, then one line on standard
// output:
//     frames N left M
// where M counts the frames in which the first virtual input was down. A start that is
// refused prints "refused: MESSAGE" instead, hands the error to showError as the guide's
// games do, and ends with status 3.
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

class LeftCounter : public Tamo::Task {
public:
    LeftCounter(Tamo::System* system, int& count) : Task(0, 0), system_(system), count_(count) {}
    void update() override { count_ += system_->getInputMgr()->isPressed(Tamo::VC1_LEFT) ? 1 : 0; }
    void render() override
    {
        Tamo::GraphicMgr* graphics = system_->getGraphicMgr();
        graphics->unsetTexture();
        Tamo::Polygon square;
        square.setColor(Tamo::Color(0xFFFFFFFF));
        for (const auto& [x, y] : {std::pair<int, int>(0, 0), std::pair<int, int>(310, 230)}) {
            square.setRectangle(x, y, 10, 10);
            graphics->drawPolygon(square);
        }
    }

private:
    Tamo::System* system_;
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
        system->getTaskMgr()->insert(0, new LeftCounter(system, leftFrames), nullptr);
        system->run();
        std::printf("frames %d left %d\n", system->getFrameCount(), leftFrames);
    } catch (const std::runtime_error& error) {
        std::printf("refused: %s\n", error.what());
        std::fflush(stdout);
        Tamo::showError(error);
        status = 3;
    }
    system->deleteInstance();
    return status;
}
