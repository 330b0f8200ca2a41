#ifndef TAMO_DEMO_PRIORITIES_H
#define TAMO_DEMO_PRIORITIES_H

namespace demo {

// Update order: the player moves first, then everything else, then the scene judges who
// touched whom once all have moved.
constexpr int INPUT_PRIORITY = 0;
constexpr int MOVE_PRIORITY = 10;
constexpr int JUDGE_PRIORITY = 20;

// Render order, back to front. Drawing is held from before the first layer to after the last.
constexpr int HOLD_LAYER = -10;
constexpr int BACKGROUND_LAYER = 0;
constexpr int ITEM_LAYER = 10;
constexpr int SHIP_LAYER = 20;
constexpr int TEXT_LAYER = 30;
constexpr int RELEASE_LAYER = 40;

}

#endif
