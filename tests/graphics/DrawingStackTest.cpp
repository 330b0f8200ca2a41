// What the player sees: frames drawn by the graphic manager on the private X server and
// read back with glReadPixels.
#include "TestPng.h"
#include "graphics/VideoStack.h"

#include "Impl/GraphicMgrImpl.h"
#include "Impl/Graphics/PngImage.h"
#include "Settings/Settings.h"
#include "rig/Files.h"
#include "rig/Pixels.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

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

Tamo::Polygon rectangle(float x, float y, int w, int h, Tamo::Color color = Tamo::Color())
{
    Tamo::Polygon polygon;
    polygon.setRectangle(x, y, w, h);
    polygon.setColor(color);
    return polygon;
}

// The image rectangle (tx, ty, tw, th) on the screen rectangle (x, y, w, h).
Tamo::Polygon sprite(float x, float y, int w, int h, int tx, int ty, int tw, int th, Tamo::Color color = Tamo::Color())
{
    Tamo::Polygon polygon = rectangle(x, y, w, h, color);
    polygon.setRectangleTexture(tx, ty, tw, th);
    return polygon;
}

class DrawingStack : public graphics::VideoStack<> {
protected:
    GraphicMgrImpl& open(bool isFullScreen, int width, int height)
    {
        graphics_ = std::make_unique<GraphicMgrImpl>(isFullScreen, width, height);
        return *graphics_;
    }

    // A 320 x 240 window with `picture` registered as texture 1.
    void openWithTexture(const graphics::Picture& picture)
    {
        ASSERT_TRUE(graphics::writePng(file("sprite.png"), picture, RGBA_8));
        open(false, 320, 240);
        ASSERT_TRUE(graphics_->loadTexture(1, file("sprite.png").c_str()));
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

    // The test's pictures, in a new directory: the font image is read from the current one.
    std::string file(const char* name) const { return files_.path(name); }

private:
    rig::TemporaryDirectory files_;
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
            quadrants.pixels.push_back(
                !bottom ? (right ? graphics::Rgba{0, 255, 0, 255} : graphics::Rgba{255, 0, 0, 255})
                        : (right ? graphics::Rgba{255, 255, 255, 255} : graphics::Rgba{0, 0, 255, 255}));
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
    ASSERT_TRUE(graphics.loadTexture(2, file("sprite.png").c_str()));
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

// The GL context survives the switch here, so a texture keeps its image though its file has
// gone since it loaded: in full screen (a 640 x 480 mode, the screen at 160, 120) and back.
// The first frame after a switch into full screen comes back all black on this stack, even its
// clear colour, whatever the textures: the frame that is looked at is the one after it.
TEST_F(DrawingStack, ATextureWhoseFileIsGoneKeepsItsImageAcrossFullScreenSwitches)
{
    const graphics::Picture picture = graphics::pictureFor(RGB_8, 6, 5);
    ASSERT_NO_FATAL_FAILURE(openWithTexture(picture));
    ASSERT_EQ(std::remove(file("sprite.png").c_str()), 0);
    const auto drawSprite = [](GraphicMgrImpl& g) {
        g.setTexture(1);
        g.drawPolygon(sprite(0, 0, 6, 5, 0, 0, 6, 5));
    };
    for (const auto& [width, left, top] : {std::tuple{640, 160, 120}, {320, 0, 0}}) {
        graphics_->toggleFullScreen();
        drawFrame(Tamo::Color(0xFF000000), drawSprite);
        const rig::Frame frame = drawFrame(Tamo::Color(0xFF000000), drawSprite);
        ASSERT_EQ(frame.width(), width);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                ASSERT_EQ(frame.at(left + x, top + y), rgbOf(picture.at(x, y)))
                    << "at " << x << ", " << y << (left != 0 ? " in full screen" : " in the window");
            }
        }
        EXPECT_EQ(graphics_->getTextureWidth(1), 6);
    }
}

// Held drawing: every scene drawn immediately and under a hold must give the same frame,
// byte for byte. The scenes cover each way the batch may join polygons into the one strip of a
// run: after a polygon of an even or an odd number of vertices, in runs short and long enough
// to be split by the driver, blending off for opaque runs.

using Tamo::Color;
using Tamo::Polygon;
using Vector = Tamo::Vector2DTemplate<float>;

constexpr int TRANSLUCENT_TEXTURE = 1;
constexpr int OPAQUE_TEXTURE = 2;
constexpr int RELEASED_TEXTURE = 3;

// The scenes' sprites show the same part of either texture.
Polygon spriteAt(float x, float y, int w, int h, Color color) { return sprite(x, y, w, h, 3, 2, 24, 26, color); }

const Color TINTS[] = {Color(0xFFFFFFFF), Color(0xFF40C0FF), Color(0x80FFFFFF), Color(0xC0FF8020),
                       Color(0xFF000000), Color(0x20FFFF00), Color(0xFFFF0000)};

Color tint(int i) { return TINTS[i % (sizeof TINTS / sizeof TINTS[0])]; }

void overlappingPlainRectangles(GraphicMgrImpl& g)
{
    g.unsetTexture();
    for (int i = 0; i < 40; ++i) {
        g.drawPolygon(rectangle(i * 7.37f, i * 5.13f - 3.5f, 40 + i % 7, 30 - i % 5, tint(i)));
    }
}

void translucentSprites(GraphicMgrImpl& g)
{
    g.setTexture(TRANSLUCENT_TEXTURE);
    for (int i = 0; i < 60; ++i) {
        const float x = (i * 13.71f) - 20.0f;
        const float y = (i * 29.3f) - 240.0f * (i * 29 / 240);
        const int w = i % 3 == 0 ? -32 : 32 + (i % 4) * 6;  // mirrored, and scaled up
        g.drawPolygon(spriteAt(x, y, w, 32 - (i % 5) * 3, tint(i)));
    }
}

