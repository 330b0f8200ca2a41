#ifndef TAMO_DEMO_TEXT_H
#define TAMO_DEMO_TEXT_H

#include <Tamo/Color.h>

#include <string>

namespace demo {

constexpr Tamo::Color WHITE(0xFFFFFFFF);
constexpr Tamo::Color YELLOW(0xFFFFE060);
constexpr Tamo::Color CYAN(0xFF60E0FF);
constexpr Tamo::Color DIM(0xFF8090A0);

// The built-in font is 8 pixels wide, so a centred line starts half its width left of the middle.
void drawCentred(int y, const std::string& text, Tamo::Color color);
void drawText(int x, int y, const std::string& text, Tamo::Color color);

}

#endif
