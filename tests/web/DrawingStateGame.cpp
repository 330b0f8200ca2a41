// Clips, blend modes, sprite batches and render textures on the web's GL, which keeps the blend state beside
// the WebGL context instead of querying it: each case is drawn immediately and then held, and
// the two pictures must be the same byte for byte; each case's rule is checked at one pixel
// too. The page ends with status 0 only when every case holds; each one that does not is
// printed.
#include "HeldCasesPage.h"

#include <Tamo/Sprite.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;
constexpr int BATCH = 1;
constexpr int UPRIGHT_BATCH = 2;
constexpr int FONT_TEXTURE = 32768;
constexpr int TARGET = 1;
// The clear colour, 0x40, 0x80, 0xC0.
constexpr float CLEAR[] = {64.0f / 255.0f, 128.0f / 255.0f, 192.0f / 255.0f};

using Rgb = std::array<unsigned, 3>;

using page::rectangle;

// Whole-pixel rectangles, drawn as quads when held, and a turned one, drawn as a strip.
void drawShapes(Tamo::GraphicMgr& graphics)
{
    graphics.unsetTexture();
    graphics.drawPolygon(rectangle(10, 10, 80, 50, Tamo::Color(0xFF204060)));
    graphics.drawPolygon(rectangle(50, 30, 70, 60, Tamo::Color(0x80C06020)));
    Tamo::Polygon turned = rectangle(60, 20, 50, 30, Tamo::Color(0xC020E040));
    turned.rotate(Tamo::Vector2f(85.0f, 35.0f), 0.4f);
    graphics.drawPolygon(turned);
}

// The upright batch's sprites, as they were set.
std::vector<Tamo::Sprite> uprightSprites;

// Held, the batch, drawn from the vertices it keeps; immediately, its sprites one by one.
void drawUprightSprites(Tamo::GraphicMgr& graphics)
{
    if (graphics.isDrawingHeld()) {
        graphics.drawSpriteBatch(UPRIGHT_BATCH);
        return;
    }
    for (const Tamo::Sprite& sprite : uprightSprites) {
        graphics.drawSprite(sprite);
    }
}

struct Case {
    const char* name;
    void (*draw)(Tamo::GraphicMgr& graphics);
    int x, y;      // where the rule is checked
    Rgb expected;  // each case leaves no clip and alpha blending behind
};

const Case CASES[] = {
    {"nested clips",
     [](Tamo::GraphicMgr& g) {
         g.pushClip(20, 15, 100, 70);
         g.pushClip(0, 40, 150, 20);
         drawShapes(g);
         g.popClip();
         g.popClip();
     },
     20,
     20,
     {0x40, 0x80, 0xC0}},
    {"additive",
     [](Tamo::GraphicMgr& g) {
         g.setBlendMode(Tamo::BlendMode::ADDITIVE);
         drawShapes(g);
         g.setBlendMode(Tamo::BlendMode::ALPHA);
     },
     20,
     20,
     {0x60, 0xC0, 0xFF}},
    {"multiplied",
     [](Tamo::GraphicMgr& g) {
         g.setBlendMode(Tamo::BlendMode::MULTIPLIED);
         g.unsetTexture();
         g.drawPolygon(rectangle(0, 0, 40, 40, Tamo::Color(0xFFFF00FF)));
         drawShapes(g);
         g.setBlendMode(Tamo::BlendMode::ALPHA);
     },
     5,
     5,
     {0x40, 0x00, 0xC0}},
    {"replace",
     [](Tamo::GraphicMgr& g) {
         g.setBlendMode(Tamo::BlendMode::REPLACE);
         drawShapes(g);
         g.setBlendMode(Tamo::BlendMode::ALPHA);
     },
     100,
     80,
     {0xC0, 0x60, 0x20}},
    {"a sprite batch after a blend change, under a clip",
     [](Tamo::GraphicMgr& g) {
         drawShapes(g);
         g.setBlendMode(Tamo::BlendMode::ADDITIVE);
         g.pushClip(0, 0, 100, 120);
         g.drawSpriteBatch(BATCH);
         g.popClip();
         g.setBlendMode(Tamo::BlendMode::ALPHA);
     },
     125,
     100,
     {0x40, 0x80, 0xC0}},
    {"an upright sprite batch between held polygons, against its sprites drawn one by one",
     [](Tamo::GraphicMgr& g) {
         drawShapes(g);
         drawUprightSprites(g);
         g.unsetTexture();
         g.drawPolygon(rectangle(140, 100, 10, 10, Tamo::Color(0xFF10E0A0)));
         drawUprightSprites(g);
     },
     145,
     105,
     {0x10, 0xE0, 0xA0}},
    {"a render texture drawn into and copied to the screen, upright",
     [](Tamo::GraphicMgr& g) {
         g.beginRenderTexture(TARGET);
         g.setBlendMode(Tamo::BlendMode::REPLACE);
         g.unsetTexture();
         g.drawPolygon(rectangle(0, 0, WIDTH, HEIGHT, Tamo::Color(0xFF4080C0)));
         g.setBlendMode(Tamo::BlendMode::ALPHA);
         drawShapes(g);
         g.endRenderTexture();
         g.setBlendMode(Tamo::BlendMode::REPLACE);
         Tamo::Sprite copy;
         copy.texture = TARGET;
         g.drawSprite(copy);
         g.setBlendMode(Tamo::BlendMode::ALPHA);
     },
     20,
     20,
     {0x20, 0x40, 0x60}},
};