void opaqueTiles(GraphicMgrImpl& g)
{
    g.setTexture(OPAQUE_TEXTURE);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 12; ++column) {
            const Color color = row == 4 ? tint(column) : Color(0xFFFFFFFF);
            g.drawPolygon(spriteAt(column * 28.25f - 9.5f, row * 27.75f - 0.5f, 28, 28, color));
        }
    }
}

void rotatedAndScaledPolygons(GraphicMgrImpl& g)
{
    const int counts[] = {3, 4, 5, 6, 7, 8, 12, 16, 31, 64, 127, 128};
    int i = 0;
    for (int n : counts) {
        const Vector centre(30.3f + (i % 6) * 52.1f, 45.7f + (i / 6) * 95.2f);
        Polygon polygon;
        polygon.setRegularPolygon(n, centre, 24.0f + i);
        polygon.setRectangleTexture(2, 3, 20, 17);  // the first four corners pick texels
        polygon.rotate(centre, 0.37f * i);
        polygon.scale(centre, 1.0f + 0.1f * (i % 3), 0.8f + 0.05f * i);
        polygon.setColor(tint(i));
        if (i % 3 == 0) {
            g.unsetTexture();
        } else {
            g.setTexture(i % 3 == 1 ? TRANSLUCENT_TEXTURE : OPAQUE_TEXTURE);
        }
        g.drawPolygon(polygon);
        ++i;
    }
    // Rotated sprites, the rectangles that may not be drawn as quads.
    g.setTexture(OPAQUE_TEXTURE);
    for (int j = 0; j < 10; ++j) {
        Polygon turned = spriteAt(20.0f + j * 29.5f, 200.25f, 32, 24, tint(j));
        turned.rotate(Vector(36.0f + j * 29.5f, 212.25f), 0.1f + 0.3f * j);
        g.drawPolygon(turned);
    }
}

void text(GraphicMgrImpl& g)
{
    g.drawString(3, 2, "The quick brown fox jumps over the lazy dog 0123456789", Color(0xFFFFFFFF));
    g.drawString(-4, 20, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ overlapping", Color(0x80FF8000));
    g.drawString(0, 26, "\x01\x7f\x80\xa5\xff bytes outside the font", Color(0xFF00FFFF));
    for (int i = 0; i < 12; ++i) {
        g.drawString(i * 3, 50 + i * 15, "Held text, line after line", tint(i));
    }
}

void textureChanges(GraphicMgrImpl& g)
{
    for (int i = 0; i < 30; ++i) {
        switch (i % 4) {
        case 0:
            g.setTexture(TRANSLUCENT_TEXTURE);
            break;
        case 1:
            g.setTexture(OPAQUE_TEXTURE);
            break;
        case 2:
            g.unsetTexture();
            break;
        default:
            g.drawString(i * 9, i * 7, "text between", tint(i));
            break;
        }
        g.drawPolygon(spriteAt(i * 9.5f, i * 7.25f, 36, 30, tint(i + 1)));
    }
}

void degeneratePolygons(GraphicMgrImpl& g)
{
    g.unsetTexture();
    Polygon empty;
    g.drawPolygon(empty);
    g.drawPolygon(rectangle(10.5f, 10.5f, 50, 50, Color(0xFF00FF00)));
    Polygon line;
    line.setRegularPolygon(2, Vector(100.0f, 100.0f), 40.0f);
    g.drawPolygon(line);
    g.drawPolygon(rectangle(30.25f, 30.75f, 50, 50, Color(0x80FF0000)));
}

// A polygon of `n` vertices turned about its centre, every one in the same run.
Polygon turnedPolygon(int n, Vector centre, float radius, float angle, Color color)
{
    Polygon polygon;
    if (n == 4) {
        polygon.setRectangle(centre.x - radius, centre.y - radius * 0.75f, static_cast<int>(radius * 2),
                             static_cast<int>(radius * 1.5f));
        polygon.setRectangleTexture(3, 2, 24, 26);
    } else {
        polygon.setRegularPolygon(n, centre, radius);
        polygon.setRectangleTexture(2, 3, 20, 17);
    }
    polygon.rotate(centre, angle);
    polygon.setColor(color);
    return polygon;
}

// Odd and even vertex counts in one run: a polygon starting at an odd place of the run's
// strip would have its triangles turned the other way round.
void oddAndEvenPolygonsInOneRun(GraphicMgrImpl& g)
{
    const int counts[] = {4, 3, 4, 4, 5, 4, 7, 3, 3, 4, 127, 4, 6, 5, 4, 128, 3, 4};
    g.setTexture(TRANSLUCENT_TEXTURE);
    for (int i = 0; i < 1200; ++i) {
        const int n = counts[i % (sizeof counts / sizeof counts[0])];
        const Vector centre(10.3f + (i % 15) * 21.37f + (i / 90) * 1.13f, 12.6f + (i / 15 % 6) * 37.81f);
        g.drawPolygon(turnedPolygon(n, centre, 9.0f + (i % 9) * 3.3f, 0.21f * i, Color(0xC0FFFFFF)));
    }
}

// Enough polygons in one run for the driver to split its strip, at even and odd places.
void longRun(GraphicMgrImpl& g)
{
    g.setTexture(TRANSLUCENT_TEXTURE);
    for (int i = 0; i < 20000; ++i) {
        const Vector centre((i * 7.31f) - 320.0f * static_cast<float>(i * 7 / 320), (i % 263) * 0.917f);
        g.drawPolygon(turnedPolygon(i % 7 == 0 ? 3 : 4, centre, 4.0f + (i % 5), 0.13f * i, Color(0xA0FFFFFF)));
    }
}

// Sprites on whole pixels, texel for texel: these are drawn as quads. Tinted, translucent and
// white ones, mirrored ones, ones across the screen's edges, among plain rectangles on whole
// pixels and, in the same parts of the screen, polygons that keep their strips.
Polygon wholePixelSprite(int x, int y, bool isMirrored, Color color)
{
    return sprite(static_cast<float>(x), static_cast<float>(y), 24, 26, isMirrored ? 27 : 3, 2, isMirrored ? -24 : 24,
                  26, color);
}

void wholePixelSprites(GraphicMgrImpl& g)
{
    for (int i = 0; i < 90; ++i) {
        const int x = (i * 37) % 360 - 30;
        const int y = (i * 23) % 280 - 25;
        g.setTexture(i % 5 == 0 ? OPAQUE_TEXTURE : TRANSLUCENT_TEXTURE);
        g.drawPolygon(wholePixelSprite(x, y, i % 4 == 1, i % 3 == 0 ? Color(0xFFFFFFFF) : tint(i)));
        if (i % 6 == 0) {
            g.unsetTexture();
            g.drawPolygon(rectangle(static_cast<float>(x + 7), static_cast<float>(y + 5), 20, 12, tint(i + 2)));
        }
        if (i % 7 == 0) {
            g.setTexture(TRANSLUCENT_TEXTURE);
            g.drawPolygon(turnedPolygon(4 + i % 3, Vector(x + 12.3f, y + 13.6f), 11.0f, 0.3f * i, tint(i + 1)));
            g.drawPolygon(spriteAt(x + 4.5f, y + 0.25f, 24, 26, Color(0xFFFFFFFF)));
        }
    }
}

// Opaque tiles on whole pixels, white but for a tinted row, under text.
void wholePixelTilesAndText(GraphicMgrImpl& g)
{
    g.setTexture(OPAQUE_TEXTURE);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 11; ++column) {
            Polygon tile;
            tile.setRectangle(column * 30 - 6, row * 32 - 8, 30, 32);
            tile.setRectangleTexture(1, 0, 30, 32);
            tile.setColor(row == 3 ? tint(column) : Color(0xFFFFFFFF));
            g.drawPolygon(tile);
        }
    }
    text(g);
}

