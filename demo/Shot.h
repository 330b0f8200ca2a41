#ifndef TAMO_DEMO_SHOT_H
#define TAMO_DEMO_SHOT_H

#include "Body.h"

namespace demo {

// A bolt fired upwards by the ship.
class Shot : public Body {
public:
    explicit Shot(Vector position);

    void render() override;
};

}

#endif
