// Sprite batches on the private X server, frame after frame: a batch, changed between frames,
// against the same sprites drawn one by one with drawSprite and no hold, read back with
// glReadPixels, byte for byte.
#include "TestPng.h"
#include "graphics/VideoStack.h"

#include "Impl/GraphicMgrImpl.h"
#include "Settings/Settings.h"
#include "rig/CaseNames.h"
#include "rig/Files.h"
#include "rig/Pixels.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Tamo::Color;
using Tamo::GraphicMgrImpl;
using Tamo::Sprite;

constexpr int TRANSLUCENT_TEXTURE = 1;  // texels of every alpha
constexpr int OPAQUE_TEXTURE = 2;
constexpr int RENDER_TEXTURE = 3;
constexpr int BATCH = 5;
constexpr int SPRITES = 60;
const Color CLEAR_COLOUR(0xFF203040);

// The high byte is alpha, 0xFF in each of these, so these tints change only the colour; the table
// below has lower alphas.
const Color TINTS[] = {Color(0xFF40C0FF), Color(0xFFC08020), Color(0xFF000000), Color(0xFFFF0000)};
const Color TRANSLUCENT_TINTS[] = {Color(0x80FFFFFF), Color(0xC0FF8020), Color(0x20FFFF00)};

// Upright sprites on whole pixels, unscaled, each wholly on the screen: the batch's quads.
Sprite uprightSprite(int i)
{
    Sprite sprite;
    // The remainders keep each 20 by 30 sprite inside 320 by 240: x ends at 279 + 20 = 299 at most
    // and y at 199 + 30 = 229. Sprite 10, for instance, lands at (370 % 280, 190 % 200) = (90,
    // 190).
    sprite.position = {static_cast<float>((i * 37) % 280), static_cast<float>((i * 19) % 200)};
    sprite.sourcePosition = {i % 5, i % 7};
    sprite.sourceSize = {20, 30};
    // The two flips run through all four combinations in six sprites: 0 has both, 1 neither, 2
    // only across, 3 only down.
    sprite.isFlippedAcross = i % 2 == 0;
    sprite.isFlippedDown = i % 3 == 0;
    return sprite;
}

// What each case makes of sprite i besides that.
using SpriteChange = void (*)(int i, Sprite& sprite);

void white(int, Sprite&) {}
void tinted(int i, Sprite& sprite) { sprite.color = TINTS[i % 4]; }
// Sprites 1, 5, 9 and so on take tints 1, 2 and 0 in turn. The three between keep the default
// colour, so the batch has to mix both kinds without changing their order.
void someTranslucent(int i, Sprite& sprite) { sprite.color = i % 4 == 1 ? TRANSLUCENT_TINTS[i % 3] : Color(); }
void allTranslucent(int i, Sprite& sprite) { sprite.color = TRANSLUCENT_TINTS[i % 3]; }
// Sprites 4, 13, 22 and so on get alpha zero, with the colour channels left full.
void someClear(int i, Sprite& sprite) { sprite.color = i % 9 == 4 ? Color(0x00FFFFFF) : Color(); }
void someTurned(int i, Sprite& sprite)
{
    // Sprites 3, 10, 17 and so on. The origin is the middle of the 20 by 30 source, and setting it
    // changes where the sprite lies as well as its turn.
    if (i % 7 == 3) {
        sprite.origin = {10.0f, 15.0f};
        sprite.rotation = 0.4f;
    }
}
// Only x is doubled, on every sixth sprite; the others get their own scale back unchanged.
void someScaled(int i, Sprite& sprite) { sprite.scale = i % 6 == 0 ? Tamo::Vector2f(2.0f, 1.0f) : sprite.scale; }
void someBetweenPixels(int i, Sprite& sprite) { sprite.position.x += i % 8 == 0 ? 0.5f : 0.0f; }
// Puts sprites over all four corners: 0 at (-7, 225), 10 at (310, -12), 20 at (-7, -12) and 30 at
// (310, 225). Each stays partly visible, as 20 - 7 = 13 columns remain on the left and 10 on the
// right.
void somePastTheEdges(int i, Sprite& sprite)
{
    if (i % 10 == 0) {
        sprite.position = {static_cast<float>(i % 20 == 0 ? -7 : 310), static_cast<float>(i % 30 == 0 ? 225 : -12)};
    }
}

// What the frame draws around the sprites, given a way to draw them: the batch, or one by one.
using Scene = void (*)(GraphicMgrImpl& g, const std::function<void()>& drawSprites);

