/*
 * Draws an untextured regular polygon turned by a fixed step each update, while Body moves it.
 */
#include "Rock.h"

#include "Game.h"
#include "Priorities.h"

#include <Tamo/Polygon.h>

namespace demo {

// The touching circle is 14.4 against a drawn radius of 18. Odd side counts spin the other way: 5
// sides give -0.1, 6 give 0.12.
Rock::Rock(Vector position, Vector velocity, int sides, Tamo::Color color)
    : Body(MOVE_PRIORITY, ITEM_LAYER, position, velocity, RADIUS_ * 0.8f), sides_(sides), color_(color),
      spin_(0.02f * (sides % 2 == 0 ? 1 : -1) * sides)
{
}

void Rock::update()
{
    Body::update();
    angle_ += spin_;
}

// A lighter core on the rock gives it some depth.
void Rock::render()
{
    Tamo::Polygon shape;
    shape.setRegularPolygon(sides_, position_, RADIUS_);
    shape.rotate(position_, angle_);
    shape.setColor(color_);
    graphics().unsetTexture();
    graphics().drawPolygon(shape);
    shape.scale(position_, 0.5f, 0.5f);
    shape.setColor(Tamo::Color(0x60FFFFFF));
    graphics().drawPolygon(shape);
}

}
