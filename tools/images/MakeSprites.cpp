// Draws the demo's sprites, so that the repository holds their recipe instead of images:
//     tamo-demo-sprites OUTPUT_DIRECTORY
// writes ship.png and gem.png there.
#include "PngFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Which side of the edge a-b the point p lies on; the same sign for all three edges means inside.
float side(float px, float py, float ax, float ay, float bx, float by)
{
    return (px - bx) * (ay - by) - (ax - bx) * (py - by);
}

bool isInTriangle(float px, float py, const float (&t)[6])
{
    const float d1 = side(px, py, t[0], t[1], t[2], t[3]);
    const float d2 = side(px, py, t[2], t[3], t[4], t[5]);
    const float d3 = side(px, py, t[4], t[5], t[0], t[1]);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// A ship pointing up: a cyan hull, two darker wings, a white cockpit and an orange flame.
assets::RgbaImage drawShip()
{
    assets::RgbaImage image(32, 32);
    const float hull[6] = {16, 1, 25, 27, 7, 27};
    const float leftWing[6] = {10, 14, 2, 30, 12, 26};
    const float rightWing[6] = {22, 14, 30, 30, 20, 26};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            const float cockpit = std::hypot(px - 16.0f, (py - 13.0f) / 1.6f);
            if (cockpit < 2.6f) {
                image.set(x, y, 240, 250, 255, 255);
            } else if (isInTriangle(px, py, hull)) {
                image.set(x, y, 60, 200, 230, 255);
            } else if (isInTriangle(px, py, leftWing) || isInTriangle(px, py, rightWing)) {
                image.set(x, y, 30, 110, 170, 255);
            } else if (py > 27 && py < 31.5f && std::fabs(px - 16.0f) < 4.5f - (py - 27)) {
                image.set(x, y, 255, 150, 40, 220);
            }
        }
    }
    return image;
}

// A four-pointed golden star whose edge fades out, to show the sprite's own alpha.
assets::RgbaImage drawGem()
{
    assets::RgbaImage image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float dx = std::fabs(x + 0.5f - 8.0f);
            const float dy = std::fabs(y + 0.5f - 8.0f);
            const float star = std::sqrt(dx) + std::sqrt(dy);
            if (star < 2.9f) {
                const float edge = std::fmin(1.0f, (2.9f - star) * 2.5f);
                const auto shade = static_cast<std::uint8_t>(200 + 55 * (1.0f - star / 2.9f));
                image.set(x, y, 255, shade, 60, static_cast<std::uint8_t>(255 * edge));
            }
        }
    }
    return image;
}

bool writeAll(const std::string& dir)
{
    return assets::writePng(dir + "/ship.png", drawShip()) && assets::writePng(dir + "/gem.png", drawGem());
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    if (!writeAll(argv[1])) {
        std::fprintf(stderr, "%s: could not write the sprites into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
