#ifndef TAMO_DEMO_BODY_H
#define TAMO_DEMO_BODY_H

#include <Tamo/Task.h>
#include <Tamo/Vector2DTemplate.h>

namespace demo {

using Vector = Tamo::Vector2DTemplate<float>;

// Something that flies across the screen in a straight line and touches others as a circle.
// It leaves the game when it leaves the screen or is destroyed.
class Body : public Tamo::Task {
public:
    Body(int updatePriority, int renderPriority, Vector position, Vector velocity, float radius);

    void update() override;

    bool isAlive() const { return isAlive_; }
    bool touches(const Body& other) const;
    void destroy();
    Vector getPosition() const { return position_; }

protected:
    Vector position_;
    Vector velocity_;

private:
    bool isOnScreen() const;

    float radius_;
    bool isAlive_ = true;
};

}

#endif
