#include "Body.h"

#include "Game.h"

namespace demo {

Body::Body(int updatePriority, int renderPriority, Vector position, Vector velocity, float radius)
    : Task(updatePriority, renderPriority), position_(position), velocity_(velocity), radius_(radius)
{
}

void Body::update()
{
    position_ += velocity_;
    if (!isOnScreen()) {
        destroy();
    }
}

bool Body::touches(const Body& other) const
{
    const Vector d = position_ - other.position_;
    const float reach = radius_ + other.radius_;
    return d.x * d.x + d.y * d.y < reach * reach;
}

// The task stays valid, and is still listed in its group, until the end of the frame; the
// flag keeps it from being counted twice before then.
void Body::destroy()
{
    isAlive_ = false;
    erase();
}

bool Body::isOnScreen() const
{
    const float margin = 2 * radius_;
    return position_.x > -margin && position_.x < SCREEN_WIDTH + margin && position_.y > -margin
        && position_.y < SCREEN_HEIGHT + margin;
}

}
