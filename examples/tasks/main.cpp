// Tasks: two planets, each the parent of three moons. P pauses the left planet's update, and
// with it its moons'; E erases the right planet, and its moons go with it; R brings it back.
// Copy this example freely, whole or in part, without any condition (CC0 1.0).
#include <Tamo/GraphicMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

enum Group : unsigned { CONTROL_GROUP, PLANET_GROUP, MOON_GROUP };

Tamo::System& tamo() { return *Tamo::System::getInstance(); }

// A planet is a body with no orbit; its moons circle the point where it stands.
class Body : public Tamo::Task {
public:
    Body(float x, float orbit, float phase, float radius, Tamo::Color color)
        : Task(1, 1), x_(x), orbit_(orbit), angle_(phase), radius_(radius), color_(color)
    {
    }
    void update() override { angle_ += 0.03f; }
    void render() override
    {
        Tamo::Polygon disc;
        disc.setRegularPolygon(24, Tamo::Vector2f(x_ + orbit_ * std::cos(angle_), 240 + orbit_ * std::sin(angle_)),
                               radius_);
        disc.setColor(color_);
        tamo().getGraphicMgr()->unsetTexture();
        tamo().getGraphicMgr()->drawPolygon(disc);
    }

private:
    float x_, orbit_, angle_, radius_;
    Tamo::Color color_;
};

// A child is registered under a parent that is registered already; pausing or erasing the
// parent reaches every child.
Body* addPlanet(float x, Tamo::Color color)
{
    Body* planet = new Body(x, 0, 0, 30, color);
    tamo().getTaskMgr()->insert(PLANET_GROUP, planet, nullptr);
    for (int i = 0; i < 3; ++i) {
        tamo().getTaskMgr()->insert(MOON_GROUP,
                                    new Body(x, 70, 2.1f * static_cast<float>(i), 8, Tamo::Color(0xFFE0E0E0)), planet);
    }
    return planet;
}

class Controls : public Tamo::Task {
public:
    Controls()
        : Task(0, 2), left_(addPlanet(180, Tamo::Color(0xFF4080FF))), right_(addPlanet(460, Tamo::Color(0xFFFF9040)))
    {
    }

    void update() override
    {
        Tamo::InputMgr* input = tamo().getInputMgr();
        if (input->isTriggered(Tamo::K_P)) {
            isLeftPaused_ ? left_->resumeUpdate() : left_->pauseUpdate();
            isLeftPaused_ = !isLeftPaused_;
        }
        if (input->isTriggered(Tamo::K_E) && right_ != nullptr) {
            right_->erase();
            right_ = nullptr;
        } else if (input->isTriggered(Tamo::K_R) && right_ == nullptr) {
            right_ = addPlanet(460, Tamo::Color(0xFFFF9040));
        }
    }

    void render() override
    {
        char count[64];
        // Erased tasks stay listed until the end of their frame.
        std::snprintf(count, sizeof count, "planets %u, moons %u", tamo().getTaskMgr()->getTaskCount(PLANET_GROUP),
                      tamo().getTaskMgr()->getTaskCount(MOON_GROUP));
        tamo().getGraphicMgr()->drawString(8, 8, "P pauses the left planet, E erases the right, R brings it back",
                                           Tamo::Color(0xFFFFFFFF));
        tamo().getGraphicMgr()->drawString(8, 24, count, Tamo::Color(0xFF80FF80));
    }

private:
    Body* left_;
    Body* right_;
    bool isLeftPaused_ = false;
};

}

int main()
{
    int status = 0;
    try {
        tamo().initialize(false, 640, 480, "Tamo example: tasks");
        tamo().getTaskMgr()->insert(CONTROL_GROUP, new Controls(), nullptr);
        tamo().run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
        status = 1;
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}
