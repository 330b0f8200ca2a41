// Render textures on the private X server: a scene drawn into a texture and the texture drawn
// to the screen give the pixels of the scene drawn on the screen, held or not, in a window and
// in full screen, and across switches between them.
#include "TestPng.h"
#include "graphics/VideoStack.h"

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"
#include "rig/Files.h"
#include "rig/Pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

using rig::Rgb;
using Tamo::Color;
using Tamo::GraphicMgrImpl;

constexpr int SPRITES = 1;
constexpr int TARGET = 2;
constexpr int BATCH = 1;
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

const graphics::PngFormat RGBA_8{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};

Tamo::Polygon rectangle(float x, float y, int w, int h, Color color)
{
    Tamo::Polygon polygon;
    polygon.setRectangle(x, y, w, h);
    polygon.setColor(color);
    return polygon;
}

Tamo::Sprite spriteOf(int texture, float x, float y, Color color = Color())
{
    Tamo::Sprite sprite;
    sprite.texture = texture;
    sprite.position = Tamo::Vector2f(x, y);
    sprite.color = color;
    return sprite;
}

// Every kind of drawing, over an opaque ground: what lies below never shows through.
void scene(GraphicMgrImpl& g)
{
    g.unsetTexture();
    g.setBlendMode(Tamo::BlendMode::REPLACE);
    g.drawPolygon(rectangle(0, 0, WIDTH, HEIGHT, Color(0xFF203040)));
    g.setBlendMode(Tamo::BlendMode::ALPHA);
    g.drawPolygon(rectangle(10, 15, 100, 60, Color(0x80FF8000)));
    for (int i = 0; i < 12; ++i) {
        g.drawSprite(spriteOf(SPRITES, static_cast<float>(i * 25), static_cast<float>(90 + i % 3 * 7)));
    }
    Tamo::Sprite turned = spriteOf(SPRITES, 200.0f, 60.0f, Color(0xC0FFFFFF));
    turned.rotation = 0.6f;
    turned.scale = Tamo::Vector2f(2.0f, 1.5f);
    g.drawSprite(turned);
    g.pushClip(40, 150, 120, 30);
    g.drawString(20, 155, "CLIPPED TEXT, CLIPPED TEXT", Color(0xFFFFFFFF));
    g.popClip();
    g.setBlendMode(Tamo::BlendMode::ADDITIVE);
    g.drawSpriteBatch(BATCH);
    g.setBlendMode(Tamo::BlendMode::MULTIPLIED);
    g.unsetTexture();
    g.drawPolygon(rectangle(250, 180, 60, 50, Color(0xFF80FF40)));
    g.drawText(0, 5.0f, 200.0f, "Text in the font", Color(0xFFFFFF00));
}

// The texture copied to the screen texel for texel.
void drawTarget(GraphicMgrImpl& g)
{
    g.setBlendMode(Tamo::BlendMode::REPLACE);
    g.drawSprite(spriteOf(TARGET, 0.0f, 0.0f));
}

class RenderTextureStack : public graphics::VideoStack<testing::TestWithParam<std::tuple<bool, bool>>> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(VideoStack::SetUp());
        ASSERT_TRUE(graphics::writePng(files_.path("sprites.png"), graphics::pictureFor(RGBA_8, 24, 20), RGBA_8));
        graphics_ = std::make_unique<GraphicMgrImpl>(isFullScreen(), WIDTH, HEIGHT);
        ASSERT_TRUE(graphics_->loadTexture(SPRITES, files_.path("sprites.png").c_str()));
        ASSERT_TRUE(graphics_->createRenderTexture(TARGET, WIDTH, HEIGHT, false));
        ASSERT_TRUE(graphics_->createSpriteBatch(BATCH, SPRITES, 40));
        for (int i = 0; i < 40; ++i) {
            graphics_->setBatchSprite(BATCH, i,
                                      spriteOf(SPRITES, static_cast<float>(i * 7), static_cast<float>(i * 5)));
        }
    }

    bool isHeld() const { return std::get<0>(GetParam()); }
    bool isFullScreen() const { return std::get<1>(GetParam()); }

    // The screen's own clip and blend stand around the texture's drawing, to be given back.
    void drawIntoTarget(GraphicMgrImpl& g) const
    {
        g.holdDrawing(isHeld());
        g.pushClip(0, 0, WIDTH / 2, HEIGHT);
        g.setBlendMode(Tamo::BlendMode::ADDITIVE);
        g.beginRenderTexture(TARGET);
        scene(g);
        g.endRenderTexture();
        EXPECT_EQ(g.getBlendMode(), Tamo::BlendMode::ADDITIVE);
        g.popClip();
    }

    rig::Frame drawFrame(const std::function<void(GraphicMgrImpl&)>& draw)
    {
        graphics_->setClearColor(Color(0xFF000000));
        graphics_->beginFrame();
        graphics_->holdDrawing(isHeld());
        draw(*graphics_);
        graphics_->drawBorders();
        graphics_->endFrame();
        return rig::Frame::readFront();
    }

    void expectSameFrames(const rig::Frame& drawn, const rig::Frame& expected, const char* name)
    {
        const std::string found =
            drawn.differencesFrom(expected.width(), expected.height(), [&](int x, int y) { return expected.at(x, y); });
        if (!found.empty()) {
            drawn.savePpm(files_.path(std::string(name) + "-drawn.ppm").c_str());
        }
        EXPECT_EQ(found, "") << name;
    }

private:
    rig::TemporaryDirectory files_;
};

TEST_P(RenderTextureStack, ASceneDrawnIntoATextureGivesTheScreensPixels)
{
    const rig::Frame direct = drawFrame(scene);
    const rig::Frame throughTarget = drawFrame([this](GraphicMgrImpl& g) {
        drawIntoTarget(g);
        drawTarget(g);
    });
    expectSameFrames(throughTarget, direct, "through-target");
}

// The first frame after a switch into full screen comes back all black on this stack: the
// frame looked at is the one after it.
TEST_P(RenderTextureStack, TheImageStaysAcrossSwitchesWhileTheGlKeepsIt)
{
    const rig::Frame direct = drawFrame(scene);
    drawFrame([this](GraphicMgrImpl& g) { drawIntoTarget(g); });
    for (int i = 0; i < 2; ++i) {
        graphics_->toggleFullScreen();
        drawFrame(drawTarget);
        const rig::Frame kept = drawFrame(drawTarget);
        ASSERT_FALSE(graphics_->isRenderTextureLost(TARGET));
        if (i == 1) {
            expectSameFrames(kept, direct, "kept");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderTextureStack, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Held" : "Immediate")
                                 + (std::get<1>(info.param) ? "InFullScreen" : "InAWindow");
                         });

}
