// Clips, blend modes and light sprites as exact calls: the scissor in the window's pixels,
// margins and all, what is held drawn before each change, the state the frame's end leaves,
// and what a sprite leaves as it was.
#include "SeamFixture.h"

#include "rig/CaseNames.h"
#include "rig/Reports.h"

#include <GL/gl.h>

namespace {

using fake::call;
using graphics::GraphicSeam;

constexpr char STATE_FILE[] = "Impl/Graphics/DrawingState.cpp";
// The report quotes the asserted expression as well as its message, so renaming clipDepth_ or
// rewording the message in DrawingState.cpp means changing this text too.
const std::string NO_CLIP_REPORT = "clipDepth_ > 0 && \"クリップが設定されていません。\" (no clip is pushed)";
// The 32 is spelled out here, while the test that fills the stack loops to CLIP_DEPTH_MAX_. A new
// limit needs this string changed, and the scissor that test expects at its end.
const std::string DEEP_CLIP_REPORT =
    "clipDepth_ < CLIP_DEPTH_MAX_ && \"クリップの入れ子が深すぎます。\" (32 clips are pushed already)";

class DrawingStateSeam : public GraphicSeam {
protected:
    // Gives an open screen of 320 x 240 with its frame begun. Tests take logSize() after this
    // call, so the calls made by opening and beginning are left out of what they compare.
    Tamo::GraphicMgrImpl& openFrame(bool isFullScreen)
    {
        Tamo::GraphicMgrImpl& graphics = open(isFullScreen, 320, 240);
        graphics.beginFrame();
        return graphics;
    }

