#ifndef TAMO_DEMO_ROCK_H
#define TAMO_DEMO_ROCK_H

#include "Body.h"

#include <Tamo/Color.h>

namespace demo {

// A tumbling many-sided rock that costs the ship a life; a shot breaks it.
class Rock : public Body {
public:
    Rock(Vector position, Vector velocity, int sides, Tamo::Color color);

    void update() override;
    void render() override;

private:
    static constexpr float RADIUS_ = 18;

    int sides_;
    Tamo::Color color_;
    float angle_ = 0;
    float spin_;
};

}

#endif
