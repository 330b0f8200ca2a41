#ifndef TAMO_BENCH_GRAPHICS_ALLEGROPEER_H
#define TAMO_BENCH_GRAPHICS_ALLEGROPEER_H

#include "BenchScene.h"

// The sprites drawn by Allegro 5 as its games draw many: held bitmap drawing, one
// al_draw_bitmap_region of the sheet for each sprite, in a window of its own.
namespace bench {

// False if Allegro could not open its window or load the sheets.
bool measureAllegro(SpriteMs& figures);

}

#endif