    static std::vector<std::string> scissorsSince(int start) { return callsSince(start, "glScissor("); }
};

// A 320 x 240 screen is centred in full screen's 640 x 480 mode: 160 and 120 pixels of margin,
// and GL counts rows from the window's bottom.
struct ClipCase {
    const char* name;
    bool isFullScreen;
    // Left, top, width and height in the screen's own pixels, with rows counted from the top.
    int clip[4];
    // The whole text of the expected call: left, bottom, width and height in the window's pixels.
    std::string scissor;
};

// In the window the bottom is 240 - 20 - 40 = 180; in full screen the same clip gives 160 + 10 =
// 170 and 480 - 120 - 20 - 40 = 300. Parts off the screen are cut away first: 300 to 400 across
// becomes 300 to 320, and -10 to 20 down becomes 0 to 20, so the bottom is 240 - 20 = 220. A
// negative size counts as 0. In the last case left plus width exceeds what an int holds, and the
// result must still be an empty clip at the screen's edge.
const ClipCase CLIP_CASES[] = {
    {"InTheWindow", false, {10, 20, 30, 40}, call("glScissor", 10, 180, 30, 40)},
    {"InFullScreen", true, {10, 20, 30, 40}, call("glScissor", 170, 300, 30, 40)},
    {"PastTheScreensCorner", false, {300, -10, 100, 30}, call("glScissor", 300, 220, 20, 20)},
    {"PastTheScreenIntoTheMargins", true, {-50, -50, 100, 100}, call("glScissor", 160, 310, 50, 50)},
    {"OfNegativeSize", false, {50, 60, -5, -8}, call("glScissor", 50, 180, 0, 0)},
    {"FarOffTheScreen", false, {2147483600, 2147483600, 2147483647, 100}, call("glScissor", 320, 0, 0, 0)},
};

class ClipSeam : public DrawingStateSeam, public testing::WithParamInterface<ClipCase> {};

TEST_P(ClipSeam, IsTheScissorOfItsPartOfTheScreenInWindowPixels)
{
    const ClipCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openFrame(c.isFullScreen);
    const int start = logSize();
    graphics.pushClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
    // Comparing whole lists also fixes the count: one enable and one scissor for a first push, and
    // no more.
    EXPECT_EQ(callsSince(start, "glEnable("), std::vector<std::string>{call("glEnable", GL_SCISSOR_TEST)});
    EXPECT_EQ(scissorsSince(start), std::vector<std::string>{c.scissor});
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipSeam, testing::ValuesIn(CLIP_CASES), rig::nameOfCase<ClipCase>);

TEST_F(DrawingStateSeam, ANestedClipIsItsCommonPartWithTheOneBeforeAndAPopGivesThatBack)
{
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    const int start = logSize();
    graphics.pushClip(10, 10, 100, 100);
    // Across, 50 to 150 meets 10 to 110 in 50 to 110, which is 60 wide; down, 0 to 30 meets 10 to
    // 110 in 10 to 30, which is 20 high. The bottom is then 240 - 30 = 210.
    graphics.pushClip(50, 0, 100, 30);
    graphics.popClip();
    graphics.popClip();
    EXPECT_EQ(scissorsSince(start),
              (std::vector<std::string>{call("glScissor", 10, 130, 100, 100), call("glScissor", 50, 210, 60, 20),
                                        call("glScissor", 10, 130, 100, 100)}));
    // The inner pop sets the earlier scissor again and leaves the test on. Just the outermost pop
    // switches it off, and it sets no scissor.
    EXPECT_EQ(callsSince(start, "glDisable("), std::vector<std::string>{call("glDisable", GL_SCISSOR_TEST)});
    EXPECT_EQ(reports(), "");
}

TEST_F(DrawingStateSeam, APopWithoutAPushIsReportedAndChangesNothing)
{
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    const int start = logSize();
    graphics.popClip();
    EXPECT_TRUE(rig::isOneReport(reports(), STATE_FILE, NO_CLIP_REPORT));
    // An unmatched pop must not even switch the scissor test off, though it is off already.
    EXPECT_EQ(callsFrom(start), std::vector<std::string>{});
}

TEST_F(DrawingStateSeam, APushBeyondTheDepthIsReportedNarrowsNothingAndItsPopRestoresNothing)
{
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    // Fills the stack to its limit. Each clip starts one pixel further right, so the scissor a
    // later pop gives back tells which level it came from.
    for (int i = 0; i < Tamo::DrawingState::CLIP_DEPTH_MAX_; ++i) {
        graphics.pushClip(i, 0, 300, 200);
    }
    const int start = logSize();
    // This clip lies inside the one in force, so it would narrow the scissor to one pixel if it
    // were not refused.
    graphics.pushClip(100, 100, 1, 1);
    EXPECT_TRUE(rig::isOneReport(reports(), STATE_FILE, DEEP_CLIP_REPORT));
    // The refused push still has to be paired with a pop. If this pop took a real level instead, a
    // game that pairs its calls would lose its outer clip too early.
    graphics.popClip();
    EXPECT_EQ(callsFrom(start), std::vector<std::string>{});
    graphics.popClip();
    // The last accepted push had i = 31, so this pop gives back the level of i = 30: left 30,
    // width 300 - 30 = 270, bottom 240 - 200 = 40.
    EXPECT_EQ(scissorsSince(start), std::vector<std::string>{call("glScissor", 30, 40, 270, 200)});
}

struct BlendCase {
    const char* name;
    Tamo::BlendMode mode;
    // Every GL call the change makes, in order. REPLACE switches blending off and leaves the blend
    // function alone.
    std::vector<std::string> calls;
};

// ALPHA has no row because a frame starts in it, and setting it again makes no call; a test of its
// own covers that.
const BlendCase BLEND_CASES[] = {
    {"Additive", Tamo::BlendMode::ADDITIVE, {call("glEnable", GL_BLEND), call("glBlendFunc", GL_SRC_ALPHA, GL_ONE)}},
    {"Multiplied",
     Tamo::BlendMode::MULTIPLIED,
     {call("glEnable", GL_BLEND), call("glBlendFunc", GL_DST_COLOR, GL_ZERO)}},
    {"Replace", Tamo::BlendMode::REPLACE, {call("glDisable", GL_BLEND)}},
};

class BlendSeam : public DrawingStateSeam, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendSeam, SetsItsBlendAndTheFramesEndSetsAlphaBlendingBack)
{
    const BlendCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    const int start = logSize();
    graphics.setBlendMode(c.mode);
    EXPECT_EQ(graphics.getBlendMode(), c.mode);
    EXPECT_EQ(callsFrom(start), c.calls);
    const int end = logSize();
    // In a window of the screen's own size there are no margins to paint, so the two blend calls
    // are all that may be recorded. Both are expected after each mode, even after REPLACE, which
    // changed no blend function.
    graphics.drawBorders();
    EXPECT_EQ(callsFrom(end),
              (std::vector<std::string>{call("glEnable", GL_BLEND),
                                        call("glBlendFunc", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)}));
    // The remembered mode must go back along with the GL state. Were it left at the old mode, the
    // next request for that mode would be taken as already in force and make no call.
    EXPECT_EQ(graphics.getBlendMode(), Tamo::BlendMode::ALPHA);
}

