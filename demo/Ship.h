#ifndef TAMO_DEMO_SHIP_H
#define TAMO_DEMO_SHIP_H

#include "Body.h"

namespace demo {

// The player's ship, steered with virtual controller 1. Its shots belong to the scene.
class Ship : public Body {
public:
    explicit Ship(Tamo::Task* scene);

    void update() override;
    void render() override;

    // Takes a hit unless it is still blinking from the last one; says whether it took it.
    bool takeHit();

private:
    static constexpr int BLINK_FRAMES_ = 90;
    static constexpr int RELOAD_FRAMES_ = 8;

    void steer();
    void shoot();

    Tamo::Task* scene_;
    int blinkFrames_ = 0;
    int reloadFrames_ = 0;
};

}

#endif
