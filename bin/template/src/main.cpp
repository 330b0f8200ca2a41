// @GAME@: one scene that draws a sprite and a line of text and moves the sprite with the
// first virtual controller. Start here: add tasks for what your game shows and does.
// Written by tamo-new; copy and change it without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <exception>

namespace {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SPRITE_TEXTURE = 0;
constexpr int SPRITE_SIZE = 32;
constexpr int SPEED = 4;

int clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The game's one scene. It is moved by the virtual controller, never by a key, so that the
// player can change the keys on the F1 screen.
class Scene : public Tamo::Task {
public:
    Scene() : Task(0, 0) {}

    void update() override
    {
        Tamo::InputMgr* input = Tamo::System::getInstance()->getInputMgr();
        x_ += (input->isPressed(Tamo::VC1_RIGHT) ? SPEED : 0) - (input->isPressed(Tamo::VC1_LEFT) ? SPEED : 0);
        y_ += (input->isPressed(Tamo::VC1_DOWN) ? SPEED : 0) - (input->isPressed(Tamo::VC1_UP) ? SPEED : 0);
        x_ = clamp(x_, 0, SCREEN_WIDTH - SPRITE_SIZE);
        y_ = clamp(y_, 48, SCREEN_HEIGHT - SPRITE_SIZE);
    }

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        Tamo::Polygon sprite;
        sprite.setRectangle(x_, y_, SPRITE_SIZE, SPRITE_SIZE);
        sprite.setRectangleTexture(0, 0, SPRITE_SIZE, SPRITE_SIZE);
        graphics->setTexture(SPRITE_TEXTURE);
        graphics->drawPolygon(sprite);
        graphics->drawString(8, 8, "Arrows or WASD move the sprite. ESC quits.", Tamo::Color(0xFFFFFFFF));
        graphics->drawString(8, 24, "F1 changes the keys, F2 the volume, F11 full screen.", Tamo::Color(0xFFA0A0A0));
    }

private:
    int x_ = (SCREEN_WIDTH - SPRITE_SIZE) / 2;
    int y_ = (SCREEN_HEIGHT - SPRITE_SIZE) / 2;
};

void nameControls(Tamo::InputMgr& input)
{
    // Defaults only: what the player sets on the F1 screen is kept in system.ini.
    input.setVirtualButton(Tamo::VC1_LEFT, "Left", Tamo::K_LEFT, Tamo::K_A, Tamo::J1_LEFT, 0);
    input.setVirtualButton(Tamo::VC1_RIGHT, "Right", Tamo::K_RIGHT, Tamo::K_D, Tamo::J1_RIGHT, 0);
    input.setVirtualButton(Tamo::VC1_UP, "Up", Tamo::K_UP, Tamo::K_W, Tamo::J1_UP, 0);
    input.setVirtualButton(Tamo::VC1_DOWN, "Down", Tamo::K_DOWN, Tamo::K_S, Tamo::J1_DOWN, 0);
}

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, SCREEN_WIDTH, SCREEN_HEIGHT, "@GAME@");
        system->getGraphicMgr()->setClearColor(Tamo::Color(0xFF183048));
        // Files are read from the current directory, where the build and the pack put assets/.
        system->getGraphicMgr()->loadTexture(SPRITE_TEXTURE, "assets/sprite.png");
        nameControls(*system->getInputMgr());
        system->getTaskMgr()->insert(0, new Scene(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
