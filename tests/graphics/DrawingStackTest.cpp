// What the player sees: frames drawn by the graphic manager on the private X server and
// read back with glReadPixels.
#include "TestPng.h"

#include "Impl/GraphicMgrImpl.h"
#include "Impl/PngImage.h"
#include "Settings/Settings.h"
#include "rig/Pixels.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <memory>

namespace {

using rig::Rgb;
using Tamo::GraphicMgrImpl;

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};

const graphics::PngFormat RGBA_8{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};

Rgb rgbOf(graphics::Rgba p) { return {p.r, p.g, p.b}; }

const graphics::PngFormat RGB_8{"RGB", PNG_COLOR_TYPE_RGB, 8, false, false};

class DrawingStack : public testing::Test {
protected:
    void SetUp() override
    {
        Tamo::settings.removeAllSections();
        GraphicMgrImpl::prepareVideo();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        graphics_.reset();
        SDL_Quit();
    }

    GraphicMgrImpl& open(bool isFullScreen, int width, int height)
    {
        graphics_ = std::make_unique<GraphicMgrImpl>(isFullScreen, width, height);
        return *graphics_;
    }

    // A 320 x 240 window with `picture` registered as texture 1.
    void openWithTexture(const graphics::Picture& picture)
    {
        ASSERT_TRUE(graphics::writePng("sprite.png", picture, RGBA_8));
        open(false, 320, 240);
        ASSERT_TRUE(graphics_->loadTexture(1, "sprite.png"));
    }

    // One frame as the main loop draws it, then what it presented.
    rig::Frame drawFrame(Tamo::Color clearColor, const std::function<void(GraphicMgrImpl&)>& draw)
    {
        graphics_->setClearColor(clearColor);
        graphics_->beginFrame();
        draw(*graphics_);
        graphics_->drawBorders();
        graphics_->endFrame();
        return rig::Frame::readFront();
    }

    static Tamo::Polygon rectangle(int x, int y, int w, int h, Tamo::Color color = Tamo::Color())
    {
        Tamo::Polygon polygon;
        polygon.setRectangle(x, y, w, h);
        polygon.setColor(color);
        return polygon;
    }

    // The image rectangle (tx, ty, tw, th) on the screen rectangle (x, y, w, h).
    static Tamo::Polygon sprite(int x, int y, int w, int h, int tx, int ty, int tw, int th)
    {
        Tamo::Polygon polygon = rectangle(x, y, w, h);
        polygon.setRectangleTexture(tx, ty, tw, th);
        return polygon;
    }

    std::unique_ptr<GraphicMgrImpl> graphics_;
};

TEST_F(DrawingStack, ARectangleCoversExactlyItsPixelsInItsColour)
{
    open(false, 320, 240);
    const rig::Frame frame = drawFrame(Tamo::Color(0xFF000000), [](GraphicMgrImpl& g) {
        g.unsetTexture();
        g.drawPolygon(rectangle(10, 20, 30, 40, Tamo::Color(0xFFFF0000)));
    });
    for (auto [x, y] : {std::pair{10, 20}, {39, 20}, {10, 59}, {39, 59}, {25, 40}}) {
        EXPECT_EQ(frame.at(x, y), RED) << "inside at " << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{9, 20}, {40, 20}, {10, 19}, {10, 60}, {40, 60}, {9, 19}}) {
        EXPECT_EQ(frame.at(x, y), BLACK) << "outside at " << x << ", " << y;
    }
}

TEST_F(DrawingStack, ATexturedRectangleShowsTheImageUprightPixelForPixel)
{
    const graphics::Picture picture = graphics::pictureFor(RGB_8, 5, 4);
    ASSERT_NO_FATAL_FAILURE(openWithTexture(picture));
    const rig::Frame frame = drawFrame(Tamo::Color(0xFF000000), [](GraphicMgrImpl& g) {
        g.setTexture(1);
        g.drawPolygon(sprite(30, 40, 5, 4, 0, 0, 5, 4));
        g.drawPolygon(sprite(100, 100, 15, 12, 0, 0, 5, 4));  // three times as large, nearest texels
    });
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(frame.at(30 + x, 40 + y), rgbOf(picture.at(x, y))) << "image pixel " << x << ", " << y;
            EXPECT_EQ(frame.at(100 + 3 * x + 1, 100 + 3 * y + 1), rgbOf(picture.at(x, y)))
                << "scaled image pixel " << x << ", " << y;
        }
    }
}

TEST_F(DrawingStack, TexturePositionSixtyFourThirtyTwoOfA128By64TextureIsItsCentre)
{
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    graphics::Picture quadrants{128, 64, {}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            const bool right = x >= 64;
            const bool bottom = y >= 32;
            quadrants.pixels.push_back(!bottom ? (right ? graphics::Rgba{0, 255, 0, 255} : graphics::Rgba{255, 0, 0, 255})
                                               : (right ? graphics::Rgba{255, 255, 255, 255}
                                                        : graphics::Rgba{0, 0, 255, 255}));
        }
    }
    ASSERT_NO_FATAL_FAILURE(openWithTexture(quadrants));
    const rig::Frame frame = drawFrame(Tamo::Color(0xFF000000), [](GraphicMgrImpl& g) {
        g.setTexture(1);
        g.drawPolygon(sprite(200, 100, 2, 2, 63, 31, 2, 2));
    });
    EXPECT_EQ(frame.at(200, 100), RED);
    EXPECT_EQ(frame.at(201, 100), GREEN);
    EXPECT_EQ(frame.at(200, 101), (Rgb{0, 0, 255}));
    EXPECT_EQ(frame.at(201, 101), WHITE);
}

