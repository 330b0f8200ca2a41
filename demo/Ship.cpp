/*
 * Steers the ship, fires its shots and draws it, with two countdowns for reloading and blinking.
 * Its update does not call Body's, so the velocity and the off-screen removal play no part; steer
 * clamps the position instead.
 */
#include "Ship.h"

#include "Game.h"
#include "Priorities.h"
#include "Shot.h"

#include <Tamo/Polygon.h>

#include <algorithm>

namespace demo {

Ship::Ship(Tamo::Task* scene)
    : Body(INPUT_PRIORITY, SHIP_LAYER, Vector(SCREEN_WIDTH / 2, SCREEN_HEIGHT - 60), Vector(), 12), scene_(scene)
{
}

void Ship::update()
{
    steer();
    shoot();
    blinkFrames_ = std::max(0, blinkFrames_ - 1);
}

void Ship::steer()
{
    const float speed = input().isPressed(SLOW_DOWN) ? 2.0f : 5.0f;
    Tamo::InputMgr& pad = input();
    const Vector direction(float(pad.isPressed(MOVE_RIGHT)) - float(pad.isPressed(MOVE_LEFT)),
                           float(pad.isPressed(MOVE_DOWN)) - float(pad.isPressed(MOVE_UP)));
    position_ += direction * speed;
    position_.x = std::clamp(position_.x, 16.0f, SCREEN_WIDTH - 16.0f);
    position_.y = std::clamp(position_.y, 40.0f, SCREEN_HEIGHT - 24.0f);
}

// Holding the button fires a steady stream.
void Ship::shoot()
{
    // Counting down before the test makes a reload of 8 allow the next shot exactly 8 updates
    // later.
    reloadFrames_ = std::max(0, reloadFrames_ - 1);
    if (input().isPressed(SHOOT) && reloadFrames_ == 0) {
        tasks().insert(SHOT_GROUP, new Shot(position_ - Vector(0, 18)), scene_);
        sounds().playSound(SHOOT_SOUND, 0.4f);
        reloadFrames_ = RELOAD_FRAMES_;
    }
}

bool Ship::takeHit()
{
    // PlayScene takes a life only on true, so overlapping rocks cost one life.
    if (blinkFrames_ > 0) {
        return false;
    }
    blinkFrames_ = BLINK_FRAMES_;
    return true;
}

void Ship::render()
{
    // Visibility changes every 6 frames: 90 / 6 = 15 hides the ship, 89 to 84 give 14 and show it.
    if (blinkFrames_ / 6 % 2 == 1) {
        return;
    }
    Tamo::Polygon sprite;
    sprite.setRectangle(position_.x - 16, position_.y - 16, 32, 32);
    sprite.setRectangleTexture(0, 0, 32, 32);
    graphics().setTexture(SHIP_TEXTURE);
    graphics().drawPolygon(sprite);
}

}
