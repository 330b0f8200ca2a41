// The start-up of a game: a 640 x 480 window, one PNG loaded, one frame drawn, and the end of
// the process, with the moments of StartUpMark.h written to the runner.
#include "NextSdl.h"
#include "StartUpMark.h"

#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>
#include <memory>

namespace {

constexpr int SHEET_ID = 1;
std::unique_ptr<bench::StartUpMarks> marks;
// A task inserted before the loop runs from its second frame on: the first frame that shows
// the image is the one after the task has drawn.
enum class Frame { BEFORE_THE_IMAGE, IMAGE_DRAWN, SHOWN } frame = Frame::BEFORE_THE_IMAGE;

class OneFrame : public Tamo::Task {
public:
    OneFrame() : Task(0, Tamo::Task::NOT_INSERT_) {}

    void update() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        Tamo::Polygon sprite;
        sprite.setRectangle(0, 0, bench::STARTUP_IMAGE_SIDE, bench::STARTUP_IMAGE_SIDE);
        sprite.setRectangleTexture(0, 0, bench::STARTUP_IMAGE_SIDE, bench::STARTUP_IMAGE_SIDE);
        graphics->setTexture(SHEET_ID);
        graphics->drawPolygon(sprite);
        frame = Frame::IMAGE_DRAWN;
        Tamo::System::getInstance()->quit();
    }
};

}

// Tamo's call of SDL_GL_SwapBuffers comes here first, as the program's own symbol: the frame
// that shows the image ends when its swap returns, as the peer's ends when its display returns.
extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapBuffers()
{
    static const auto swap = bench::nextSdl<void()>("SDL_GL_SwapBuffers");
    swap();
    if (frame == Frame::IMAGE_DRAWN) {
        marks->mark();
        frame = Frame::SHOWN;
    }
}

int main(int argc, char** argv)
{
    marks = std::make_unique<bench::StartUpMarks>(argc, argv);
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "start-up");
        marks->mark();
        system->getGraphicMgr()->loadTexture(SHEET_ID, bench::STARTUP_IMAGE);
        marks->mark();
        system->getTaskMgr()->insert(0, new OneFrame(), nullptr);
        system->run();
        system->deleteInstance();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        return 1;
    }
    marks->mark();
    return 0;
}
