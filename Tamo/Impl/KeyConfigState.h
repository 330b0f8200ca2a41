#ifndef TAMO_IMPL_KEYCONFIGSTATE_H
#define TAMO_IMPL_KEYCONFIGSTATE_H

namespace Tamo {

// What the key screen remembers from one frame to the next, for one opening of the screen.
struct KeyConfigState {
    static constexpr int SELECTOR_ROW_ = -1;
    static constexpr int LAST_INPUT_ROW_ = 19;
    static constexpr int APPLY_ROW_ = 20;
    static constexpr int LAST_COLUMN_ = 3;

    bool isOnInputRow() const { return row_ != SELECTOR_ROW_ && row_ != APPLY_ROW_; }

    int controller_ = 1;
    int row_ = 0;
    int column_ = 0;
    bool isWaiting_ = false;
};

}

#endif
