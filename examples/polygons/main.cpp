// Polygons: regular polygons of 3 to 8 sides, each turned and scaled about its own centre,
// and a translucent band blended over them.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cmath>
#include <exception>

namespace {

constexpr Tamo::Color COLORS[] = {
    Tamo::Color(0xFFFF5050), Tamo::Color(0xFFFFB040), Tamo::Color(0xFFF0F060),
    Tamo::Color(0xFF60E070), Tamo::Color(0xFF50A0FF), Tamo::Color(0xFFC070FF),
};

class Shapes : public Tamo::Task {
public:
    Shapes() : Task(NOT_INSERT_, 0) {}

    void render() override
    {
        Tamo::GraphicMgr* graphics = Tamo::System::getInstance()->getGraphicMgr();
        const float time = static_cast<float>(Tamo::System::getInstance()->getFrameCount());
        // Plain shapes: no texture, only the vertices' colours.
        graphics->unsetTexture();
        Tamo::Polygon shape;
        for (int sides = 3; sides <= 8; ++sides) {
            const int index = sides - 3;
            const Tamo::Vector2f centre(120.0f + 200.0f * static_cast<float>(index % 3),
                                        140.0f + 200.0f * static_cast<float>(index / 3));
            const float size = 1.0f + 0.25f * std::sin(0.05f * time + static_cast<float>(sides));
            shape.setRegularPolygon(sides, centre, 60.0f);
            shape.setColor(COLORS[index]);
            // Angles are in radians; a positive angle turns clockwise on the screen.
            shape.rotate(centre, (sides % 2 == 0 ? 0.02f : -0.02f) * time);
            shape.scale(centre, size, 2.0f - size);
            graphics->drawPolygon(shape);
        }
        shape.setRectangle(0, 220, 640, 40);
        shape.setColor(Tamo::Color(0x80FFFFFF));
        graphics->drawPolygon(shape);
        graphics->drawString(8, 232, "a band of alpha 0x80 over the shapes", Tamo::Color(0xFF000000));
    }
};

}

int main()
{
    int status = 0;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 640, 480, "Tamo example: polygons");
        system->getTaskMgr()->insert(0, new Shapes(), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