// Enough sprites on whole pixels in one run for the driver to split it.
void longRunOnWholePixels(GraphicMgrImpl& g)
{
    g.setTexture(TRANSLUCENT_TEXTURE);
    for (int i = 0; i < 20000; ++i) {
        g.drawPolygon(wholePixelSprite((i * 7) % 330 - 10, (i * 11) % 250 - 10, i % 9 == 0, Color(0xFFFFFFFF)));
    }
}

// Polygons that change no pixel under source-alpha blending: of alpha 0, and cells of the
// font's spaces; they must still be drawn under any other setting.
void invisiblePolygons(GraphicMgrImpl& g)
{
    g.unsetTexture();
    g.drawPolygon(rectangle(10.0f, 10.0f, 60, 40, Color(0x00FF0000)));
    g.drawPolygon(turnedPolygon(7, Vector(100.3f, 60.2f), 30.0f, 0.4f, Color(0x0000FF00)));
    g.setTexture(TRANSLUCENT_TEXTURE);
    g.drawPolygon(wholePixelSprite(150, 20, false, Color(0x00FFFFFF)));
    g.drawString(4, 100, "        ", Color(0xFFFFFFFF));
    g.drawString(4, 120, "a b  c   d", Color(0xFF00FF00));
}

// What a game may set before holding, and what the next frame's start sets again.
void addingBlend() { glBlendFunc(GL_SRC_ALPHA, GL_ONE); }
void addingTextureEnvironment() { glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD); }
void noBlending() { glDisable(GL_BLEND); }
void replacingTextureEnvironment() { glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE); }
// A view moved by whole pixels: the screen's edges lie elsewhere among the drawn positions.
void movedView() { glTranslatef(-41.0f, 27.0f, 0.0f); }

// Every kind of polygon, under a setting a game chose before holding.
void everyKindOfPolygon(GraphicMgrImpl& g)
{
    translucentSprites(g);
    opaqueTiles(g);
    wholePixelSprites(g);
    text(g);
    invisiblePolygons(g);
}

// A texture released while polygons that sample it are held: they must be drawn first.
void releaseOfAHeldTexture(GraphicMgrImpl& g)
{
    g.setTexture(RELEASED_TEXTURE);
    g.drawPolygon(spriteAt(10.0f, 10.0f, 64, 64, Color(0xFFFFFFFF)));
    g.releaseTexture(RELEASED_TEXTURE);
    g.setTexture(OPAQUE_TEXTURE);
    g.drawPolygon(spriteAt(40.0f, 40.0f, 64, 64, Color(0x80FFFFFF)));
}

// Text through the text renderer, which draws its glyphs through the manager.
void renderedText(GraphicMgrImpl& g)
{
    g.drawText(0, 5.0f, 150.0f, "Clipped and blended text", Color(0xFFFFFF80));
    g.drawText(0, -3.0f, 170.0f, "gjpqy over the edge", Color(0xC040FF40));
}

