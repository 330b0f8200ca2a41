#ifndef TAMO_IMPL_INPUT_KEYTABLE_H
#define TAMO_IMPL_INPUT_KEYTABLE_H

#include <array>
#include <cstddef>

namespace Tamo {

// SDL 1.2 key codes 0 ... 309 are read; the codes from 310 on are never looked at.
constexpr std::size_t KEY_CODE_COUNT = 310;

// The input identifier that each SDL key code drives, indexed by key code; INPUT_NONE for
// the keys the library ignores.
using KeyTable = std::array<unsigned char, KEY_CODE_COUNT>;

const KeyTable& keyTable();

}

#endif
