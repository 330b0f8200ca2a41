// The web build's figures, in the browser that plays the page (bench/web/run-web-bench.sh):
// the frame pacing of run() (paced), an idle frame's CPU time (unpaced: frames back to back,
// no sleep), and textured 32 x 32 sprites per 16 ms frame, held drawing against one prebuilt
// glDrawArrays of the same quads, the floor of the browser's GL, and against the game's side
// of held drawing alone, which no way of drawing through drawPolygon goes below; and a sprite
// batch of the same sprites, unchanged and with every sprite moved each frame, against the floor.
#include "BenchScene.h"

#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
#include <Tamo/Sprite.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <emscripten.h>
#include <exception>
#include <functional>
#include <vector>

namespace {

using namespace bench;

constexpr int SHEET_ID = 1;
constexpr int PACED_FRAMES = 300;
constexpr int IDLE_FRAMES = 2000;
// The least held sprites per frame, as a share of the floor's.
constexpr double TARGET_OF_FLOOR = 0.8;

void keepNothing(Tamo::Polygon) {}
// Called through a pointer the optimiser cannot see through, so that every polygon is
// copied as drawPolygon's argument is.
void (*volatile passOn)(Tamo::Polygon) = keepNothing;

void drawHeld(Tamo::GraphicMgr& graphics, const std::vector<Sprite>& sprites)
{
    graphics.holdDrawing(true);
    graphics.setTexture(SHEET_ID);
    Tamo::Polygon polygon;
    for (const Sprite& s : sprites) {
        polygon.setRectangle(s.x, s.y, SPRITE_SIZE, SPRITE_SIZE);
        polygon.setRectangleTexture(s.u, s.v, SPRITE_SIZE, SPRITE_SIZE);
        graphics.drawPolygon(polygon);
    }
    graphics.holdDrawing(false);
    graphics.unsetTexture();
}

// The game's side of drawHeld: the same polygons, filled and passed by value, never drawn.
void passPolygons(const std::vector<Sprite>& sprites)
{
    Tamo::Polygon polygon;
    for (const Sprite& s : sprites) {
        polygon.setRectangle(s.x, s.y, SPRITE_SIZE, SPRITE_SIZE);
        polygon.setRectangleTexture(s.u, s.v, SPRITE_SIZE, SPRITE_SIZE);
        passOn(polygon);
    }
}

constexpr int FIRST_BATCH_ID = 1;

void fillBatch(Tamo::GraphicMgr& graphics, int batchId, const std::vector<Sprite>& sprites)
{
    graphics.createSpriteBatch(batchId, SHEET_ID, static_cast<int>(sprites.size()));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Tamo::Sprite sprite;
        sprite.position = {sprites[i].x, sprites[i].y};
        sprite.sourcePosition = {sprites[i].u, sprites[i].v};
        sprite.sourceSize = {SPRITE_SIZE, SPRITE_SIZE};
        graphics.setBatchSprite(batchId, static_cast<int>(i), sprite);
    }
}

// Every sprite moved, to where it already is: the work of a frame of moving sprites.
void moveAllAndDraw(Tamo::GraphicMgr& graphics, int batchId, const std::vector<Sprite>& sprites)
{
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        graphics.moveBatchSprite(batchId, static_cast<int>(i), Tamo::Vector2f(sprites[i].x, sprites[i].y));
    }
    graphics.drawSpriteBatch(batchId);
}

constexpr std::size_t WAYS_PER_COUNT = 5;

void printTarget(const char* name, const std::vector<double>& ratios)
{
    std::printf("Target: %s >= %.2fx the floor:", name, TARGET_OF_FLOOR);
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        std::printf("  %d: %.2fx %s", SPRITE_COUNTS[i], ratios[i], ratios[i] >= TARGET_OF_FLOOR ? "met" : "NOT met");
    }
    std::printf("\n");
}

