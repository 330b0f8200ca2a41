// What the pages that compare held drawing with immediate drawing share: a whole-pixel
// rectangle, the canvas drawn both ways and read back, the first pixel where two readings
// differ, and the page's start and end.
#ifndef TAMO_TESTS_WEB_HELD_CASES_PAGE_H
#define TAMO_TESTS_WEB_HELD_CASES_PAGE_H

#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <GL/gl.h>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <vector>

namespace page {

inline Tamo::Polygon rectangle(int x, int y, int w, int h, Tamo::Color color)
{
    Tamo::Polygon polygon;
    polygon.setRectangle(x, y, w, h);
    polygon.setColor(color);
    return polygon;
}

// The canvas's RGBA bytes, bottom row first, after `draw` on a canvas cleared to `clear`,
// held or not.
template <typename Draw>
std::vector<unsigned char> drawAndRead(Tamo::GraphicMgr& graphics, int width, int height, const float (&clear)[3],
                                       bool isHeld, const Draw& draw)
{
    glClearColor(clear[0], clear[1], clear[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    graphics.holdDrawing(isHeld);
    draw();
    graphics.holdDrawing(false);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The first pixel (its byte offset) where the readings differ, or their size when none does.
inline std::size_t firstDifference(const std::vector<unsigned char>& one, const std::vector<unsigned char>& other)
{
    for (std::size_t i = 0; i < one.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 4; ++channel) {
            if (one[channel] != other[channel]) {
                return i;
            }
        }
    }
    return one.size();
}

// A main that slept in run() ends the page with status 0 whatever it returns: Emscripten
// drops the return value of a call that Asyncify resumed. A failure ends the page here
// instead; otherwise the game quits.
inline void endCases(int failures)
{
    if (failures > 0) {
        std::exit(1);
    }
    Tamo::System::getInstance()->quit();
}

// The page's main: a window of `width` x `height` titled `title`, whose only task, a
// `Cases`, draws and checks the cases in its first frame.
template <typename Cases> int runCases(const char* title, int width, int height)
{
    int status = 1;
    try {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, width, height, title);
        system->getTaskMgr()->insert(0, new Cases(), nullptr);
        system->run();
        status = 0;
    } catch (const std::exception& error) {
        Tamo::showError(error);
    }
    Tamo::System::getInstance()->deleteInstance();
    return status;
}

}

#endif
