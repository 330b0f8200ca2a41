#ifndef TAMO_DEMO_GEM_H
#define TAMO_DEMO_GEM_H

#include "Body.h"

namespace demo {

// A spinning golden star drifting down the screen, worth points when the ship catches it.
class Gem : public Body {
public:
    Gem(Vector position, Vector velocity);

    void update() override;
    void render() override;

private:
    float angle_ = 0;
};

}

#endif