INSTANTIATE_TEST_SUITE_P(Modes, BlendSeam, testing::ValuesIn(BLEND_CASES), rig::nameOfCase<BlendCase>);

TEST_F(DrawingStateSeam, ABlendModeAlreadyInForceMakesNoCall)
{
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    const int start = logSize();
    graphics.setBlendMode(Tamo::BlendMode::ALPHA);
    EXPECT_EQ(callsFrom(start), std::vector<std::string>{});
}

// The borders cover the margins whole, and the game's GL after the frame finds alpha blending.
TEST_F(DrawingStateSeam, TheClipsEndBeforeTheBordersAndTheNextFrameStartsWithNone)
{
    // Full screen, so that there are margins for the borders to cover.
    Tamo::GraphicMgrImpl& graphics = openFrame(true);
    graphics.pushClip(10, 10, 20, 20);
    // Two levels are left open on purpose: the frame's end has to drop them all with one
    // glDisable, not step back through the outer clip.
    graphics.pushClip(12, 12, 20, 20);
    graphics.setBlendMode(Tamo::BlendMode::ADDITIVE);
    const int end = logSize();
    graphics.drawBorders();
    const std::vector<std::string> calls = callsFrom(end);
    // The range built below reads three elements, so a shorter list has to stop the test here.
    ASSERT_GE(calls.size(), 3u);
    // Just the first three calls are compared, since the drawing of the borders follows them. The
    // scissor test goes off first, or the clip would cut the borders too.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{call("glDisable", GL_SCISSOR_TEST), call("glEnable", GL_BLEND),
                                        call("glBlendFunc", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)}));
    graphics.endFrame();
    graphics.beginFrame();
    // The report shows that the depth itself went back to zero, and not just GL's scissor test.
    graphics.popClip();
    EXPECT_TRUE(rig::isOneReport(reports(), STATE_FILE, NO_CLIP_REPORT));
}

// A held batch reads the GL state at its first polygon, so what is held goes before a change.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work on the
    // manager they are given.
    void (*change)(Tamo::GraphicMgrImpl& graphics);
    // Matched as a prefix of the recorded call, without its opening bracket.
    const char* firstCallOfTheChange;
};

const ChangeCase CHANGE_CASES[] = {
    {"APush", [](Tamo::GraphicMgrImpl& g) { g.pushClip(0, 0, 10, 10); }, "glEnable"},
    {"APop",
     [](Tamo::GraphicMgrImpl& g) {
         // The test has already held a polygon, so the hold is released to draw it, and the clip
         // is pushed with nothing waiting. The polygon gathered next belongs under that clip, and
         // the pop has to draw it before the scissor test goes off.
         g.holdDrawing(false);
         g.pushClip(0, 0, 10, 10);
         g.holdDrawing(true);
         g.drawPolygon(graphics::rectangle(1, 2, 3, 4));
         g.popClip();
     },
     "glDisable"},
    {"ABlendMode", [](Tamo::GraphicMgrImpl& g) { g.setBlendMode(Tamo::BlendMode::ADDITIVE); }, "glEnable"},
};

class HeldBeforeAChange : public DrawingStateSeam, public testing::WithParamInterface<ChangeCase> {};

TEST_P(HeldBeforeAChange, IsDrawnUnderTheStateItWasGatheredIn)
{
    const ChangeCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    graphics.holdDrawing(true);
    graphics.drawPolygon(graphics::rectangle(1, 2, 3, 4));
    const int start = logSize();
    c.change(graphics);
    const std::vector<std::string> calls = callsFrom(start);
    // The last matches are kept because the pop's case draws twice: once at its own release of the
    // hold, and once at the pop. Zero also stands for no match, so a draw counts only if some
    // other call came before it.
    std::size_t lastDraw = 0;
    std::size_t lastChange = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].rfind("glDrawArrays(", 0) == 0 || calls[i].rfind("glMultiDrawArrays(", 0) == 0) {
            lastDraw = i;
        }
        if (calls[i].rfind(c.firstCallOfTheChange, 0) == 0) {
            lastChange = i;
        }
    }
    EXPECT_GT(lastDraw, 0u) << "nothing held was drawn";
    EXPECT_LT(lastDraw, lastChange) << "the held polygon came after the change";
    // The change draws what was held but does not end the hold; later polygons are gathered again.
    EXPECT_TRUE(graphics.isDrawingHeld());
}

INSTANTIATE_TEST_SUITE_P(Changes, HeldBeforeAChange, testing::ValuesIn(CHANGE_CASES), rig::nameOfCase<ChangeCase>);

