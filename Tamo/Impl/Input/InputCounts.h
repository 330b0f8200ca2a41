#ifndef TAMO_IMPL_INPUT_INPUTCOUNTS_H
#define TAMO_IMPL_INPUT_INPUTCOUNTS_H

#include <Tamo/InputMgr.h>

// How many inputs there are of each kind: the input manager's numbering, for the parts that
// carry inputs without reading them (a recording, a replay) and so need no manager.
namespace Tamo::InputCounts {
// Keys and the two pads' sticks and buttons: the identifiers below VC1_LEFT.
inline constexpr int PHYSICAL = VC1_LEFT;
// The inputs of the two virtual controllers.
inline constexpr int VIRTUAL = InputMgr::INPUT_COUNT_ - VC1_LEFT;
// Physical inputs that one virtual input can be assigned.
inline constexpr int SLOTS = 4;
}

#endif
