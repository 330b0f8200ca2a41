#ifndef TAMO_BENCH_GRAPHICS_LOVEPEER_H
#define TAMO_BENCH_GRAPHICS_LOVEPEER_H

#include "BenchScene.h"

#include <optional>
#include <string>

// The sprites drawn by LÖVE 11, a program running bench/love's draw.lua, in the two ways its
// games draw many: love.graphics.draw of a quad for each sprite, which LÖVE batches itself, and
// one SpriteBatch built beforehand.
namespace bench {

struct LoveFigures {
    SpriteMs autoBatched;
    SpriteMs spriteBatch;
};

// Writes the scene the script draws into the current directory, beside the sheets: the
// places and texels of makeSprites, so that the script holds no copy of them.
bool writeLoveScene();
// Runs `program` on the scripts' directory; nothing if it failed or printed no figures.
std::optional<LoveFigures> measureLove(const std::string& program, const std::string& scriptDirectory);

}

#endif
