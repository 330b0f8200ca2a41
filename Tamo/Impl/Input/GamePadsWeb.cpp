// The page reads no pad in the standard layout yet: every pad number stays unconnected, and the
// browser's pads drive the joysticks' identifiers alone.
#include "Impl/Input/GamePads.h"

namespace Tamo {

GamePads::GamePads() : sdl2_(nullptr), slots_() {}

GamePads::~GamePads() = default;

void GamePads::sample(PadFrame& frame) { frame = PadFrame(); }

void GamePads::rumble(int /*padNo*/, std::uint16_t /*low*/, std::uint16_t /*high*/, std::uint32_t /*milliseconds*/) {}

}
