#ifndef TAMO_BENCH_GRAPHICS_SPRITETABLE_H
#define TAMO_BENCH_GRAPHICS_SPRITETABLE_H

// The rows of the drawing benchmark's table of sprites per frame: by sheet, then by sprite count.
namespace bench {

using SpriteCases = double[2][2];
constexpr int NAME_WIDTH = 40;  // of the column of the rows' names

void printSpriteRow(const char* name, const SpriteCases& values);
void printRatioRow(const char* name, const SpriteCases& numerator, const SpriteCases& denominator);
// Prints `name` left in a column of `width` characters, however many bytes they take.
void printName(const char* name, int width);

}

#endif