// Each glyph pixel of the font shows in the text colour; the cell's transparent pixels
// leave the background; nothing is drawn outside the two cells.
TEST_F(DrawingStack, DrawStringTintsTheGlyphsOfItsCellsAndLeavesTheRestOfTheCells)
{
    Tamo::PngImage font;
    ASSERT_TRUE(font.read("tamolibfont.png", 4096));
    const auto isGlyphPixel = [&](int x, int y) {
        return font.getPixels()[(static_cast<std::size_t>(y) * font.getWidth() + x) * 4 + 3] != 0;
    };
    open(false, 320, 240);
    const rig::Frame frame = drawFrame(Tamo::Color(0xFFFF0000),
                                       [](GraphicMgrImpl& g) { g.drawString(10, 20, "AB", Tamo::Color(0xFF00FF00)); });
    int glyphPixels = 0;
    for (int y = 19; y <= 36; ++y) {
        for (int x = 9; x <= 26; ++x) {
            const bool inCells = x >= 10 && x < 26 && y >= 20 && y < 36;
            const int cell = (x - 10) / 8;  // 'A' at (8, 64), 'B' at (16, 64)
            const bool glyph = inCells && isGlyphPixel(8 + 8 * cell + (x - 10) % 8, 64 + (y - 20));
            glyphPixels += glyph ? 1 : 0;
            ASSERT_EQ(frame.at(x, y), glyph ? GREEN : RED) << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(glyphPixels, 20);
}

TEST_F(DrawingStack, AHalfTransparentColourBlendsWithWhatIsBelow)
{
    open(false, 320, 240);
    const rig::Frame frame = drawFrame(Tamo::Color(0xFF0000FF), [](GraphicMgrImpl& g) {
        g.unsetTexture();
        g.drawPolygon(rectangle(0, 0, 50, 50, Tamo::Color(0x80FF0000)));
    });
    const Rgb blended = frame.at(25, 25);
    EXPECT_NEAR(blended.r, 128, 1);
    EXPECT_EQ(blended.g, 0);
    EXPECT_NEAR(blended.b, 127, 1);
    EXPECT_EQ(frame.at(60, 60), (Rgb{0, 0, 255}));
}

TEST_F(DrawingStack, FullScreenCentresTheScreenWithBlackMargins)
{
    open(true, 700, 500);  // mode 800 x 600, margins of 50
    const rig::Frame frame = drawFrame(Tamo::Color(0xFFFFFFFF), [](GraphicMgrImpl& g) {
        g.unsetTexture();
        g.drawPolygon(rectangle(0, 0, 1, 1, Tamo::Color(0xFFFF0000)));
    });
    ASSERT_EQ(frame.width(), 800);
    ASSERT_EQ(frame.height(), 600);
    EXPECT_EQ(frame.at(50, 50), RED) << "the logical origin";
    for (auto [x, y] : {std::pair{0, 0}, {49, 300}, {750, 300}, {799, 599}, {400, 49}, {400, 550}, {799, 0}}) {
        EXPECT_EQ(frame.at(x, y), BLACK) << "margin at " << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{51, 50}, {749, 300}, {400, 50}, {400, 549}, {749, 549}}) {
        EXPECT_EQ(frame.at(x, y), WHITE) << "screen at " << x << ", " << y;
    }
}

int liveTextureObjects()
{
    int count = 0;
    for (GLuint name = 1; name < 1024; ++name) {
        count += glIsTexture(name) ? 1 : 0;
    }
    return count;
}

TEST_F(DrawingStack, TogglingFullScreenKeepsTheTexturesAndTheirNumber)
{
    const graphics::Picture picture = graphics::pictureFor(RGB_8, 3, 2);
    ASSERT_NO_FATAL_FAILURE(openWithTexture(picture));
    GraphicMgrImpl& graphics = *graphics_;
    ASSERT_TRUE(graphics.loadTexture(2, "sprite.png"));
    const int live = liveTextureObjects();
    ASSERT_EQ(live, 3);
    for (int i = 0; i < 6; ++i) {
        graphics.toggleFullScreen();
        ASSERT_EQ(liveTextureObjects(), live) << "after toggle " << i + 1;
    }
    const rig::Frame frame = drawFrame(Tamo::Color(0xFF000000), [](GraphicMgrImpl& g) {
        g.setTexture(2);
        g.drawPolygon(sprite(0, 0, 3, 2, 0, 0, 3, 2));
    });
    EXPECT_EQ(frame.at(0, 0), rgbOf(picture.at(0, 0)));
    EXPECT_EQ(frame.at(2, 1), rgbOf(picture.at(2, 1)));
}

}