// The built-in font's cells: turned and scaled ones in one batch, upright ones on whole pixels
// in the other.
void fillBatches(Tamo::GraphicMgr& graphics)
{
    graphics.createSpriteBatch(BATCH, FONT_TEXTURE, 40);
    graphics.createSpriteBatch(UPRIGHT_BATCH, FONT_TEXTURE, 40);
    for (int i = 0; i < 40; ++i) {
        Tamo::Sprite sprite;
        sprite.texture = FONT_TEXTURE;
        sprite.position = {static_cast<float>((i * 29) % 150), static_cast<float>((i * 17) % 110)};
        sprite.sourcePosition = {(i % 16) * 8, 32 + (i / 16) * 16};
        sprite.sourceSize = {8, 16};
        sprite.scale = {2.0f, 1.0f};
        sprite.rotation = i % 4 == 0 ? 0.3f : 0.0f;
        sprite.color = Tamo::Color(0xFFFFFF00u | static_cast<unsigned>(i * 6));
        graphics.setBatchSprite(BATCH, i, sprite);
        sprite.scale = {1.0f, 1.0f};
        sprite.rotation = 0.0f;
        sprite.position += {5.0f, 3.0f};
        sprite.sourcePosition.y += 32;  // letters: no cell wholly clear, which would vanish
        sprite.color = i % 2 == 0 ? Tamo::Color(0xFFFFFFFF) : sprite.color;
        graphics.setBatchSprite(UPRIGHT_BATCH, i, sprite);
        uprightSprites.push_back(sprite);
    }
}

std::vector<unsigned char> drawAndRead(Tamo::GraphicMgr& graphics, const Case& test, bool isHeld)
{
    return page::drawAndRead(graphics, WIDTH, HEIGHT, CLEAR, isHeld, [&graphics, &test] { test.draw(graphics); });
}

bool isSameHeld(Tamo::GraphicMgr& graphics, const Case& test)
{
    const std::vector<unsigned char> immediate = drawAndRead(graphics, test, false);
    const std::vector<unsigned char> held = drawAndRead(graphics, test, true);
    const std::size_t difference = page::firstDifference(held, immediate);
    if (difference != held.size()) {
        const std::size_t pixel = difference / 4;
        std::printf("%s: held pixel (%zu, %zu from the bottom) differs from immediate drawing's\n", test.name,
                    pixel % WIDTH, pixel / WIDTH);
        return false;
    }
    const std::size_t at =
        (static_cast<std::size_t>(HEIGHT - 1 - test.y) * WIDTH + static_cast<std::size_t>(test.x)) * 4;
    const Rgb found{immediate[at], immediate[at + 1], immediate[at + 2]};
    if (found != test.expected) {
        std::printf("%s: pixel (%d, %d) is %u %u %u, not %u %u %u\n", test.name, test.x, test.y, found[0], found[1],
                    found[2], test.expected[0], test.expected[1], test.expected[2]);
        return false;
    }
    return true;
}

class Cases : public Tamo::Task {
public:
    Cases() : Task(NOT_INSERT_, 0) {}

    void render() override
    {
        Tamo::GraphicMgr& graphics = *Tamo::System::getInstance()->getGraphicMgr();
        fillBatches(graphics);
        if (!graphics.createRenderTexture(TARGET, WIDTH, HEIGHT)) {
            std::exit(1);
        }
        int failures = 0;
        for (const Case& test : CASES) {
            failures += isSameHeld(graphics, test) ? 0 : 1;
        }
        graphics.releaseSpriteBatch(BATCH);
        graphics.releaseSpriteBatch(UPRIGHT_BATCH);
        graphics.releaseTexture(TARGET);
        page::endCases(failures);
    }
};

}

int main()
{
    return page::runCases<Cases>("Tamo test: clips, blend modes, sprite batches and render textures", WIDTH, HEIGHT);
}
