/*
 * Reads the rectangle through GlPath, turns its rows over in a second buffer, since GL gives the
 * bottom row first and writePng takes the top first, and saves the result.
 */
#include "Impl/Graphics/Screenshot.h"

#include "Impl/Graphics/GlPath.h"
#include "Impl/Graphics/PngWriter.h"

#include <cstring>
#include <vector>

namespace Tamo {

bool saveScreenshot(const std::string& fileName, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return false;
    }
    const std::size_t rowSize = std::size_t(width) * 3;
    std::vector<std::uint8_t> bottomUp(rowSize * std::size_t(height));
    GlPath::readRgbPixels(x, y, width, height, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        // With a height of 3, rows 0, 1, 2 come from rows 2, 1, 0.
        std::memcpy(&topDown[std::size_t(row) * rowSize], &bottomUp[std::size_t(height - 1 - row) * rowSize], rowSize);
    }
    return writePng(fileName, width, height, topDown.data());
}

}
