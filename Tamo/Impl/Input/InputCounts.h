#ifndef TAMO_IMPL_INPUT_INPUTCOUNTS_H
#define TAMO_IMPL_INPUT_INPUTCOUNTS_H

#include <Tamo/InputMgr.h>

// The input manager's numbering as blocks, one after the other: the keys, the pads, the
// virtual controllers, and the keys added after them. Whatever relies on where a block starts or how long it is (a
// pad's stride, the key screen's scan, the recording's bounds) takes it from here, and the checks below hold the
// game-facing constants to it, so that a new block changes this one place. The parts that carry inputs without reading
// them (a recording, a replay) need no manager.
namespace Tamo::InputCounts {

// One pad or virtual controller: four directions, then its buttons.
inline constexpr int DIRECTIONS = 4;
inline constexpr int INPUTS_PER_PAD = DIRECTIONS + InputMgr::J_BTN_COUNT_;
inline constexpr int INPUTS_PER_VIRTUAL_CONTROLLER = DIRECTIONS + InputMgr::VC_BTN_COUNT_;

struct Block {
    int first;
    int count;
    constexpr int end() const { return first + count; }
    constexpr bool holds(int id) const { return id >= first && id < end(); }
};

inline constexpr Block KEYS{K_0, K_F24 - K_0 + 1};
inline constexpr Block PADS{KEYS.end(), InputMgr::J_COUNT_* INPUTS_PER_PAD};
inline constexpr Block VIRTUAL_CONTROLLERS{PADS.end(), InputMgr::VC_COUNT_* INPUTS_PER_VIRTUAL_CONTROLLER};
// Numbered after every earlier identifier, so that none of those moves; the assignments and
// the recordings of versions 1 and 2 keep to the identifiers below them.
inline constexpr Block MORE_KEYS{VIRTUAL_CONTROLLERS.end(), K_NUMEQUALS - K_BACKSPACE + 1};
// Every identifier, INPUT_NONE included.
inline constexpr int IDENTIFIERS = MORE_KEYS.end();

constexpr bool isKey(int id) { return KEYS.holds(id) || MORE_KEYS.holds(id); }

// Keys and the pads' sticks and buttons: the identifiers below VC1_LEFT.
inline constexpr int PHYSICAL = PADS.end();
// The inputs of the virtual controllers.
inline constexpr int VIRTUAL = VIRTUAL_CONTROLLERS.count;
// Physical inputs that one virtual input can be assigned.
inline constexpr int SLOTS = 4;

static_assert(KEYS.first == INPUT_NONE + 1, "the keys follow the empty identifier");
static_assert(PADS.first == J1_LEFT && J1_BTN1 == J1_LEFT + DIRECTIONS, "pad 1 follows the keys");
static_assert(J2_LEFT == J1_LEFT + INPUTS_PER_PAD && J2_BTN16 == PADS.end() - 1, "pad 2 follows pad 1");
static_assert(VIRTUAL_CONTROLLERS.first == VC1_LEFT && VC1_BTN1 == VC1_LEFT + DIRECTIONS,
              "the virtual controllers follow the pads");
static_assert(VC2_LEFT == VC1_LEFT + INPUTS_PER_VIRTUAL_CONTROLLER && VC2_BTN16 == VIRTUAL_CONTROLLERS.end() - 1,
              "controller 2 follows controller 1");
static_assert(VIRTUAL_CONTROLLERS.end() == InputMgr::INPUT_COUNT_, "the virtual controllers end the first numbering");
static_assert(MORE_KEYS.first == K_BACKSPACE, "the keys added follow the virtual controllers");

}

#endif