// Clips that nest and change while drawing is held, one across the parts of a long batch, and
// the last left to the frame's end.
void nestedClips(GraphicMgrImpl& g)
{
    g.pushClip(20, 10, 200, 150);
    translucentSprites(g);
    g.pushClip(60, -40, 400, 130);
    text(g);
    renderedText(g);
    opaqueTiles(g);
    g.popClip();
    longRunOnWholePixels(g);
    g.pushClip(100, 100, -5, 30);
    overlappingPlainRectangles(g);
    g.popClip();
    g.popClip();
    rotatedAndScaledPolygons(g);
    g.pushClip(150, 90, 60, 60);
    wholePixelSprites(g);
    renderedText(g);
}

// Every blend mode in turn, each over what the one before drew, the last left to the frame's end.
void everyBlendMode(GraphicMgrImpl& g)
{
    for (const Tamo::BlendMode mode : {Tamo::BlendMode::ADDITIVE, Tamo::BlendMode::MULTIPLIED, Tamo::BlendMode::REPLACE,
                                       Tamo::BlendMode::ALPHA, Tamo::BlendMode::ADDITIVE}) {
        g.setBlendMode(mode);
        everyKindOfPolygon(g);
        renderedText(g);
    }
}

void clipsAndBlendModesInFullScreen(GraphicMgrImpl& g)
{
    g.pushClip(-10, 30, 200, 100);
    g.setBlendMode(Tamo::BlendMode::ADDITIVE);
    translucentSprites(g);
    opaqueTiles(g);
    g.setBlendMode(Tamo::BlendMode::MULTIPLIED);
    wholePixelSprites(g);
    g.popClip();
    g.setBlendMode(Tamo::BlendMode::REPLACE);
    renderedText(g);
}

Tamo::Sprite spriteOf(int texture, float x, float y)
{
    Tamo::Sprite sprite;
    sprite.texture = texture;
    sprite.position = {x, y};
    return sprite;
}

// drawSprite in every form, between polygons that keep the current texture in use.
void lightSprites(GraphicMgrImpl& g)
{
    g.setTexture(OPAQUE_TEXTURE);
    for (int i = 0; i < 40; ++i) {
        Tamo::Sprite sprite =
            spriteOf(i % 2 == 0 ? TRANSLUCENT_TEXTURE : OPAQUE_TEXTURE, (i * 17) % 300 - 10.0f, (i * 23) % 220 - 5.0f);
        sprite.sourcePosition = {3, 2};
        sprite.sourceSize = {24, 26};
        sprite.color = tint(i);
        sprite.isFlippedAcross = i % 3 == 0;
        sprite.isFlippedDown = i % 5 == 0;
        if (i % 4 == 1) {
            sprite.origin = {12.0f, 13.0f};
            sprite.rotation = 0.3f * static_cast<float>(i);
            sprite.scale = {1.5f, 0.75f};
        }
        if (i % 7 == 2) {
            sprite.position.x += 0.25f;
            sprite.size = {40, 20};
        }
        g.drawSprite(sprite);
        g.drawPolygon(spriteAt(static_cast<float>(i * 7), 200.0f, 16, 16, tint(i + 1)));
    }
    g.drawSprite(spriteOf(TRANSLUCENT_TEXTURE, 250.0f, 100.0f));  // the whole texture
}

// lightSprites' sprites in a batch of their own; some moved after they were set, a place left
// empty, and the batch drawn twice, the second time additively.
void spriteBatch(GraphicMgrImpl& g)
{
    constexpr int BATCH = 7;
    ASSERT_TRUE(g.createSpriteBatch(BATCH, TRANSLUCENT_TEXTURE, 64));
    for (int i = 0; i < 40; ++i) {
        if (i == 20) {
            continue;
        }
        Tamo::Sprite sprite = spriteOf(0, (i * 17) % 300 - 10.0f, (i * 23) % 220 - 5.0f);
        sprite.sourcePosition = {3, 2};
        sprite.sourceSize = {24, 26};
        sprite.color = tint(i);
        sprite.isFlippedAcross = i % 3 == 0;
        if (i % 4 == 1) {
            sprite.origin = {12.0f, 13.0f};
            sprite.rotation = 0.3f * static_cast<float>(i);
        }
        g.setBatchSprite(BATCH, i, sprite);
        if (i % 5 == 0) {
            g.moveBatchSprite(BATCH, i, Tamo::Vector2f(static_cast<float>(i * 6), 150.0f));
        }
    }
    g.setTexture(OPAQUE_TEXTURE);
    g.drawSpriteBatch(BATCH);
    g.drawPolygon(spriteAt(100.0f, 100.0f, 40, 40, Color(0xFFFFFFFF)));
    g.setBlendMode(Tamo::BlendMode::ADDITIVE);
    g.drawSpriteBatch(BATCH);
    g.releaseSpriteBatch(BATCH);
}

struct HeldScene {
    const char* name;
    bool isFullScreen;
    void (*draw)(GraphicMgrImpl&);
    void (*setBeforeTheHold)() = nullptr;  // the game's own GL setting, if any
    // Set after the scene's first batch, before it is drawn again in a second.
    void (*setBetweenTheBatches)() = nullptr;
};