TEST_F(DrawingStateSeam, ASpriteKeepsTheCurrentTextureAndOneOfAnUnknownTextureIsReportedAndDrawnPlain)
{
    fake::writePngFile("a.png", 16, 16);
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    ASSERT_TRUE(graphics.loadTexture(1, "a.png"));
    // The same image under two ids gives two GL textures, so a bind tells which id was used.
    ASSERT_TRUE(graphics.loadTexture(2, "a.png"));
    graphics.setTexture(2);
    Tamo::Sprite sprite;
    sprite.texture = 1;
    graphics.drawSprite(sprite);
    // The id changes and the rest of the sprite stays, so the missing texture is the one mistake
    // to be reported.
    sprite.texture = 99;
    const int unknown = logSize();
    graphics.drawSprite(sprite);
    EXPECT_TRUE(
        rig::isOneReport(reports(), "Impl/GraphicMgrImpl.cpp",
                         "i != textures_.end() && \"指定されたIDは登録されていません。\" (id 99 is not registered)"));
    EXPECT_EQ(callsSince(unknown, "glBindTexture("), std::vector<std::string>{});
    // Nothing is held here, so the corners are recorded one by one as glVertex2f. The last is the
    // far corner of a sprite at the origin, 256 pixels each way, where a sprite of the loaded
    // image would end at 16.
    EXPECT_EQ(callsSince(unknown, "glVertex2f(").back(), call("glVertex2f", 256.0, 256.0)) << "an empty entry's size";
    const int polygon = logSize();
    // Shows by its bind that texture 2 is still current after both sprites, the drawn one and the
    // reported one.
    graphics.drawPolygon(graphics::rectangle(0, 0, 8, 8));
    // GL names 1, 2 and 3: the font's texture, then textures 1 and 2.
    EXPECT_EQ(callsSince(polygon, "glBindTexture(").front(), call("glBindTexture", GL_TEXTURE_2D, 3));
}

constexpr char BATCHES_FILE[] = "Impl/Graphics/SpriteBatches.cpp";

// The game's mistakes with sprite batches: each reported once, and nothing drawn or changed.
struct BatchMistake {
    const char* name;
    void (*make)(Tamo::GraphicMgrImpl& graphics);
    std::string report;
};

// Unlike the texture's report, this one names no id, so one text serves for drawing, releasing and
// clearing.
const std::string UNKNOWN_BATCH =
    "i != batches_.end() && \"指定されたIDは登録されていません。\" (id is not registered)";
const std::string BAD_INDEX =
    "index >= 0 && index < capacity && \"スプライトの番号が範囲外です。\" (index is outside the batch's capacity)";

// Each row makes one mistake against the test's batch 1 of capacity 4. Index 4 is the first past
// its places 0 to 3, id 9 is never created, and id 2 is free, so that the capacity of 0 is all
// that is wrong there. The two creations also check that false is returned.
const BatchMistake BATCH_MISTAKES[] = {
    {"ATakenId", [](Tamo::GraphicMgrImpl& g) { EXPECT_FALSE(g.createSpriteBatch(1, 1, 10)); },
     "batches_.count(id) == 0 && \"指定されたIDは登録済みです。\" (id is already registered)"},
    {"NoCapacity", [](Tamo::GraphicMgrImpl& g) { EXPECT_FALSE(g.createSpriteBatch(2, 1, 0)); },
     "capacity >= 1 && capacity <= CAPACITY_MAX_ && \"スプライトの数が範囲外です。\" (capacity is outside 1 to "
     "1048576)"},
    {"AnIndexPastTheCapacity", [](Tamo::GraphicMgrImpl& g) { g.setBatchSprite(1, 4, Tamo::Sprite()); }, BAD_INDEX},
    {"ANegativeIndex", [](Tamo::GraphicMgrImpl& g) { g.moveBatchSprite(1, -1, Tamo::Vector2f()); }, BAD_INDEX},
    {"DrawingAnUnknownBatch", [](Tamo::GraphicMgrImpl& g) { g.drawSpriteBatch(9); }, UNKNOWN_BATCH},
    {"ReleasingAnUnknownBatch", [](Tamo::GraphicMgrImpl& g) { g.releaseSpriteBatch(9); }, UNKNOWN_BATCH},
    {"ClearingAnUnknownBatch", [](Tamo::GraphicMgrImpl& g) { g.clearSpriteBatch(9); }, UNKNOWN_BATCH},
};

