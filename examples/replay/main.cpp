// Record and replay: any Tamo game can be recorded and replayed without a line of its own.
// This one leaves a trail behind a dot moved with the arrow keys. Record a session with
//     tamo-run --record trail.rec -- ./example-replay
// and play the very same session again, headless and as fast as the machine draws, with
//     tamo-run --replay trail.rec --unpaced --screenshots shots --at 120 -- ./example-replay
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>

namespace {

constexpr int TRAIL_LENGTH = 64;

// Everything the game decides follows from the input and the frame count alone (no clock,
// no unseeded random numbers), which is what makes a replay exact.
class Trail : public Tamo::Task {
public:
    Trail() : Task(0, 0), x_{}, y_{}, head_(0)
    {
        for (int i = 0; i < TRAIL_LENGTH; ++i) {
            x_[i] = 320;
            y_[i] = 240;
        }
    }

    void update() override
    {
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        const int x = x_[head_] + (input->isPressed(Tamo::K_RIGHT) ? 3 : 0) - (input->isPressed(Tamo::K_LEFT) ? 3 : 0);
        const int y = y_[head_] + (input->isPressed(Tamo::K_DOWN) ? 3 : 0) - (input->isPressed(Tamo::K_UP) ? 3 : 0);
        head_ = (head_ + 1) % TRAIL_LENGTH;
        x_[head_] = x < 0 ? 0 : (x > 636 ? 636 : x);
        y_[head_] = y < 0 ? 0 : (y > 476 ? 476 : y);
    }

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        graphics->unsetTexture();
        Tamo::Polygon dot;
        for (int age = TRAIL_LENGTH - 1; age >= 0; --age) {
            const int i = (head_ - age + TRAIL_LENGTH) % TRAIL_LENGTH;
            dot.setRectangle(x_[i], y_[i], 4, 4);
            dot.setColor(Tamo::Color((255u - 4u * static_cast<unsigned>(age)) << 24 | 0x00FFC040u));
            graphics->drawPolygon(dot);
        }
        graphics->drawString(8, 8, "Arrow keys move the dot; tamo-run records and replays it.",
                             Tamo::Color(0xFFFFFFFF));
    }

private:
    int x_[TRAIL_LENGTH];
    int y_[TRAIL_LENGTH];
    int head_;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: replay");
        system->getTaskMgr()->insert(0, new Trail(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