Tamo::Polygon rectangle(float x, float y, int w, int h, Color color)
{
    Tamo::Polygon polygon;
    polygon.setRectangle(x, y, w, h);
    polygon.setColor(color);
    return polygon;
}

void alone(GraphicMgrImpl&, const std::function<void()>& drawSprites) { drawSprites(); }

// Text and polygons before and after, overlapping the sprites, so that the order shows.
void betweenOtherDrawing(GraphicMgrImpl& g, const std::function<void()>& drawSprites)
{
    g.drawString(10, 40, "BEFORE THE BATCH", Color(0xFFFFFFFF));
    g.unsetTexture();
    g.drawPolygon(rectangle(20, 30, 200, 60, Color(0xA000FF00)));
    drawSprites();
    // No unsetTexture comes before this polygon, so it is drawn in whatever state the sprites
    // left. A batch that leaves another state than drawSprite does can show up here.
    g.drawPolygon(rectangle(100, 80, 120, 90, Color(0x800000FF)));
    g.drawString(30, 100, "AFTER THE BATCH", Color(0xFFFF00FF));
}

void underAnAddingBlend(GraphicMgrImpl& g, const std::function<void()>& drawSprites)
{
    g.unsetTexture();
    g.drawPolygon(rectangle(0, 0, 160, 120, Color(0xFF404040)));
    g.setBlendMode(Tamo::BlendMode::ADDITIVE);
    drawSprites();
    // Changes the blend straight after the sprites, so sprites still waiting under a hold must
    // come out with the adding blend, not this one.
    g.setBlendMode(Tamo::BlendMode::ALPHA);
    g.drawPolygon(rectangle(150, 100, 40, 40, Color(0x80FFFFFF)));
}

void underEveryOtherBlend(GraphicMgrImpl& g, const std::function<void()>& drawSprites)
{
    // The sprites are drawn once per mode, so one frame draws the same batch twice with only the
    // blend changed between.
    for (const Tamo::BlendMode mode : {Tamo::BlendMode::MULTIPLIED, Tamo::BlendMode::REPLACE}) {
        g.setBlendMode(mode);
        drawSprites();
    }
}

void acrossAClip(GraphicMgrImpl& g, const std::function<void()>& drawSprites)
{
    g.unsetTexture();
    g.drawPolygon(rectangle(10, 10, 100, 100, Color(0xC0FFFF00)));
    // The clip cuts through sprites instead of only dropping whole ones: sprite 1 stands at y = 19
    // and loses its top row to the clip's edge at 20. The second drawing, after popClip, must be
    // whole again.
    g.pushClip(30, 20, 150, 120);
    drawSprites();
    g.popClip();
    drawSprites();
}

// Into a render texture of the screen's size, at no offset, then onto the screen, and the
// texture over it at half its size.
void intoARenderTexture(GraphicMgrImpl& g, const std::function<void()>& drawSprites)
{
    g.beginRenderTexture(RENDER_TEXTURE);
    drawSprites();
    g.endRenderTexture();
    // The same sprites again, now on the screen, so that a batch is drawn to two targets within
    // one frame.
    drawSprites();
    Sprite picture;
    picture.texture = RENDER_TEXTURE;
    picture.position = {150.0f, 110.0f};
    picture.size = {160, 120};
    g.drawSprite(picture);
}

// One row of the table. The last two members have defaults, so a row that stops after `change`
// draws the sprites alone in a window.
struct BatchCase {
    const char* name;
    int texture;
    SpriteChange change;
    Scene scene = alone;
    bool isFullScreen = false;
};