const HeldScene HELD_SCENES[] = {
    {"OverlappingPlainRectangles", false, overlappingPlainRectangles},
    {"TranslucentSprites", false, translucentSprites},
    {"OpaqueTiles", false, opaqueTiles},
    {"RotatedAndScaledPolygons", false, rotatedAndScaledPolygons},
    {"Text", false, text},
    {"TextureChanges", false, textureChanges},
    {"DegeneratePolygons", false, degeneratePolygons},
    {"OddAndEvenPolygonsInOneRun", false, oddAndEvenPolygonsInOneRun},
    {"LongRun", false, longRun},
    {"ReleaseOfAHeldTexture", false, releaseOfAHeldTexture},
    {"WholePixelSprites", false, wholePixelSprites},
    {"WholePixelTilesAndText", false, wholePixelTilesAndText},
    {"LongRunOnWholePixels", false, longRunOnWholePixels},
    {"InvisiblePolygons", false, invisiblePolygons},
    {"UnderAnAddingBlend", false, everyKindOfPolygon, addingBlend},
    {"LongRunUnderAnAddingBlend", false, longRun, addingBlend},
    {"UnderAnAddingTextureEnvironment", false, everyKindOfPolygon, addingTextureEnvironment},
    {"UnderAReplacingTextureEnvironment", false, everyKindOfPolygon, replacingTextureEnvironment},
    {"ABatchAfterABatchUnderAnAddingBlend", false, everyKindOfPolygon, nullptr, addingBlend},
    {"WithBlendingOff", false, everyKindOfPolygon, noBlending},
    {"InAMovedView", false, everyKindOfPolygon, movedView},
    {"LightSprites", false, lightSprites},
    {"LightSpritesInFullScreen", true, lightSprites},
    {"SpriteBatch", false, spriteBatch},
    {"SpriteBatchInFullScreen", true, spriteBatch},
    {"NestedClips", false, nestedClips},
    {"EveryBlendMode", false, everyBlendMode},
    {"ClipsAndBlendModesInFullScreen", true, clipsAndBlendModesInFullScreen},
    {"FullScreenWithMargins", true,
     [](GraphicMgrImpl& g) {
         translucentSprites(g);
         opaqueTiles(g);
         wholePixelSprites(g);
     }},
};

// How the hold ends: released by the game, or left to the end of the frame.
enum class HoldEnd { RELEASED, FORGOTTEN };

class HeldScenes : public DrawingStack {
protected:
    // Textures 1 (texels of every alpha, taller than wide), 2 (opaque, wider than tall) and 3
    // (the same, released by a scene): a texture position is divided by the width across and
    // by the height down.
    void openForScene(bool isFullScreen)
    {
        ASSERT_TRUE(graphics::writePng(file("translucent.png"), graphics::pictureFor(RGBA_8, 32, 48), RGBA_8));
        ASSERT_TRUE(graphics::writePng(file("opaque.png"), graphics::pictureFor(RGB_8, 64, 32), RGB_8));
        open(isFullScreen, 320, 240);
        ASSERT_TRUE(graphics_->loadTexture(TRANSLUCENT_TEXTURE, file("translucent.png").c_str()));
        ASSERT_TRUE(graphics_->loadTexture(OPAQUE_TEXTURE, file("opaque.png").c_str()));
    }

    rig::Frame drawScene(const HeldScene& scene, bool isHeld, HoldEnd end)
    {
        graphics_->loadTexture(RELEASED_TEXTURE, file("opaque.png").c_str());
        return drawFrame(Color(0xFF203040), [&](GraphicMgrImpl& g) {
            if (scene.setBeforeTheHold != nullptr) {
                scene.setBeforeTheHold();
            }
            g.holdDrawing(isHeld);
            scene.draw(g);
            if (scene.setBetweenTheBatches != nullptr) {
                g.holdDrawing(false);
                scene.setBetweenTheBatches();
                g.holdDrawing(isHeld);
                scene.draw(g);
            }
            if (end == HoldEnd::RELEASED) {
                g.holdDrawing(false);
            }
        });
    }
};

class HeldDrawingStack : public HeldScenes, public testing::WithParamInterface<std::tuple<HeldScene, HoldEnd>> {};

TEST_P(HeldDrawingStack, GivesTheFrameOfImmediateDrawingByteForByte)
{
    const auto& [scene, end] = GetParam();
    ASSERT_NO_FATAL_FAILURE(openForScene(scene.isFullScreen));
    const rig::Frame immediate = drawScene(scene, false, end);
    const rig::Frame held = drawScene(scene, true, end);
    EXPECT_FALSE(graphics_->isDrawingHeld()) << "the hold ends with the frame";
    const std::string found =
        held.differencesFrom(immediate.width(), immediate.height(), [&](int x, int y) { return immediate.at(x, y); });
    if (!found.empty()) {
        immediate.savePpm((std::string(scene.name) + "-immediate.ppm").c_str());
        held.savePpm((std::string(scene.name) + "-held.ppm").c_str());
    }
    EXPECT_EQ(found, "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeldDrawingStack,
                         testing::Combine(testing::ValuesIn(HELD_SCENES),
                                          testing::Values(HoldEnd::RELEASED, HoldEnd::FORGOTTEN)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) == HoldEnd::RELEASED ? "Released" : "LeftToTheFrame");
                         });

// What a game that mixes its own GL can see after the hold is released.
struct GlState {
    GLboolean isBlendOn, isTexturingOn, isVertexArrayOn, isTexCoordArrayOn, isColorArrayOn;
    GLint blendSource, blendDestination, boundTexture, matrixMode, textureEnvironment;
    GLfloat modelView[16], projection[16], colour[4];

    static GlState read()
    {
        GlState state{};
        state.isBlendOn = glIsEnabled(GL_BLEND);
        state.isTexturingOn = glIsEnabled(GL_TEXTURE_2D);
        state.isVertexArrayOn = glIsEnabled(GL_VERTEX_ARRAY);
        state.isTexCoordArrayOn = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
        state.isColorArrayOn = glIsEnabled(GL_COLOR_ARRAY);
        glGetIntegerv(GL_BLEND_SRC, &state.blendSource);
        glGetIntegerv(GL_BLEND_DST, &state.blendDestination);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.boundTexture);
        glGetIntegerv(GL_MATRIX_MODE, &state.matrixMode);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &state.textureEnvironment);
        glGetFloatv(GL_MODELVIEW_MATRIX, state.modelView);
        glGetFloatv(GL_PROJECTION_MATRIX, state.projection);
        glGetFloatv(GL_CURRENT_COLOR, state.colour);
        return state;
    }
};

