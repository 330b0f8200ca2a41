// Textured 32 x 32 sprites per 16 ms frame on this GL, three ways: through drawPolygon, through
// the very GL calls that drawPolygon issues, and as one vertex-array call (the ceiling of the
// GL). Also characters per frame through drawString, and the heap allocations of both.
// Run under a private X server, see CMakeLists.txt beside this file.
#include "Impl/GraphicMgrImpl.h"
#include "common/AllocationCount.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Tamo::GraphicMgrImpl;

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SPRITE_SIZE = 32;
constexpr int SPRITES_PER_BATCH = 5000;
constexpr int BATCHES = 21;
constexpr double FRAME_MS = 16.0;

struct Sprite {
    float x, y;
    int u, v;
};

std::vector<Sprite> makeSprites()
{
    std::vector<Sprite> sprites;
    for (int i = 0; i < SPRITES_PER_BATCH; ++i) {
        sprites.push_back({static_cast<float>((i * 37) % (SCREEN_WIDTH - SPRITE_SIZE)),
                           static_cast<float>((i * 53) % (SCREEN_HEIGHT - SPRITE_SIZE)), (i % 4) * SPRITE_SIZE,
                           (i / 4 % 4) * SPRITE_SIZE});
    }
    return sprites;
}

double batchMs(const std::function<void()>& batch)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    batch();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Median milliseconds of one batch of each way, the GL's work included. The ways take turns,
// so that a change in the machine's load falls on all of them alike.
std::vector<double> medianBatchMs(const std::vector<std::function<void()>>& ways)
{
    std::vector<std::vector<double>> times(ways.size());
    for (int round = 0; round < BATCHES; ++round) {
        for (std::size_t i = 0; i < ways.size(); ++i) {
            times[i].push_back(batchMs(ways[i]));
        }
    }
    std::vector<double> medians;
    for (auto& wayTimes : times) {
        std::sort(wayTimes.begin(), wayTimes.end());
        medians.push_back(wayTimes[wayTimes.size() / 2]);
    }
    return medians;
}

void drawThroughLibrary(GraphicMgrImpl& graphics, const std::vector<Sprite>& sprites)
{
    graphics.setTexture(GraphicMgrImpl::FONT_TEXTURE_ID_);
    Tamo::Polygon polygon;
    for (const Sprite& s : sprites) {
        polygon.setRectangle(s.x, s.y, SPRITE_SIZE, SPRITE_SIZE);
        polygon.setRectangleTexture(s.u, s.v, SPRITE_SIZE, SPRITE_SIZE);
        graphics.drawPolygon(polygon);
    }
}

void drawDirectly(GLuint texture, float textureSize, const std::vector<Sprite>& sprites)
{
    for (const Sprite& s : sprites) {
        const float xs[4] = {s.x, s.x + SPRITE_SIZE, s.x, s.x + SPRITE_SIZE};
        const float ys[4] = {s.y, s.y, s.y + SPRITE_SIZE, s.y + SPRITE_SIZE};
        const int us[4] = {s.u, s.u + SPRITE_SIZE, s.u, s.u + SPRITE_SIZE};
        const int vs[4] = {s.v, s.v, s.v + SPRITE_SIZE, s.v + SPRITE_SIZE};
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_TRIANGLE_STRIP);
        for (int i = 0; i < 4; ++i) {
            glColor4ub(255, 255, 255, 255);
            glTexCoord2f(us[i] / textureSize, vs[i] / textureSize);
            glVertex2f(xs[i], ys[i]);
        }
        glEnd();
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
}

struct VertexArrays {
    std::vector<float> positions;
    std::vector<float> texCoords;
    std::vector<unsigned char> colors;
};

VertexArrays makeArrays(const std::vector<Sprite>& sprites, float textureSize)
{
    VertexArrays arrays;
    for (const Sprite& s : sprites) {
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // one quad each
        for (const auto& c : corners) {
            arrays.positions.insert(arrays.positions.end(), {s.x + c[0] * SPRITE_SIZE, s.y + c[1] * SPRITE_SIZE});
            arrays.texCoords.insert(arrays.texCoords.end(), {(s.u + c[0] * SPRITE_SIZE) / textureSize,
                                                             (s.v + c[1] * SPRITE_SIZE) / textureSize});
            arrays.colors.insert(arrays.colors.end(), {255, 255, 255, 255});
        }
    }
    return arrays;
}

