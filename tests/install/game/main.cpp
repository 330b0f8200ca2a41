// Includes every public header. Without arguments it gets and deletes the System without
// starting it, so no settings file is written; after "play" it is, when the library is
// unloaded at exit.
// Taking a class constant by reference needs C++17's inline variables.
// With "play" it opens a window, draws text with the font image of the current directory
// for a few frames and quits; it fails when that image did not load.
#include <Tamo/AudioMgr.h>
#include <Tamo/Color.h>
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/MusicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/SoundMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>
#include <Tamo/Vector2DTemplate.h>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

const int FONT_TEXTURE = 1;
const int FRAMES = 10;

class Greeting : public Tamo::Task {
public:
    Greeting() : Task(0, 0) {}
    void update() override
    {
        if (Tamo::System::getInstance()->getFrameCount() >= FRAMES) {
            Tamo::System::getInstance()->quit();
        }
    }
    void render() override
    {
        Tamo::System::getInstance()->getGraphicMgr()->drawString(8, 8, "Packaged Tamo", Tamo::Color(0xFFFFFFFF));
    }
};

bool play()
{
    Tamo::System* system = Tamo::System::getInstance();
    system->initialize(false, 320, 240, "Installed Tamo");
    Tamo::GraphicMgr* graphics = system->getGraphicMgr();
    const bool isFontLoaded =
        graphics->loadTexture(FONT_TEXTURE, "tamolibfont.png") && graphics->getTextureWidth(FONT_TEXTURE) == 128;
    system->getTaskMgr()->insert(0, new Greeting(), nullptr);
    system->run();
    return isFontLoaded && system->getFrameCount() >= FRAMES;
}

bool touchEveryHeader()
{
    Tamo::Vector2DTemplate<float> v(1.0f, 2.0f);
    v += v * 2.0f;
    const Tamo::Color white(0xFFFFFFFF);
    const int& notInserted = Tamo::Task::NOT_INSERT_;
    return v.x == 3.0f && white.getAlpha() == 255 && Tamo::K_ESC == 42 && notInserted == 32768;
}

}

int main(int argc, char** argv)
{
    bool isWell = touchEveryHeader();
    try {
        if (argc > 1 && std::strcmp(argv[1], "play") == 0) {
            isWell = play() && isWell;
        }
    } catch (const std::exception& error) {
        // Not showError: its modal box would wait for a click that never comes.
        std::fprintf(stderr, "%s\n", error.what());
        isWell = false;
    }
    Tamo::System::getInstance()->deleteInstance();
    return isWell ? 0 : 1;
}
