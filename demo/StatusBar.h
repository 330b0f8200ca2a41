#ifndef TAMO_DEMO_STATUSBAR_H
#define TAMO_DEMO_STATUSBAR_H

#include <Tamo/Task.h>

namespace demo {

// The bottom line, in every scene: the frame counter and the music, which the player can
// switch off and on.
class StatusBar : public Tamo::Task {
public:
    StatusBar();

    void update() override;
    void render() override;

private:
    bool isMusicPaused_ = false;
};

}

#endif