void drawOneArray(GLuint texture, const VertexArrays& arrays)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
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

// One line across the screen, drawn over and over.
constexpr char LINE[] = "The quick brown fox jumps over the lazy dog 0123456789 !?";
constexpr int LINES_PER_BATCH = 200;

void drawLines(GraphicMgrImpl& graphics)
{
    for (int i = 0; i < LINES_PER_BATCH; ++i) {
        graphics.drawString(0, (i * 16) % SCREEN_HEIGHT, LINE, Tamo::Color(0xFFFFFF00));
    }
}

double perFrame(double count, double batchMs) { return count * FRAME_MS / batchMs; }

}

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    auto graphics = std::make_unique<GraphicMgrImpl>(false, SCREEN_WIDTH, SCREEN_HEIGHT);
    GLint boundAfterLoad = 0;  // a loaded texture is left bound: the font, loaded last
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundAfterLoad);
    const auto font = static_cast<GLuint>(boundAfterLoad);
    const float fontSize = static_cast<float>(graphics->getTextureWidth(GraphicMgrImpl::FONT_TEXTURE_ID_));
    const std::vector<Sprite> sprites = makeSprites();
    const VertexArrays arrays = makeArrays(sprites, fontSize);
    graphics->beginFrame();

    // Warm-up: the GL compiles its code for each new state on first use.
    drawThroughLibrary(*graphics, sprites);
    drawDirectly(font, fontSize, sprites);
    drawOneArray(font, arrays);
    drawLines(*graphics);
    glFinish();

    const long allocationsBefore = bench::allocationCount();
    drawThroughLibrary(*graphics, sprites);
    const long polygonAllocations = bench::allocationCount() - allocationsBefore;
    drawLines(*graphics);
    const long stringAllocations = bench::allocationCount() - allocationsBefore - polygonAllocations;

    const std::vector<double> medians = medianBatchMs({
        [&] { drawThroughLibrary(*graphics, sprites); },
        [&] { drawDirectly(font, fontSize, sprites); },
        [&] { drawOneArray(font, arrays); },
        [&] { drawLines(*graphics); },
    });
    const double libraryMs = medians[0];
    const double directMs = medians[1];
    const double arrayMs = medians[2];
    const double stringMs = medians[3];

    graphics->endFrame();
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("%d textured %dx%d sprites per batch, median of %d batches\n", SPRITES_PER_BATCH, SPRITE_SIZE,
                SPRITE_SIZE, BATCHES);
    std::printf("  drawPolygon        %8.2f ms  %9.0f sprites per 16 ms frame\n", libraryMs,
                perFrame(SPRITES_PER_BATCH, libraryMs));
    std::printf("  direct GL calls    %8.2f ms  %9.0f sprites per 16 ms frame\n", directMs,
                perFrame(SPRITES_PER_BATCH, directMs));
    std::printf("  one vertex array   %8.2f ms  %9.0f sprites per 16 ms frame\n", arrayMs,
                perFrame(SPRITES_PER_BATCH, arrayMs));
    std::printf("  drawPolygon / direct calls: %.3f   drawPolygon / vertex array: %.2f\n", libraryMs / directMs,
                libraryMs / arrayMs);
    const double characters = double(LINES_PER_BATCH) * (sizeof LINE - 1);
    std::printf("drawString: %.0f characters per 16 ms frame (%.2f ms for %.0f)\n", perFrame(characters, stringMs),
                stringMs, characters);
    std::printf("heap allocations: drawPolygon %ld in %d calls, drawString %ld in %.0f characters\n",
                polygonAllocations, SPRITES_PER_BATCH, stringAllocations, characters);
    graphics.reset();
    SDL_Quit();
    return 0;
}
