// Sprites: PNG images drawn as textured rectangles, hundreds of them in one held batch.
// Run it beside ship.png and gem.png.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cmath>
#include <exception>

namespace {

constexpr int SHIP_TEXTURE = 1;
constexpr int GEM_TEXTURE = 2;
constexpr int GEM_COUNT = 400;

class Swarm : public Tamo::Task {
public:
    Swarm() : Task(NOT_INSERT_, 0) {}

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        const float turn = 0.01f * static_cast<float>(Tamo::System::getInstance()->getFrameCount());
        // Between the hold and its release nothing is drawn one by one: the sprites of one
        // texture go to the screen together, with the same pixels.
        graphics->holdDrawing(true);
        Tamo::Polygon sprite;
        graphics->setTexture(GEM_TEXTURE);
        for (int i = 0; i < GEM_COUNT; ++i) {
            const float angle = 0.13f * static_cast<float>(i) + turn;
            const float radius = 30.0f + 0.5f * static_cast<float>(i);
            sprite.setRectangle(320.0f + radius * std::cos(angle) - 8.0f,
                                240.0f + 0.7f * radius * std::sin(angle) - 8.0f, 16, 16);
            sprite.setRectangleTexture(0, 0, 16, 16);
            graphics->drawPolygon(sprite);
        }
        graphics->setTexture(SHIP_TEXTURE);
        sprite.setRectangle(304, 224, 32, 32);
        sprite.setRectangleTexture(0, 0, 32, 32);
        sprite.rotate(Tamo::Vector2f(320.0f, 240.0f), turn * 4.0f);
        graphics->drawPolygon(sprite);
        graphics->drawString(8, 8, "400 gems and a ship, drawn as one held batch", Tamo::Color(0xFFFFFFFF));
        graphics->holdDrawing(false);
    }
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: sprites");
        Tamo::GraphicMgr* graphics = system->getGraphicMgr();
        graphics->setClearColor(Tamo::Color(0xFF081018));
        graphics->loadTexture(SHIP_TEXTURE, "ship.png");
        graphics->loadTexture(GEM_TEXTURE, "gem.png");
        system->getTaskMgr()->insert(0, new Swarm(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