const BatchCase BATCH_CASES[] = {
    {"WhiteOverTranslucentTexels", TRANSLUCENT_TEXTURE, white},
    {"WhiteOpaqueTiles", OPAQUE_TEXTURE, white},
    {"TintedOpaqueTiles", OPAQUE_TEXTURE, tinted},
    {"SomeTranslucentOverOpaqueTiles", OPAQUE_TEXTURE, someTranslucent},
    {"AllTranslucentOverOpaqueTiles", OPAQUE_TEXTURE, allTranslucent},
    {"SomeClear", TRANSLUCENT_TEXTURE, someClear},
    {"SomeTurned", TRANSLUCENT_TEXTURE, someTurned},
    {"SomeScaled", OPAQUE_TEXTURE, someScaled},
    {"SomeBetweenPixels", OPAQUE_TEXTURE, someBetweenPixels},
    {"SomePastTheScreensEdges", OPAQUE_TEXTURE, somePastTheEdges},
    {"BetweenOtherDrawing", TRANSLUCENT_TEXTURE, tinted, betweenOtherDrawing},
    {"UnderAnAddingBlend", OPAQUE_TEXTURE, white, underAnAddingBlend},
    {"UnderEveryOtherBlend", TRANSLUCENT_TEXTURE, tinted, underEveryOtherBlend},
    {"AcrossAClip", OPAQUE_TEXTURE, white, acrossAClip},
    {"InFullScreen", TRANSLUCENT_TEXTURE, white, betweenOtherDrawing, true},
    {"IntoARenderTextureInFullScreen", OPAQUE_TEXTURE, tinted, intoARenderTexture, true},
};

class SpriteBatchStack : public graphics::VideoStack<testing::TestWithParam<std::tuple<BatchCase, bool>>> {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; this macro also stops
        // here, before a manager is built on a display that did not come up.
        ASSERT_NO_FATAL_FAILURE(VideoStack::SetUp());
        const graphics::PngFormat rgba{"RGBA", PNG_COLOR_TYPE_RGBA, 8, false, false};
        const graphics::PngFormat rgb{"RGB", PNG_COLOR_TYPE_RGB, 8, false, false};
        ASSERT_TRUE(graphics::writePng(files_.path("translucent.png"), graphics::pictureFor(rgba, 32, 48), rgba));
        ASSERT_TRUE(graphics::writePng(files_.path("opaque.png"), graphics::pictureFor(rgb, 64, 32), rgb));
        graphics_ = std::make_unique<GraphicMgrImpl>(batchCase().isFullScreen, 320, 240);
        ASSERT_TRUE(graphics_->loadTexture(TRANSLUCENT_TEXTURE, files_.path("translucent.png").c_str()));
        ASSERT_TRUE(graphics_->loadTexture(OPAQUE_TEXTURE, files_.path("opaque.png").c_str()));
        ASSERT_TRUE(graphics_->createRenderTexture(RENDER_TEXTURE, 320, 240, false));
        // The batch is tied to the case's one texture, which is why spritesOf gives every sprite
        // that same texture. It has room for the full set of 60.
        ASSERT_TRUE(graphics_->createSpriteBatch(BATCH, batchCase().texture, SPRITES));
    }

    static const BatchCase& batchCase() { return std::get<0>(GetParam()); }
    static bool isHeld() { return std::get<1>(GetParam()); }

    // The case's sprites, with `varied` making some of them differ from the first frame's.
    static std::vector<Sprite> spritesOf(int count, SpriteChange varied)
    {
        std::vector<Sprite> sprites;
        for (int i = 0; i < count; ++i) {
            Sprite sprite = uprightSprite(i);
            // The case's change comes first and `varied` works on its result: in the case past the
            // edges, sprite 0 goes from (-7, 225) to (-4, 227) under `moved`. A colour that
            // `varied` sets replaces the case's tint.
            batchCase().change(i, sprite);
            varied(i, sprite);
            sprite.texture = batchCase().texture;
            sprites.push_back(sprite);
        }
        return sprites;
    }

    // Draws one whole frame of the case's scene, with the sprites drawn by the given function, and
    // returns the pixels shown. Both ways of drawing go through here, so their frames differ only
    // in the sprites and the hold.
    rig::Frame drawFrame(const std::function<void()>& drawSprites, bool isHeldFrame)
    {
        graphics_->setClearColor(CLEAR_COLOUR);
        graphics_->beginFrame();
        graphics_->holdDrawing(isHeldFrame);
        batchCase().scene(*graphics_, drawSprites);
        // Ends the hold before the borders, so that it covers the scene alone.
        graphics_->holdDrawing(false);
        graphics_->drawBorders();
        graphics_->endFrame();
        // Reads the front buffer, so it has to come after endFrame has shown the frame.
        return rig::Frame::readFront();
    }

    // Makes the reference frame, without a hold even in the held cases.
    rig::Frame drawnOneByOne(const std::vector<Sprite>& sprites)
    {
        return drawFrame(
            [&] {
                for (const Sprite& sprite : sprites) {
                    graphics_->drawSprite(sprite);
                }
            },
            false);
    }

    rig::Frame drawnAsTheBatch()
    {
        // Draws what earlier setBatchSprite and moveBatchSprite calls left in the batch; nothing
        // is set here.
        return drawFrame([&] { graphics_->drawSpriteBatch(BATCH); }, isHeld());
    }

    // The batch's frame against the same sprites drawn one by one.
    void expectTheBatchToDraw(const std::vector<Sprite>& sprites, const char* when)
    {
        // The reference is drawn first, so the batch's frame follows one that drew the same
        // texture sprite by sprite. An empty text from differencesFrom means that no pixel
        // differs.
        const rig::Frame expected = drawnOneByOne(sprites);
        const rig::Frame batch = drawnAsTheBatch();
        EXPECT_EQ(
            batch.differencesFrom(expected.width(), expected.height(), [&](int x, int y) { return expected.at(x, y); }),
            "")
            << when;
    }