std::ostream& operator<<(std::ostream& out, const GlState& s)
{
    out << "blend " << int(s.isBlendOn) << " (" << s.blendSource << ", " << s.blendDestination << "), texturing "
        << int(s.isTexturingOn) << ", arrays " << int(s.isVertexArrayOn) << int(s.isTexCoordArrayOn)
        << int(s.isColorArrayOn) << ", texture " << s.boundTexture << " in environment " << s.textureEnvironment
        << ", matrix mode " << s.matrixMode << ", colour " << s.colour[0] << " " << s.colour[1] << " " << s.colour[2]
        << " " << s.colour[3];
    for (int i = 0; i < 16; ++i) {
        out << (i == 0 ? ", model-view " : " ") << s.modelView[i];
    }
    for (int i = 0; i < 16; ++i) {
        out << (i == 0 ? ", projection " : " ") << s.projection[i];
    }
    return out;
}

bool operator==(const GlState& a, const GlState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct StateCase {
    const char* name;
    bool isBlendOffBeforeTheHold;
    void (*draw)(GraphicMgrImpl&);
};

class HeldDrawingState : public HeldScenes, public testing::WithParamInterface<StateCase> {
protected:
    GlState stateAfter(const StateCase& c, bool isHeld)
    {
        GlState state{};
        graphics_->beginFrame();
        if (c.isBlendOffBeforeTheHold) {
            glDisable(GL_BLEND);
        }
        graphics_->holdDrawing(isHeld);
        c.draw(*graphics_);
        graphics_->holdDrawing(false);
        state = GlState::read();
        glEnable(GL_BLEND);
        graphics_->endFrame();
        return state;
    }
};

TEST_P(HeldDrawingState, AfterTheReleaseIsTheStateImmediateDrawingLeaves)
{
    const StateCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openForScene(false));
    graphics_->loadTexture(RELEASED_TEXTURE, file("opaque.png").c_str());
    const GlState immediate = stateAfter(c, false);
    const GlState held = stateAfter(c, true);
    EXPECT_EQ(held, immediate);
    EXPECT_FALSE(held.isVertexArrayOn || held.isTexCoordArrayOn || held.isColorArrayOn);
}

