/*
 * Scatters stars, moves them down and wraps them round, with depth setting both speed and
 * brightness.
 */
#include "Starfield.h"

#include "Game.h"
#include "Priorities.h"

#include <Tamo/Polygon.h>

#include <cstdint>

namespace demo {

namespace {

// Stars fall into three depths by their index.
float depthOf(int index) { return 1.0f + static_cast<float>(index % 3); }

}

Starfield::Starfield() : Task(MOVE_PRIORITY, BACKGROUND_LAYER)
{
    for (int i = 0; i < STAR_COUNT_; ++i) {
        // Fixed arithmetic gives the same sky each run: star 2 lands at 154, 422.
        stars_[i] = Tamo::Vector2DTemplate<float>(static_cast<float>((i * 397) % SCREEN_WIDTH),
                                                  static_cast<float>((i * 211) % SCREEN_HEIGHT));
    }
}

void Starfield::update()
{
    for (int i = 0; i < STAR_COUNT_; ++i) {
        stars_[i].y += 0.5f * depthOf(i);
        if (stars_[i].y >= SCREEN_HEIGHT) {
            // Subtracting the height keeps the overshoot, so 481 becomes 1, not 0.
            stars_[i].y -= SCREEN_HEIGHT;
        }
    }
}

void Starfield::render()
{
    graphics().unsetTexture();
    Tamo::Polygon dot;
    for (int i = 0; i < STAR_COUNT_; ++i) {
        const auto level = static_cast<std::uint32_t>(60 * depthOf(i));
        dot.setRectangle(stars_[i].x, stars_[i].y, 2, 2);
        // Levels are 60, 120 and 180, so the extra 40 of blue reaches 220 at most and stays within
        // its byte.
        dot.setColor(Tamo::Color(0xFF000000u | level << 16 | level << 8 | (level + 40)));
        graphics().drawPolygon(dot);
    }
}

}
