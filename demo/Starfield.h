#ifndef TAMO_DEMO_STARFIELD_H
#define TAMO_DEMO_STARFIELD_H

#include <Tamo/Task.h>
#include <Tamo/Vector2DTemplate.h>

namespace demo {

// Far stars falling behind everything, the nearer ones faster and brighter.
class Starfield : public Tamo::Task {
public:
    Starfield();

    void update() override;
    void render() override;

private:
    static constexpr int STAR_COUNT_ = 80;

    Tamo::Vector2DTemplate<float> stars_[STAR_COUNT_];
};

}

#endif
