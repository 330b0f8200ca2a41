#ifndef TAMO_IMPL_GRAPHICS_FRAMEPACER_H
#define TAMO_IMPL_GRAPHICS_FRAMEPACER_H

#include <cstdint>

// How a paced frame gives its time back. The desktop sleeps in steps of a millisecond, as
// SDL 1.2 games do; the browser draws the canvas only while the game is asleep, and a sleep
// there costs a trip through its event loop, so the web build sleeps once a frame.
namespace Tamo::FramePacer {

// Ends a frame that began at `frameStart` (SDL ticks): sleeps at least once, and until
// `budget` milliseconds have passed since the start. A frame that overran is not made up.
void finishFrame(std::uint32_t frameStart, std::uint32_t budget);
// Sleeps until `milliseconds` (more than 0) have passed.
void sleepFor(std::uint32_t milliseconds);
// Asks the window about to open to swap at the display's refresh, or not; the browser shows a
// page's frames at its own pace, whatever is asked.
void askForSwapControl(bool isControlled);

}

#endif
