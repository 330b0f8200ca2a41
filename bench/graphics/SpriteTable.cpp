/*
 * Prints the rows of the sprite table: a padded name, then two sheets by two sprite counts, in
 * columns that line up between plain figures and ratios.
 */
#include "SpriteTable.h"

#include <cstdio>

namespace bench {

namespace {

int charactersIn(const char* text)
{
    int characters = 0;
    for (const char* byte = text; *byte != '\0'; ++byte) {
        // In "LÖVE" the Ö is 0xC3 0x96; 0x96 masks to 0x80 and is skipped, so 5 bytes count as 4
        // characters.
        characters += (static_cast<unsigned char>(*byte) & 0xC0) != 0x80;  // not a continuation of UTF-8
    }
    return characters;
}

}

void printName(const char* name, int width)
{
    // A width given to printf for the name would count bytes, so the blanks are worked out here:
    // "LÖVE" in 40 columns gets 36. A longer name gets none and is not cut.
    std::printf("  %s%*s", name, width > charactersIn(name) ? width - charactersIn(name) : 0, "");
}

void printSpriteRow(const char* name, const SpriteCases& values)
{
    printName(name, NAME_WIDTH);
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            std::printf(" %9.0f", values[sheet][count]);
        }
        std::printf("   ");
    }
    std::printf("\n");
}

void printRatioRow(const char* name, const SpriteCases& numerator, const SpriteCases& denominator)
{
    printName(name, NAME_WIDTH);
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            // Eight columns and the "x" fill the nine of a figure in printSpriteRow.
            std::printf(" %8.2fx", numerator[sheet][count] / denominator[sheet][count]);
        }
        std::printf("   ");
    }
    std::printf("\n");
}

}
