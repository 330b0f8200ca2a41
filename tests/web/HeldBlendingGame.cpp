// Held drawing under blends that the game sets itself between batches: the web build keeps
// the blend state beside the WebGL context instead of querying it, so a blend call that it
// missed would let a batch skip blending, or leave out polygons of alpha 0, where the game's
// blend still changes their pixels. Each blend is set after a batch drawn under the one
// before; the scene is drawn immediately and then held, and the two pictures must be the same
// byte for byte. The page ends with status 0 only when every case holds; each one that does
// not is printed.

// glBlendFuncSeparate and glBlendEquationSeparate are declared only when asked for before
// the first GL header.
#define GL_GLEXT_PROTOTYPES
#include "HeldCasesPage.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;

struct BlendCase {
    const char* name;
    void (*set)();
};

void sourceAlpha()
{
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// In this order, each one set after a batch under the one before.
const BlendCase BLEND_CASES[] = {
    {"source alpha", sourceAlpha},
    {"glBlendFunc(GL_ONE, GL_ONE)", [] { glBlendFunc(GL_ONE, GL_ONE); }},
    {"source alpha set twice",
     [] {
         sourceAlpha();
         sourceAlpha();
     }},
    {"glBlendFuncSeparate(GL_ONE, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)",
     [] { glBlendFuncSeparate(GL_ONE, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }},
    {"source alpha again", sourceAlpha},
    {"glBlendEquation(GL_FUNC_REVERSE_SUBTRACT)", [] { glBlendEquation(GL_FUNC_REVERSE_SUBTRACT); }},
    {"glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_SUBTRACT) and glBlendFunc(GL_ONE, GL_ONE)",
     [] {
         glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_SUBTRACT);
         glBlendFunc(GL_ONE, GL_ONE);
     }},
};

using page::rectangle;

// Whole-pixel rectangles, which held drawing draws as quads with immediate drawing's pixels:
// opaque ones, which skip blending under source alpha alone, a translucent one, and one of
// alpha 0, which source alpha alone lets the batch leave out.
void drawScene(Tamo::GraphicMgr& graphics)
{
    graphics.drawPolygon(rectangle(10, 10, 80, 50, Tamo::Color(0xFF4080C0)));
    graphics.drawPolygon(rectangle(50, 30, 70, 60, Tamo::Color(0xFFC06020)));
    graphics.drawPolygon(rectangle(30, 50, 60, 40, Tamo::Color(0x8020E040)));
    graphics.drawPolygon(rectangle(70, 20, 60, 70, Tamo::Color(0x00606060)));
}

std::vector<unsigned char> drawAndRead(Tamo::GraphicMgr& graphics, bool isHeld)
{
    return page::drawAndRead(graphics, WIDTH, HEIGHT, {0.25f, 0.5f, 0.75f}, isHeld,
                             [&graphics] { drawScene(graphics); });
}

bool isSameHeld(Tamo::GraphicMgr& graphics, const BlendCase& test)
{
    test.set();
    const std::vector<unsigned char> immediate = drawAndRead(graphics, false);
    const std::vector<unsigned char> held = drawAndRead(graphics, true);
    const std::size_t i = page::firstDifference(held, immediate);
    if (i == held.size()) {
        return true;
    }
    const std::size_t pixel = i / 4;
    std::printf("under %s, held pixel (%zu, %zu) is %u %u %u %u, not %u %u %u %u as drawn immediately\n", test.name,
                pixel % WIDTH, pixel / WIDTH, held[i], held[i + 1], held[i + 2], held[i + 3], immediate[i],
                immediate[i + 1], immediate[i + 2], immediate[i + 3]);
    return false;
}

class BlendCases : public Tamo::Task {
public:
    BlendCases() : Task(NOT_INSERT_, 0) {}

    void render() override
    {
        Tamo::GraphicMgr& graphics = *Tamo::System::getInstance()->getGraphicMgr();
        int failures = 0;
        for (const BlendCase& test : BLEND_CASES) {
            failures += isSameHeld(graphics, test) ? 0 : 1;
        }
        sourceAlpha();
        page::endCases(failures);
    }
};

}

int main() { return page::runCases<BlendCases>("Tamo test: held drawing under the game's blends", WIDTH, HEIGHT); }