private:
    rig::TemporaryDirectory files_;
};

void asSet(int, Sprite&) {}
// Every third sprite moved by whole pixels, every fifth another part of the texture in another
// colour, one of them the last.
void moved(int i, Sprite& sprite)
{
    if (i % 3 == 0) {
        // Sprite 3, for instance, goes from (111, 57) to (114, 59).
        sprite.position += Tamo::Vector2f(3.0f, 2.0f);
    }
}
void movedAndChanged(int i, Sprite& sprite)
{
    // Sprites 9, 24, 39 and 54 meet both conditions, so they are moved as well as changed.
    moved(i, sprite);
    if (i % 5 == 4) {
        sprite.sourcePosition = {8, 11};
        sprite.color = Color(0xFFFFA0A0);
    }
}

TEST_P(SpriteBatchStack, DrawsItsSpritesPixelsFrameAfterFrameAsTheyChange)
{
    const std::vector<Sprite> first = spritesOf(SPRITES, asSet);
    for (int i = 0; i < SPRITES; ++i) {
        graphics_->setBatchSprite(BATCH, i, first[static_cast<std::size_t>(i)]);
    }
    // Compares with the bare clear colour, 0x203040. Where the scene is the sprites alone, a batch
    // that drew nothing would leave that colour everywhere and fail here.
    ASSERT_NE(drawnAsTheBatch().differencesFrom(320, 240,
                                                [](int, int) {
                                                    return rig::Rgb{0x20, 0x30, 0x40};
                                                }),
              "")
        << "the batch draws nothing";
    expectTheBatchToDraw(first, "as set, drawn again unchanged");

    const std::vector<Sprite> second = spritesOf(SPRITES, movedAndChanged);
    for (int i = 0; i < SPRITES; ++i) {
        const Sprite& sprite = second[static_cast<std::size_t>(i)];
        // Set far off the screen, then moved into place, so the result is right only if the move
        // follows the new setting. Sprite 4 goes from (-500, 7) to (148, 76). This branch comes
        // first because sprites such as 9, which also moved, need their new source and colour too.
        if (i % 5 == 4) {
            Sprite elsewhere = sprite;
            elsewhere.position = {-500.0f, 7.0f};
            graphics_->setBatchSprite(BATCH, i, elsewhere);
            graphics_->moveBatchSprite(BATCH, i, sprite.position);
        } else if (i % 3 == 0) {
            // Only the position differs from the first set here. Sprites in neither branch are not
            // touched and must keep what they were given before.
            graphics_->moveBatchSprite(BATCH, i, sprite.position);
        }
    }
    expectTheBatchToDraw(second, "after some were moved and some set anew");

    // Fewer, set from the last to the first: the places between fill in as they are set.
    graphics_->clearSpriteBatch(BATCH);
    // Uses `moved` alone, so a source or colour left over from the second set would show. Places
    // 30 to 59 stay unset after the clear and must draw nothing.
    const std::vector<Sprite> third = spritesOf(SPRITES / 2, moved);
    for (int i = SPRITES / 2 - 1; i >= 0; --i) {
        graphics_->setBatchSprite(BATCH, i, third[static_cast<std::size_t>(i)]);
    }
    expectTheBatchToDraw(third, "after it was cleared and half of it set again");
}

INSTANTIATE_TEST_SUITE_P(Batches, SpriteBatchStack, testing::Combine(testing::ValuesIn(BATCH_CASES), testing::Bool()),
                         [](const auto& info) {
                             // The ending tells apart the held and immediate runs of one case,
                             // since gtest needs a unique name for each.
                             return rig::caseName(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "Held" : "Immediate");
                         });

}