void measureSprites(Tamo::GraphicMgr& graphics, GLuint sheet)
{
    std::vector<std::vector<Sprite>> sprites;
    std::vector<VertexArrays> arrays;
    std::vector<std::function<void()>> ways;
    for (int count : SPRITE_COUNTS) {
        sprites.push_back(makeSprites(count));
        arrays.push_back(makeArrays(sprites.back()));
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ways.push_back([&, i] { drawHeld(graphics, sprites[i]); });
        ways.push_back([&, i] { drawOneArray(sheet, arrays[i]); });
        ways.push_back([&, i] { passPolygons(sprites[i]); });
        const int batchId = FIRST_BATCH_ID + static_cast<int>(i);
        fillBatch(graphics, batchId, sprites[i]);
        ways.push_back([&graphics, batchId] { graphics.drawSpriteBatch(batchId); });
        ways.push_back([&, i, batchId] { moveAllAndDraw(graphics, batchId, sprites[i]); });
    }
    const std::vector<double> ms = medianBatchMs(ways);
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("Textured %dx%d sprites, a batch of each way, the median of rounds taking turns; the polygons "
                "alone: filled and passed by value as drawPolygon takes them, not drawn\n",
                SPRITE_SIZE, SPRITE_SIZE);
    std::vector<double> ratios;
    std::vector<double> stillRatios;
    std::vector<double> movingRatios;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const double n = SPRITE_COUNTS[i];
        const double* way = &ms[WAYS_PER_COUNT * i];
        const double held = perFrame(n, way[0]);
        const double floor = perFrame(n, way[1]);
        ratios.push_back(held / floor);
        std::printf("%6d sprites: held %.2f ms, floor %.2f ms, polygons alone %.2f ms a batch; per 16 ms frame "
                    "held %.0f, floor %.0f; held / floor %.2fx, at most %.2fx (the polygons alone)\n",
                    SPRITE_COUNTS[i], way[0], way[1], way[2], held, floor, held / floor, way[1] / way[2]);
        const double still = perFrame(n, way[3]);
        const double moving = perFrame(n, way[4]);
        stillRatios.push_back(still / floor);
        movingRatios.push_back(moving / floor);
        std::printf("%6d sprites: sprite batch unchanged %.2f ms, all moved %.2f ms a batch; per 16 ms frame %.0f and "
                    "%.0f; batch unchanged / floor %.2fx, all moved / floor %.2fx\n",
                    SPRITE_COUNTS[i], way[3], way[4], still, moving, still / floor, moving / floor);
    }
    printTarget("held", ratios);
    printTarget("sprite batch unchanged", stillRatios);
    printTarget("sprite batch all moved", movingRatios);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        graphics.releaseSpriteBatch(FIRST_BATCH_ID + static_cast<int>(i));
    }
}

// Paced: the intervals between the starts of frames. Unpaced: frames back to back, then the
// sprites once.
class Probe : public Tamo::Task {
public:
    explicit Probe(bool isUnpaced) : Task(0, 0), isUnpaced_(isUnpaced) {}

    void update() override
    {
        starts_.push_back(emscripten_get_now());
        const int frames = isUnpaced_ ? IDLE_FRAMES : PACED_FRAMES;
        if (static_cast<int>(starts_.size()) == frames + 1) {
            isUnpaced_ ? reportIdleFrames() : reportPacing();
            Tamo::System::getInstance()->quit();
        }
    }

    void render() override
    {
        if (isUnpaced_ && static_cast<int>(starts_.size()) == IDLE_FRAMES + 1) {
            GLint bound = 0;
            Tamo::System::getInstance()->getGraphicMgr()->setTexture(SHEET_ID);
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            measureSprites(*Tamo::System::getInstance()->getGraphicMgr(), static_cast<GLuint>(bound));
        }
    }

private:
    void reportPacing() const
    {
        std::vector<double> intervals;
        for (std::size_t i = 1; i < starts_.size(); ++i) {
            intervals.push_back(starts_[i] - starts_[i - 1]);
        }
        std::sort(intervals.begin(), intervals.end());
        const double total = starts_.back() - starts_.front();
        std::printf("paced run: %d frames, %.1f frames a second; frame interval median %.2f ms, 5%% %.2f ms, "
                    "95%% %.2f ms, longest %.2f ms\n",
                    PACED_FRAMES, 1000.0 * PACED_FRAMES / total, intervals[intervals.size() / 2],
                    intervals[intervals.size() / 20], intervals[intervals.size() * 19 / 20], intervals.back());
    }

    void reportIdleFrames() const
    {
        std::printf("idle frame (unpaced, back to back): %.3f ms of CPU each\n",
                    (starts_.back() - starts_.front()) / IDLE_FRAMES);
    }

    bool isUnpaced_;
    std::vector<double> starts_;
};

}

int main()
{
    try {
        const char* unpaced = std::getenv("TAMO_UNPACED");
        writeSheets();
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, SCREEN_WIDTH, SCREEN_HEIGHT, "Tamo web benchmark");
        system->getGraphicMgr()->loadTexture(SHEET_ID, SHEETS[0]);
        system->getTaskMgr()->insert(0, new Probe(unpaced != nullptr && unpaced[0] == '1'), nullptr);
        system->run();
    } catch (const std::exception& error) {
        Tamo::showError(error);
    }
    Tamo::System::getInstance()->deleteInstance();
}
