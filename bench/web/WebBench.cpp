// The web build's figures, in the browser that plays the page (bench/web/run-web-bench.sh):
// the frame pacing of run() (paced), an idle frame's CPU time (unpaced: frames back to back,
// no sleep), and textured 32 x 32 sprites per 16 ms frame, held drawing against one prebuilt
// glDrawArrays of the same quads, the floor of the browser's GL, and against the game's side
// of held drawing alone, which no way of drawing through drawPolygon goes below.
#include "BenchScene.h"

#include <Tamo/GraphicMgr.h>
#include <Tamo/Polygon.h>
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

constexpr std::size_t WAYS_PER_COUNT = 3;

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
    }
    const std::vector<double> ms = medianBatchMs(ways);
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("Textured %dx%d sprites, a batch of each way, the median of rounds taking turns; the polygons "
                "alone: filled and passed by value as drawPolygon takes them, not drawn\n",
                SPRITE_SIZE, SPRITE_SIZE);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const double n = SPRITE_COUNTS[i];
        const double* way = &ms[WAYS_PER_COUNT * i];
        const double held = perFrame(n, way[0]);
        const double floor = perFrame(n, way[1]);
        ratios.push_back(held / floor);
        std::printf("%6d sprites: held %.2f ms, floor %.2f ms, polygons alone %.2f ms a batch; per 16 ms frame "
                    "held %.0f, floor %.0f; held / floor %.2fx, at most %.2fx (the polygons alone)\n",
                    SPRITE_COUNTS[i], way[0], way[1], way[2], held, floor, held / floor, way[1] / way[2]);
    }
    std::printf("Target: held >= %.2fx the floor:", TARGET_OF_FLOOR);
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        std::printf("  %d: %.2fx %s", SPRITE_COUNTS[i], ratios[i], ratios[i] >= TARGET_OF_FLOOR ? "met" : "NOT met");
    }
    std::printf("\n");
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
