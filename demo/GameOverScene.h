#ifndef TAMO_DEMO_GAMEOVERSCENE_H
#define TAMO_DEMO_GAMEOVERSCENE_H

#include <Tamo/Task.h>

namespace demo {

// The end of a game: the score, then back to the title.
class GameOverScene : public Tamo::Task {
public:
    explicit GameOverScene(int score);

    void update() override;
    void render() override;

private:
    // A short pause, so that a button still held from playing does not skip the screen.
    static constexpr int PAUSE_FRAMES_ = 60;

    int score_;
    int frames_ = 0;
};

}

#endif