const StateCase STATE_CASES[] = {
    {"NothingDrawn", false, [](GraphicMgrImpl&) {}},
    {"OpaqueTilesLast", false, opaqueTiles},
    {"PlainLast", false,
     [](GraphicMgrImpl& g) {
         opaqueTiles(g);
         overlappingPlainRectangles(g);
     }},
    {"TextLast", false, text},
    {"WhiteTilesThenText", false, wholePixelTilesAndText},
    {"OnlyPolygonsLeftOut", false, [](GraphicMgrImpl& g) { g.drawString(0, 0, "   ", Color(0xFF00FF00)); }},
    {"BlendingOffBeforeTheHold", true,
     [](GraphicMgrImpl& g) {
         translucentSprites(g);
         opaqueTiles(g);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HeldDrawingState, testing::ValuesIn(STATE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingStack, HoldingTwiceOrReleasingWhenNotHeldChangesNothing)
{
    open(false, 320, 240);
    graphics_->beginFrame();
    graphics_->holdDrawing(false);
    EXPECT_FALSE(graphics_->isDrawingHeld());
    graphics_->holdDrawing(true);
    graphics_->unsetTexture();
    graphics_->drawPolygon(rectangle(0, 0, 10, 10, Color(0xFFFF0000)));
    graphics_->holdDrawing(true);
    EXPECT_TRUE(graphics_->isDrawingHeld());
    const rig::Frame nothingYet = rig::Frame::readBack();
    EXPECT_EQ(nothingYet.at(5, 5), BLACK) << "a second hold drew what was held";
    graphics_->holdDrawing(false);
    EXPECT_FALSE(graphics_->isDrawingHeld());
    EXPECT_EQ(rig::Frame::readBack().at(5, 5), RED);
    graphics_->endFrame();
}

// Held or not, the same pixels: painted here from the rule.
class ClipAndBlendStack : public DrawingStack, public testing::WithParamInterface<bool> {
protected:
    rig::Frame drawHeldOrNot(Tamo::Color clearColor, const std::function<void(GraphicMgrImpl&)>& draw)
    {
        return drawFrame(clearColor, [&](GraphicMgrImpl& g) {
            g.holdDrawing(GetParam());
            draw(g);
        });
    }

    void expectNestedClipsCommonPart(bool isFullScreen);
};

std::string heldOrNot(const testing::TestParamInfo<bool>& info) { return info.param ? "Held" : "Immediate"; }

// Two clips, the second reaching out of the first: their common part alone is drawn, at the
// logical screen's pixels in full screen too.
void ClipAndBlendStack::expectNestedClipsCommonPart(bool isFullScreen)
{
    open(isFullScreen, 320, 240);
    const Tamo::Vector2i origin = graphics_->getScreenOrigin();
    const rig::Frame frame = drawHeldOrNot(Color(0xFF0000FF), [](GraphicMgrImpl& g) {
        g.unsetTexture();
        g.pushClip(10, 20, 30, 40);
        g.pushClip(25, -5, 100, 55);
        g.drawPolygon(rectangle(-200, -200, 1000, 1000, Color(0xFFFF0000)));
    });
    const auto expected = [&](int x, int y) {
        const int gx = x - origin.x;
        const int gy = y - origin.y;
        const bool isOnScreen = gx >= 0 && gx < 320 && gy >= 0 && gy < 240;
        return !isOnScreen ? BLACK : gx >= 25 && gx < 40 && gy >= 20 && gy < 50 ? RED : Rgb{0, 0, 255};
    };
    EXPECT_EQ(frame.differencesFrom(frame.width(), frame.height(), expected), "");
}

TEST_P(ClipAndBlendStack, NestedClipsKeepDrawingInTheirCommonPartInTheWindow) { expectNestedClipsCommonPart(false); }

TEST_P(ClipAndBlendStack, NestedClipsKeepDrawingInTheirCommonPartInFullScreen) { expectNestedClipsCommonPart(true); }

TEST_P(ClipAndBlendStack, TextIsClippedByBothItsWays)
{
    open(false, 320, 240);
    const rig::Frame frame = drawHeldOrNot(Color(0xFF000000), [](GraphicMgrImpl& g) {
        g.pushClip(0, 0, 20, 100);
        g.drawString(0, 0, "MMMMMMMM", Color(0xFFFFFFFF));
        g.drawText(0, 0.0f, 40.0f, "MMMMMMMM", Color(0xFFFFFFFF));
    });
    for (const int top : {0, 40}) {
        int litInside = 0;
        for (int y = top; y < top + 16; ++y) {
            for (int x = 0; x < 80; ++x) {
                const bool isLit = frame.at(x, y) != BLACK;
                litInside += isLit && x < 20 ? 1 : 0;
                EXPECT_FALSE(isLit && x >= 20) << "text drawn outside the clip at " << x << ", " << y;
            }
        }
        EXPECT_GT(litInside, 0) << "no text inside the clip at line " << top;
    }
}

// Values that every rounding gives alike: channels of 0 and 255, alpha of 0 and 255.
struct BlendCase {
    const char* name;
    Tamo::BlendMode mode;
    Color drawn;
    Rgb expected;  // over the clear colour 0x40, 0x80, 0xC0
};

const BlendCase BLEND_CASES[] = {
    {"AlphaOpaque", Tamo::BlendMode::ALPHA, Color(0xFF203040), {0x20, 0x30, 0x40}},
    {"AlphaClear", Tamo::BlendMode::ALPHA, Color(0x00FFFFFF), {0x40, 0x80, 0xC0}},
    {"AdditiveOpaque", Tamo::BlendMode::ADDITIVE, Color(0xFF204060), {0x60, 0xC0, 0xFF}},
    {"AdditiveClear", Tamo::BlendMode::ADDITIVE, Color(0x00FFFFFF), {0x40, 0x80, 0xC0}},
    {"MultipliedOpaque", Tamo::BlendMode::MULTIPLIED, Color(0xFFFF00FF), {0x40, 0x00, 0xC0}},
    {"MultipliedIgnoresAlpha", Tamo::BlendMode::MULTIPLIED, Color(0x00FFFF00), {0x40, 0x80, 0x00}},
    {"ReplaceWritesATranslucentColourAsItIs", Tamo::BlendMode::REPLACE, Color(0x10102030), {0x10, 0x20, 0x30}},
};

class BlendStack : public DrawingStack, public testing::WithParamInterface<std::tuple<BlendCase, bool>> {};

TEST_P(BlendStack, GivesItsRulesPixelHeldOrNot)
{
    const BlendCase& c = std::get<0>(GetParam());
    const bool isHeld = std::get<1>(GetParam());
    open(false, 320, 240);
    const rig::Frame frame = drawFrame(Color(0xFF4080C0), [&](GraphicMgrImpl& g) {
        g.holdDrawing(isHeld);
        g.unsetTexture();
        g.setBlendMode(c.mode);
        g.drawPolygon(rectangle(10, 10, 50, 50, c.drawn));
    });
    EXPECT_EQ(frame.at(30, 30), c.expected);
    EXPECT_EQ(frame.at(100, 100), (Rgb{0x40, 0x80, 0xC0}));
}

INSTANTIATE_TEST_SUITE_P(Modes, BlendStack, testing::Combine(testing::ValuesIn(BLEND_CASES), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "Held" : "Immediate");
                         });

TEST_P(ClipAndBlendStack, TheClipsAndTheBlendModeEndWithTheFrame)
{
    open(false, 320, 240);
    drawHeldOrNot(Color(0xFF000000), [](GraphicMgrImpl& g) {
        g.pushClip(0, 0, 1, 1);
        g.setBlendMode(Tamo::BlendMode::ADDITIVE);
    });
    Tamo::BlendMode next = Tamo::BlendMode::REPLACE;
    const rig::Frame frame = drawHeldOrNot(Color(0xFF0000FF), [&next](GraphicMgrImpl& g) {
        next = g.getBlendMode();
        g.unsetTexture();
        g.drawPolygon(rectangle(0, 0, 320, 240, Color(0x80FF0000)));
    });
    EXPECT_EQ(next, Tamo::BlendMode::ALPHA);
    EXPECT_NEAR(frame.at(200, 200).r, 128, 1) << "blended by alpha, unclipped";
    EXPECT_NEAR(frame.at(200, 200).b, 127, 1);
}

INSTANTIATE_TEST_SUITE_P(HeldOrNot, ClipAndBlendStack, testing::Bool(), heldOrNot);

// A sprite and the polygon a game would build for it: the same corners, so the same pixels.
struct SpriteCase {
    const char* name;
    void (*describe)(Tamo::Sprite& sprite);
    void (*build)(Polygon& polygon);  // from setRectangle(20, 30, 24, 26) and the same texels
};

const SpriteCase SPRITE_CASES[] = {
    {"Upright", [](Tamo::Sprite&) {}, [](Polygon&) {}},
    {"FlippedAcross", [](Tamo::Sprite& s) { s.isFlippedAcross = true; },
     [](Polygon& p) { p.setRectangleTexture(3 + 24, 2, -24, 26); }},
    {"FlippedDown", [](Tamo::Sprite& s) { s.isFlippedDown = true; },
     [](Polygon& p) { p.setRectangleTexture(3, 2 + 26, 24, -26); }},
    {"Stretched",
     [](Tamo::Sprite& s) {
         s.size = {48, 13};
     },
     [](Polygon& p) { p.setRectangle(20, 30, 48, 13); }},
    {"ScaledAboutItsOrigin",
     [](Tamo::Sprite& s) {
         s.origin = {4.0f, 6.0f};
         s.position += Tamo::Vector2f(4.0f, 6.0f);
         s.scale = {2.0f, 0.5f};
     },
     [](Polygon& p) { p.scale(Tamo::Vector2f(24.0f, 36.0f), 2.0f, 0.5f); }},
    {"Tinted", [](Tamo::Sprite& s) { s.color = Color(0x80FF4020); }, [](Polygon& p) { p.setColor(Color(0x80FF4020)); }},
};

class SpriteStack : public HeldScenes, public testing::WithParamInterface<std::tuple<SpriteCase, bool>> {};

TEST_P(SpriteStack, DrawsThePixelsOfItsPolygon)
{
    const auto& [c, isHeld] = GetParam();
    ASSERT_NO_FATAL_FAILURE(openForScene(false));
    const auto drawn = [this, isHeld = isHeld](const std::function<void(GraphicMgrImpl&)>& draw) {
        return drawFrame(Color(0xFF203040), [&](GraphicMgrImpl& g) {
            g.holdDrawing(isHeld);
            draw(g);
        });
    };
    const rig::Frame fromPolygon = drawn([&c = c](GraphicMgrImpl& g) {
        Polygon p = sprite(20.0f, 30.0f, 24, 26, 3, 2, 24, 26);
        c.build(p);
        g.setTexture(TRANSLUCENT_TEXTURE);
        g.drawPolygon(p);
    });
    const rig::Frame fromSprite = drawn([&c = c](GraphicMgrImpl& g) {
        Tamo::Sprite s = spriteOf(TRANSLUCENT_TEXTURE, 20.0f, 30.0f);
        s.sourcePosition = {3, 2};
        s.sourceSize = {24, 26};
        c.describe(s);
        g.drawSprite(s);
    });
    EXPECT_EQ(fromSprite.differencesFrom(fromPolygon.width(), fromPolygon.height(),
                                         [&](int x, int y) { return fromPolygon.at(x, y); }),
              "");
    EXPECT_NE(fromPolygon.at(25, 35), (Rgb{0x20, 0x30, 0x40})) << "nothing drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteStack, testing::Combine(testing::ValuesIn(SPRITE_CASES), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "Held" : "Immediate");
                         });

// A batch draws what drawSprite draws for each of its sprites, whatever was set, moved or
// cleared before.
TEST_P(ClipAndBlendStack, ASpriteBatchDrawsThePixelsOfItsSpritesDrawnOneByOne)
{
    ASSERT_NO_FATAL_FAILURE(openWithTexture(graphics::pictureFor(RGBA_8, 32, 48)));
    std::vector<Tamo::Sprite> sprites;
    for (int i = 0; i < 30; ++i) {
        Tamo::Sprite sprite = spriteOf(1, (i * 37) % 280 - 8.0f, (i * 19) % 200 - 4.0f);
        sprite.sourcePosition = {i % 5, i % 7};
        sprite.sourceSize = {20, 30};
        sprite.color = tint(i);
        sprite.isFlippedDown = i % 2 == 0;
        sprite.rotation = i % 3 == 0 ? 0.5f : 0.0f;
        sprites.push_back(sprite);
    }
    const rig::Frame oneByOne = drawHeldOrNot(Color(0xFF102030), [&](GraphicMgrImpl& g) {
        for (const Tamo::Sprite& sprite : sprites) {
            g.drawSprite(sprite);
        }
    });
    ASSERT_TRUE(graphics_->createSpriteBatch(1, 1, 30));
    for (int i = 0; i < 30; ++i) {
        Tamo::Sprite elsewhere = sprites[static_cast<std::size_t>(i)];
        elsewhere.position = {-500.0f, 7.0f};
        graphics_->setBatchSprite(1, 29 - i, elsewhere);  // set once, then cleared
    }
    graphics_->clearSpriteBatch(1);
    for (int i = 0; i < 30; ++i) {
        const Tamo::Sprite& sprite = sprites[static_cast<std::size_t>(i)];
        Tamo::Sprite elsewhere = sprite;
        elsewhere.position = {1000.0f, 1000.0f};
        graphics_->setBatchSprite(1, i, elsewhere);
        graphics_->moveBatchSprite(1, i, sprite.position);
    }
    const rig::Frame batched = drawHeldOrNot(Color(0xFF102030), [](GraphicMgrImpl& g) { g.drawSpriteBatch(1); });
    EXPECT_EQ(
        batched.differencesFrom(oneByOne.width(), oneByOne.height(), [&](int x, int y) { return oneByOne.at(x, y); }),
        "");
    const std::string untouched = oneByOne.differencesFrom(oneByOne.width(), oneByOne.height(), [](int, int) {
        return Rgb{0x10, 0x20, 0x30};
    });
    EXPECT_NE(untouched, "") << "nothing drawn";
}
}