class BatchMistakeSeam : public DrawingStateSeam, public testing::WithParamInterface<BatchMistake> {};

TEST_P(BatchMistakeSeam, IsReportedAndChangesNothing)
{
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    // No texture has been loaded here, and the creation must still succeed.
    ASSERT_TRUE(graphics.createSpriteBatch(1, 1, 4));
    const int start = logSize();
    GetParam().make(graphics);
    EXPECT_TRUE(rig::isOneReport(reports(), BATCHES_FILE, GetParam().report));
    // Compares the whole log, so a mistaken call may not reach GL at all, not even to read its
    // state.
    EXPECT_EQ(callsFrom(start), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Batches, BatchMistakeSeam, testing::ValuesIn(BATCH_MISTAKES), rig::nameOfCase<BatchMistake>);

// Drawn alone, a batch is one held part: its two sprites' quads in one draw call.
TEST_F(DrawingStateSeam, ABatchDrawnAloneIsOneDrawCallAndAPlaceNeverSetDrawsNothing)
{
    fake::writePngFile("a.png", 16, 16);
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    ASSERT_TRUE(graphics.loadTexture(1, "a.png"));
    ASSERT_TRUE(graphics.createSpriteBatch(1, 1, 8));
    Tamo::Sprite sprite;
    graphics.setBatchSprite(1, 0, sprite);
    sprite.position = {20.0f, 0.0f};
    // Place 1 is skipped, and the batch has room for 8. The expected 8 vertices are two sprites of
    // 4 each; an unset place drawn as well would make them 12.
    graphics.setBatchSprite(1, 2, sprite);
    const int start = logSize();
    graphics.drawSpriteBatch(1);
    EXPECT_EQ(callsSince(start, "glDrawArrays("), std::vector<std::string>{call("glDrawArrays", GL_QUADS, 0, 8)});
    // Drawing a batch by itself must leave no hold behind, or the game's next polygon would wait
    // instead of being drawn.
    EXPECT_FALSE(graphics.isDrawingHeld());
    EXPECT_EQ(reports(), "");
}

// A batch of quads draws the vertices it keeps, one call each time; a sprite moved between
// pixels is no quad, and held drawing takes the batch sprite by sprite until it is one again.
TEST_F(DrawingStateSeam, ABatchOfQuadsDrawsItsKeptVerticesUntilASpriteIsMovedBetweenPixels)
{
    fake::writePngFile("a.png", 16, 16);
    Tamo::GraphicMgrImpl& graphics = openFrame(false);
    ASSERT_TRUE(graphics.loadTexture(1, "a.png"));
    ASSERT_TRUE(graphics.createSpriteBatch(1, 1, 2));
    Tamo::Sprite sprite;
    graphics.setBatchSprite(1, 0, sprite);
    sprite.position = {20.0f, 0.0f};
    graphics.setBatchSprite(1, 1, sprite);
    // Returns the vertex pointer calls along with the draw calls. Comparing both shows that a
    // second drawing reads the same vertices, which the draw calls alone would not tell.
    const auto drawnWith = [&] {
        const int start = logSize();
        graphics.drawSpriteBatch(1);
        return std::make_pair(callsSince(start, "glVertexPointer("), callsSince(start, "glDrawArrays("));
    };
    const std::vector<std::string> oneCall{call("glDrawArrays", GL_QUADS, 0, 8)};
    const auto first = drawnWith();
    EXPECT_EQ(first.second, oneCall);
    EXPECT_EQ(drawnWith(), first) << "drawn again from the same vertices";
    // Half a pixel is enough to stop the second sprite being a quad, so the batch can no longer go
    // out as one run of quads.
    graphics.moveBatchSprite(1, 1, {20.5f, 0.0f});
    const std::vector<std::string> oneByOne = drawnWith().second;
    // Four vertices instead of 8: the first sprite is still a quad, but its run ends where the
    // moved one begins. at() makes an empty list fail the test instead of reading past its end.
    EXPECT_EQ(oneByOne.at(0), call("glDrawArrays", GL_QUADS, 0, 4)) << "the first sprite alone a quad";
    graphics.moveBatchSprite(1, 1, {21.0f, 0.0f});
    // The sprite is now at 21, not 20, yet the calls equal the first ones: the same vertices are
    // pointed to, with the moved corners kept in place.
    EXPECT_EQ(drawnWith(), first) << "a quad again, from the kept vertices";
    EXPECT_EQ(reports(), "");
}
}
