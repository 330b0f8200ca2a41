/*
 * Switches held drawing on or off when its render layer's turn comes.
 */
#include "DrawingHold.h"

#include "Game.h"
#include "Priorities.h"

namespace demo {

DrawingHold::DrawingHold(int renderPriority, bool isHeld) : Task(MOVE_PRIORITY, renderPriority), isHeld_(isHeld) {}

void DrawingHold::render() { graphics().holdDrawing(isHeld_); }

}
