/*
 * Makes the sprites, sheets and vertex arrays from fixed formulas, so that repeated runs draw the
 * same scene, and times the drawing of them. medianSpriteMs turns its four cases into closures,
 * medianBatchMs runs them in turn, and batchMs times one run. The timing and drawOneArray need a
 * current GL context; the data is made without one.
 */
#include "BenchScene.h"

#include "PngFile.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace bench {

double batchMs(const std::function<void()>& batch)
{
    glClear(GL_COLOR_BUFFER_BIT);
    // Finishes the clear and any work still queued, so that none of it is charged to this batch.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    batch();
    // Waits for the GL to finish; without it the clock could stop while the draws were still
    // queued.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<Sprite> makeSprites(int count)
{
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) {
        // The remainders keep x in 0..607 and y in 0..447, so each sprite lies wholly on the
        // screen. Sprite 5 is at (185, 265) with texels from (32, 32): column 5 % 4 = 1, row 5 / 4
        // % 4 = 1.
        sprites.push_back({static_cast<float>((i * 37) % (SCREEN_WIDTH - SPRITE_SIZE)),
                           static_cast<float>((i * 53) % (SCREEN_HEIGHT - SPRITE_SIZE)), (i % 4) * SPRITE_SIZE,
                           (i / 4 % 4) * SPRITE_SIZE});
    }
    return sprites;
}

// Round sprites, transparent around them and half transparent at their rim; square tiles
// that cover every texel.
bool writeSheets()
{
    assets::RgbaImage sprites(SHEET_SIZE, SHEET_SIZE);
    assets::RgbaImage tiles(SHEET_SIZE, SHEET_SIZE);
    for (int y = 0; y < SHEET_SIZE; ++y) {
        for (int x = 0; x < SHEET_SIZE; ++x) {
            const int dx = x % SPRITE_SIZE - SPRITE_SIZE / 2;
            const int dy = y % SPRITE_SIZE - SPRITE_SIZE / 2;
            // Squared distance from the cell's centre, compared with squared radii: opaque inside
            // 13 texels, half transparent from there to 15, clear beyond.
            const int distance = dx * dx + dy * dy;
            const auto shade = static_cast<std::uint8_t>(x * 2);
            const auto alpha = static_cast<std::uint8_t>(distance < 169 ? 255 : distance < 225 ? 128 : 0);
            sprites.set(x, y, shade, static_cast<std::uint8_t>(255 - shade), static_cast<std::uint8_t>(y * 2), alpha);
            tiles.set(x, y, static_cast<std::uint8_t>(y * 2), shade, 96, 255);
        }
    }
    return assets::writePng(SHEETS[0], sprites) && assets::writePng(SHEETS[1], tiles);
}

std::vector<double> medianBatchMs(const std::vector<std::function<void()>>& ways)
{
    for (const auto& way : ways) {
        batchMs(way);  // the GL compiles its code for each new state on first use
    }
    std::vector<std::vector<double>> times(ways.size());
    for (int round = 0; round < BATCHES; ++round) {
        // The ways form the inner loop, so each runs once before any runs again. The medians come
        // back in the order of the ways.
        for (std::size_t i = 0; i < ways.size(); ++i) {
            times[i].push_back(batchMs(ways[i]));
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& wayTimes : times) {
        medians.push_back(median(std::move(wayTimes)));
    }
    return medians;
}

SpriteMs medianSpriteMs(const std::function<void(int sheet, int count)>& draw)
{
    std::vector<std::function<void()>> ways;
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (int count = 0; count < 2; ++count) {
            // sheet and count are copied because they change as the loops go on; draw can be a
            // reference, as the closures run before this method returns.
            ways.push_back([&draw, sheet, count] { draw(sheet, count); });
        }
    }
    const std::vector<double> medians = medianBatchMs(ways);
    SpriteMs figures{};
    for (int way = 0; way < 4; ++way) {
        // Undoes the order in which the ways were pushed, sheet * 2 + count: way 3 goes to
        // ms[1][1].
        figures.ms[way / 2][way % 2] = medians[static_cast<std::size_t>(way)];
    }
    return figures;
}

// Takes a copy, so sorting leaves the caller's order alone. The values must not be empty; of 15,
// the one at index 7 is returned.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 5000 sprites in a batch of 8 ms give 10000 per 16 ms frame.
double perFrame(double count, double batchMs) { return count * FRAME_MS / batchMs; }

// sizeof counts the terminating zero, hence the 1 taken off: 57 characters in each of 200 lines,
// 11400.
double lineCharacters() { return double(LINES) * (sizeof LINE - 1); }

VertexArrays makeArrays(const std::vector<Sprite>& sprites)
{
    VertexArrays arrays;
    const float sheetSize = SHEET_SIZE;
    for (const Sprite& s : sprites) {
        // The corners go round the edge, as GL_QUADS needs; a crossing order would not fill the
        // square.
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // one quad each
        for (const auto& c : corners) {
            arrays.positions.insert(arrays.positions.end(), {s.x + c[0] * SPRITE_SIZE, s.y + c[1] * SPRITE_SIZE});
            arrays.texCoords.insert(arrays.texCoords.end(),
                                    {(s.u + c[0] * SPRITE_SIZE) / sheetSize, (s.v + c[1] * SPRITE_SIZE) / sheetSize});
            arrays.colors.insert(arrays.colors.end(), {255, 255, 255, 255});
        }
    }
    return arrays;
}

void drawOneArray(unsigned texture, const VertexArrays& arrays)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // These are client pointers that the GL reads during glDrawArrays, so the arrays must stay
    // alive and unchanged until then.
    glVertexPointer(2, GL_FLOAT, 0, arrays.positions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, arrays.texCoords.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, arrays.colors.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(arrays.positions.size() / 2));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

}
