#ifndef TAMO_TESTS_SCREENS_REFERENCESCREEN_H
#define TAMO_TESTS_SCREENS_REFERENCESCREEN_H

#include "rig/Pixels.h"

#include <Tamo/Color.h>

#include <string>
#include <vector>

namespace screens {

constexpr Tamo::Color WHITE(0xFFFFFFFF);
constexpr Tamo::Color GREY(0xFF888888);
constexpr Tamo::Color BLUE(0xFF0000FF);
constexpr Tamo::Color RED(0xFFFF0000);

// The picture a screen should show, painted on the processor from the rectangles and texts
// that make it up, with the glyphs of the font image: compared with a frame read back, it
// catches a rectangle or a text one pixel off, or a colour one step off.
class ReferenceScreen {
public:
    ReferenceScreen(int width, int height);

    void fillRectangle(int x, int y, int width, int height, Tamo::Color color);
    // The font image's alpha is all 0 or 255, so a glyph pixel is the colour itself.
    void drawString(int x, int y, const std::string& text, Tamo::Color color);

    rig::Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Empty when the frame shows exactly this picture; otherwise what differs, for the
    // failure message, and the frame is saved as `name`.ppm to look at.
    std::string differencesFrom(const rig::Frame& frame, const std::string& name) const;

private:
    void set(int x, int y, Tamo::Color color);

    int width_;
    int height_;
    std::vector<rig::Rgb> pixels_;
};

}

#endif
