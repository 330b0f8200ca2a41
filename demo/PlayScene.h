#ifndef TAMO_DEMO_PLAYSCENE_H
#define TAMO_DEMO_PLAYSCENE_H

#include <Tamo/Task.h>

#include <random>

namespace demo {

class Ship;

// One game: the parent of the ship and of every gem, rock and shot, so that erasing the
// scene clears them all. It spawns, judges the hits and keeps the score.
class PlayScene : public Tamo::Task {
public:
    PlayScene();

    void update() override;
    void render() override;

private:
    static constexpr int LIVES_ = 3;

    void launchShip();
    void spawn();
    void catchGems();
    void breakRocks();
    void crashIntoRocks();
    void endGame();
    float randomBetween(float low, float high);

    Ship* ship_ = nullptr;
    int score_ = 0;
    int lives_ = LIVES_;
    int frame_ = 0;
    std::minstd_rand random_;
};

}

#endif
