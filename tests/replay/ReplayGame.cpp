// A game to record and replay: one labelled virtual input, a white square in two corners of
// its 320x240 screen and a trail where the mouse was dragged with its left button, run until
// ESC or the end of the replay, then one line on standard output:
//     frames N left M mouse X,Y dragged D wheel W
// where M counts the frames in which the first virtual input was down, X,Y is where the
// pointer was last, D counts the frames in which the left button was down and W adds up the
// wheel's notches. A start that is refused prints "refused: MESSAGE" instead, hands the error
// to showError as the guide's games do, and ends with status 3.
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

struct Counts {
    int left = 0;
    int dragged = 0;
    int wheel = 0;
};

class LeftCounter : public Tamo::Task {
public:
    LeftCounter(Tamo::System* system, Counts& counts) : Task(0, 0), system_(system), counts_(counts) {}
    void update() override
    {
        Tamo::InputMgr* input = system_->getInputMgr();
        counts_.left += input->isPressed(Tamo::VC1_LEFT) ? 1 : 0;
        counts_.wheel += input->getMouseWheel();
        if (input->isMousePressed(Tamo::MOUSE_LEFT)) {
            ++counts_.dragged;
            if (trailLength_ < TRAIL_MAX) {
                trail_[trailLength_++] = std::pair<int, int>(input->getMouseX(), input->getMouseY());
            }
        }
    }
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
        square.setColor(Tamo::Color(0xFF40C0FF));
        for (int i = 0; i < trailLength_; ++i) {
            square.setRectangle(trail_[i].first - 2, trail_[i].second - 2, 5, 5);
            graphics->drawPolygon(square);
        }
    }

private:
    static constexpr int TRAIL_MAX = 4096;
    Tamo::System* system_;
    Counts& counts_;
    std::pair<int, int> trail_[TRAIL_MAX] = {};
    int trailLength_ = 0;
};

}

int main()
{
    Tamo::System* system = Tamo::System::getInstance();
    int status = 0;
    try {
        system->initialize(false, 320, 240, "replay game");
        system->getInputMgr()->setVirtualButton(Tamo::VC1_LEFT, "Move left", 0, 0, 0, 0);
        Counts counts;
        system->getTaskMgr()->insert(0, new LeftCounter(system, counts), nullptr);
        system->run();
        Tamo::InputMgr* input = system->getInputMgr();
        std::printf("frames %d left %d mouse %d,%d dragged %d wheel %d\n", system->getFrameCount(), counts.left,
                    input->getMouseX(), input->getMouseY(), counts.dragged, counts.wheel);
    } catch (const std::runtime_error& error) {
        std::printf("refused: %s\n", error.what());
        std::fflush(stdout);
        Tamo::showError(error);
        status = 3;
    }
    system->deleteInstance();
    return status;
}
