#include "Gem.h"

#include "Game.h"
#include "Priorities.h"

#include <Tamo/Polygon.h>

namespace demo {

Gem::Gem(Vector position, Vector velocity) : Body(MOVE_PRIORITY, ITEM_LAYER, position, velocity, 12) {}

void Gem::update()
{
    Body::update();
    angle_ += 0.05f;
}

// The 16 x 16 image is stretched onto a 24 x 24 square turned about its centre.
void Gem::render()
{
    Tamo::Polygon sprite;
    sprite.setRectangle(position_.x - 12, position_.y - 12, 24, 24);
    sprite.setRectangleTexture(0, 0, 16, 16);
    sprite.rotate(position_, angle_);
    graphics().setTexture(GEM_TEXTURE);
    graphics().drawPolygon(sprite);
}

}
