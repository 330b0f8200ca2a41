// Full screen and the logical screen: the game draws in its own 320 x 240 pixels. F11
// switches to full screen, where Tamo picks the smallest mode that holds the logical screen,
// centres it and paints the margins black; the game's coordinates stay the same.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cstdio>
#include <exception>

namespace {

class Frame : public Tamo::Task {
public:
    Frame() : Task(NOT_INSERT_, 0) {}

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        const int width = graphics->getScreenWidth();
        const int height = graphics->getScreenHeight();
        graphics->unsetTexture();
        // A one-pixel outline on the logical screen's edges and a cross at its centre.
        fill(0, 0, width, 1);
        fill(0, height - 1, width, 1);
        fill(0, 0, 1, height);
        fill(width - 1, 0, 1, height);
        fill(width / 2 - 10, height / 2, 21, 1);
        fill(width / 2, height / 2 - 10, 1, 21);

        char size[48];
        std::snprintf(size, sizeof size, "%d x %d logical pixels", width, height);
        graphics->drawString(8, 8, size, Tamo::Color(0xFFFFFFFF));
        graphics->drawString(8, 24, "F11: full screen and back", Tamo::Color(0xFFA0A0A0));
    }

private:
    static void fill(int x, int y, int width, int height)
    {
        Tamo::Polygon bar;
        bar.setRectangle(x, y, width, height);
        bar.setColor(Tamo::Color(0xFF40FF80));
        Tamo::System::getInstance()->getGraphicMgr()->drawPolygon(bar);
    }
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        // The wish for full screen counts only until the player has chosen: F11's last
        // choice is kept in system.ini and wins at the next start.
        system->initialize(false, 320, 240, "Tamo example: full screen");
        system->getGraphicMgr()->setClearColor(Tamo::Color(0xFF302010));
        system->getTaskMgr()->insert(0, new Frame(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
