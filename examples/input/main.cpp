// Input: the game reads a virtual controller, never a key. Each of its inputs has a label and
// up to four keys or pad inputs, which the player can change on the F1 screen.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>

namespace {

constexpr Tamo::Color COLORS[] = {Tamo::Color(0xFFFF6060), Tamo::Color(0xFF60FF60), Tamo::Color(0xFF6080FF)};

void nameControls(Tamo::InputMgr& input)
{
    // The keys are defaults: what the player sets on the F1 screen is kept in system.ini.
    input.setVirtualButton(Tamo::VC1_LEFT, "Move left", Tamo::K_LEFT, Tamo::K_A, Tamo::J1_LEFT, 0);
    input.setVirtualButton(Tamo::VC1_RIGHT, "Move right", Tamo::K_RIGHT, Tamo::K_D, Tamo::J1_RIGHT, 0);
    input.setVirtualButton(Tamo::VC1_UP, "Move up", Tamo::K_UP, Tamo::K_W, Tamo::J1_UP, 0);
    input.setVirtualButton(Tamo::VC1_DOWN, "Move down", Tamo::K_DOWN, Tamo::K_S, Tamo::J1_DOWN, 0);
    input.setVirtualButton(Tamo::VC1_BTN1, "Change colour", Tamo::K_Z, Tamo::K_SPACE, Tamo::J1_BTN1, 0);
}

class Cursor : public Tamo::Task {
public:
    Cursor() : Task(0, 0), x_(304), y_(224), color_(0) {}

    void update() override
    {
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        // Pressed: down in this frame. Triggered: down now and up in the frame before.
        x_ += (input->isPressed(Tamo::VC1_RIGHT) ? 4 : 0) - (input->isPressed(Tamo::VC1_LEFT) ? 4 : 0);
        y_ += (input->isPressed(Tamo::VC1_DOWN) ? 4 : 0) - (input->isPressed(Tamo::VC1_UP) ? 4 : 0);
        x_ = x_ < 0 ? 0 : (x_ > 608 ? 608 : x_);
        y_ = y_ < 40 ? 40 : (y_ > 448 ? 448 : y_);
        if (input->isTriggered(Tamo::VC1_BTN1)) {
            color_ = (color_ + 1) % 3;
        }
    }

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        Tamo::Polygon square;
        square.setRectangle(x_, y_, 32, 32);
        square.setColor(COLORS[color_]);
        graphics->unsetTexture();
        graphics->drawPolygon(square);
        graphics->drawString(8, 8, "Arrows or WASD move, Z changes the colour.", Tamo::Color(0xFFFFFFFF));
        graphics->drawString(8, 24, "F1 shows and changes the keys, F2 the volume.", Tamo::Color(0xFFA0A0A0));
    }

private:
    int x_;
    int y_;
    int color_;
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: input");
        nameControls(*system->getInputMgr());
        system->getTaskMgr()->insert(0, new Cursor(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
