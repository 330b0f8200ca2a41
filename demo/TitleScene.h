#ifndef TAMO_DEMO_TITLESCENE_H
#define TAMO_DEMO_TITLESCENE_H

#include <Tamo/Task.h>

namespace demo {

// The title: the game's name over three turning polygons, and how to play.
class TitleScene : public Tamo::Task {
public:
    TitleScene();

    void update() override;
    void render() override;

private:
    void drawEmblem();

    float angle_ = 0;
};

}

#endif
