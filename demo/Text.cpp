/*
 * Draws strings through the game's graphics; centring picks x and leaves the rest to drawText.
 */
#include "Text.h"

#include "Game.h"

namespace demo {

void drawCentred(int y, const std::string& text, Tamo::Color color)
{
    // size() counts bytes.
    drawText((SCREEN_WIDTH - 8 * static_cast<int>(text.size())) / 2, y, text, color);
}

void drawText(int x, int y, const std::string& text, Tamo::Color color)
{
    graphics().drawString(x, y, text.c_str(), color);
}

}
