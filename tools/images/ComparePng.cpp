// Compares a picture with its reference, pixel for pixel:
//     tamo-compare-png EXPECTED ACTUAL DIFFERENCE
// exits 0 when both hold the same RGBA bytes. Otherwise it writes DIFFERENCE, the actual
// picture dimmed with every differing pixel in magenta, says how many pixels differ, and
// exits 1; 2 when a file cannot be read or written; 3, comparing no pixel and writing no
// DIFFERENCE, when the two sizes differ.
#include "PngFile.h"

#include <cstdio>
#include <cstring>

namespace {

bool isSamePixel(const assets::RgbaImage& a, const assets::RgbaImage& b, std::size_t i)
{
    return std::memcmp(&a.pixels[i], &b.pixels[i], 4) == 0;
}

// Both pictures are of one size.
int countDifferences(const assets::RgbaImage& expected, const assets::RgbaImage& actual, assets::RgbaImage& difference)
{
    int count = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); i += 4) {
        const bool isSame = isSamePixel(expected, actual, i);
        count += isSame ? 0 : 1;
        for (std::size_t c = 0; c < 3; ++c) {
            difference.pixels[i + c] =
                isSame ? static_cast<std::uint8_t>(actual.pixels[i + c] / 4) : (c == 1 ? 0 : 255);
        }
        difference.pixels[i + 3] = 255;
    }
    return count;
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s EXPECTED ACTUAL DIFFERENCE\n", argv[0]);
        return 2;
    }
    assets::RgbaImage expected(0, 0);
    assets::RgbaImage actual(0, 0);
    if (!assets::readPng(argv[1], expected) || !assets::readPng(argv[2], actual)) {
        std::fprintf(stderr, "%s: cannot read %s or %s as PNG\n", argv[0], argv[1], argv[2]);
        return 2;
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        std::fprintf(stderr, "%s: the sizes differ: %s is %dx%d, %s is %dx%d; no pixel compared\n", argv[0], argv[2],
                     actual.width, actual.height, argv[1], expected.width, expected.height);
        return 3;
    }
    assets::RgbaImage difference(actual.width, actual.height);
    const int count = countDifferences(expected, actual, difference);
    if (count == 0) {
        return 0;
    }
    if (!assets::writePng(argv[3], difference)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 2;
    }
    std::fprintf(stderr, "%s: %d pixels differ from %s (%dx%d); difference in %s\n", argv[0], count, argv[1],
                 actual.width, actual.height, argv[3]);
    return 1;
}
