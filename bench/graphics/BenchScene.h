#ifndef TAMO_BENCH_GRAPHICS_BENCHSCENE_H
#define TAMO_BENCH_GRAPHICS_BENCHSCENE_H

#include <functional>
#include <vector>

// What every drawer in the drawing benchmark draws, the same for Tamo and its peer, and the
// timing they share: the drawing alone, from the first draw call to glFinish.
namespace bench {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SPRITE_SIZE = 32;
constexpr int SHEET_SIZE = 128;
constexpr double FRAME_MS = 16.0;
constexpr int SPRITE_COUNTS[] = {5000, 20000};
constexpr int BATCHES = 15;  // of each way, after one to warm up

// The two sprite sheets: sprites with transparent texels, and a tile map with none.
constexpr const char* SHEETS[] = {"sprites.png", "tiles.png"};
constexpr const char* SHEET_NAMES[] = {"transparent texels", "opaque tiles"};

// The same lines every frame.
constexpr char LINE[] = "The quick brown fox jumps over the lazy dog 0123456789 !?";
constexpr int LINES = 200;
constexpr int TEXT_SIZE = 16;
constexpr const char* PEER_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* PEER_BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Sprite {
    float x, y;
    int u, v;
};

std::vector<Sprite> makeSprites(int count);

// The floor the held ways are measured against: every sprite's quad in one prebuilt set of
// client arrays, drawn with one glDrawArrays.
struct VertexArrays {
    std::vector<float> positions;
    std::vector<float> texCoords;
    std::vector<unsigned char> colors;
};
VertexArrays makeArrays(const std::vector<Sprite>& sprites);
void drawOneArray(unsigned texture, const VertexArrays& arrays);
// Writes both sheets into the current directory.
bool writeSheets();
// Milliseconds of one batch, on a cleared frame, the GL's work included.
double batchMs(const std::function<void()>& batch);
// Median milliseconds of one batch of each way, the GL's work included. The ways take turns,
// so that a change in the machine's load falls on all of them alike.
std::vector<double> medianBatchMs(const std::vector<std::function<void()>>& ways);
// Milliseconds of one batch of a way of drawing the sprites, by sheet, then by sprite count.
struct SpriteMs {
    double ms[2][2];
};
// The median milliseconds of each sheet and sprite count, drawn by `draw(sheet, count)`, the
// four cases taking turns as medianBatchMs has them.
SpriteMs medianSpriteMs(const std::function<void(int sheet, int count)>& draw);
// The middle value, the upper one of the two middle values of an even count.
double median(std::vector<double> values);
double perFrame(double count, double batchMs);
double lineCharacters();

}

#endif
