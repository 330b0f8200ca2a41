/*
 * Draws a plain 3 x 12 bolt centred on its position; Body moves it up 9 a frame until it leaves.
 */
#include "Shot.h"

#include "Game.h"
#include "Priorities.h"

#include <Tamo/Polygon.h>

namespace demo {

Shot::Shot(Vector position) : Body(MOVE_PRIORITY, ITEM_LAYER, position, Vector(0, -9), 4) {}

void Shot::render()
{
    Tamo::Polygon bolt;
    bolt.setRectangle(position_.x - 1.5f, position_.y - 6, 3, 12);
    bolt.setColor(Tamo::Color(0xFFFFF080));
    graphics().unsetTexture();
    graphics().drawPolygon(bolt);
}

}
