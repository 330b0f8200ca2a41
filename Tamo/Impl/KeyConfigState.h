#ifndef TAMO_IMPL_KEYCONFIGSTATE_H
#define TAMO_IMPL_KEYCONFIGSTATE_H

namespace Tamo {

// What the key screen remembers from one frame to the next, for one opening of the screen.
struct KeyConfigState {
    static constexpr int SELECTOR_ROW = -1;
    static constexpr int LAST_INPUT_ROW = 19;
    static constexpr int APPLY_ROW = 20;
    static constexpr int LAST_COLUMN = 3;

    bool isOnInputRow() const { return row != SELECTOR_ROW && row != APPLY_ROW; }

    int controller = 1;
    int row = 0;
    int column = 0;
    bool isWaiting = false;
};

}

#endif
