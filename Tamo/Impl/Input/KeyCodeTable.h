#ifndef TAMO_IMPL_INPUT_KEYCODETABLE_H
#define TAMO_IMPL_INPUT_KEYCODETABLE_H

#include <array>
#include <cstddef>

namespace Tamo {

// The input identifier that each of a platform's `CODE_COUNT` key codes drives, built at
// compile time by the key table twins; INPUT_NONE for the keys the library ignores.
template <std::size_t CODE_COUNT> class KeyCodeTable {
public:
    constexpr void drive(int keyCode, int id)
    {
        ids_[static_cast<std::size_t>(keyCode)] = static_cast<unsigned char>(id);
    }

    // A run of keys whose codes and identifiers both count up together.
    constexpr void driveRun(int firstKeyCode, int firstId, int count)
    {
        for (int i = 0; i < count; ++i) {
            drive(firstKeyCode + i, firstId + i);
        }
    }

    // Sets to 1, in `inputs`, the input of every key held in `keyState` (SDL's keyboard state,
    // 1 for a key held, at least `CODE_COUNT` entries).
    void markHeld(const unsigned char* keyState, unsigned char* inputs) const
    {
        for (std::size_t keyCode = 0; keyCode < CODE_COUNT; ++keyCode) {
            if (keyState[keyCode] == 1) {
                inputs[ids_[keyCode]] = 1;
            }
        }
    }

    // The identifier that key code `keyCode` drives; 0 (INPUT_NONE) for a code beyond the table.
    constexpr int idOf(int keyCode) const
    {
        return keyCode >= 0 && static_cast<std::size_t>(keyCode) < CODE_COUNT ? ids_[static_cast<std::size_t>(keyCode)]
                                                                              : 0;
    }

private:
    std::array<unsigned char, CODE_COUNT> ids_{};
};

}

#endif
