// Hello: text in the built-in font, tinted and faded by its colour, and the frame counter.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <exception>

namespace {

class Greeting : public Tamo::Task {
public:
    // Drawn in every frame, never updated: it has nothing to decide.
    Greeting() : Task(NOT_INSERT_, 0) {}

    void render() override
    {
        Tamo::System* system = Tamo::System::getInstance();
        Tamo::GraphicMgr* graphics = system->getGraphicMgr();
        graphics->drawString(32, 32, "Hello, Tamo!", Tamo::Color(0xFFFFFFFF));
        graphics->drawString(32, 72, "Each character is an 8 x 16 cell of the font.", Tamo::Color(0xFFFFD060));
        graphics->drawString(32, 96, "The colour tints it (0xAARRGGBB),", Tamo::Color(0xFF60C0FF));
        graphics->drawString(32, 112, "and its alpha fades it.", Tamo::Color(0x80FFFFFF));

        char counter[32];
        std::snprintf(counter, sizeof counter, "Frame %d", system->getFrameCount());
        graphics->drawString(32, 152, counter, Tamo::Color(0xFF60FF90));
        graphics->drawString(32, 440, "ESC quits", Tamo::Color(0xFF808080));
    }
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: hello");
        system->getGraphicMgr()->setClearColor(Tamo::Color(0xFF202040));
        system->getTaskMgr()->insert(0, new Greeting(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
