#ifndef TAMO_DEMO_DRAWINGHOLD_H
#define TAMO_DEMO_DRAWINGHOLD_H

#include <Tamo/Task.h>

namespace demo {

// Holds drawing at its render layer, or releases it: put one holding before the first layer
// and one releasing after the last, and every star, shot, gem, rock and text of a frame is
// drawn in a few batches instead of one GL call at a time.
class DrawingHold : public Tamo::Task {
public:
    DrawingHold(int renderPriority, bool isHeld);

    void render() override;

private:
    bool isHeld_;
};

}

#endif
