// Held drawing as exact calls: nothing reaches GL while held but the parts of a long batch,
// one draw call per run of a texture and a blend state, and the points where what is held
// must be drawn first.
#include "SeamFixture.h"

#include "Impl/Graphics/DrawingBatch.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

using fake::call;
using graphics::GraphicSeam;

constexpr int OPAQUE_TEXTURE = 1;  // the fake images are opaque white
constexpr int OTHER_TEXTURE = 2;
constexpr Tamo::Color OPAQUE(0xFFFFFFFF);
constexpr Tamo::Color TRANSLUCENT(0x80FFFFFF);

class HeldSeam : public GraphicSeam {
protected:
    Tamo::GraphicMgrImpl& openWithTextures()
    {
        fake::writePngFile("a.png", 16, 16);
        Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
        graphics.loadTexture(OPAQUE_TEXTURE, "a.png");
        graphics.loadTexture(OTHER_TEXTURE, "a.png");
        graphics.beginFrame();
        return graphics;
    }

    // Drawing held, with one opaque textured polygon waiting.
    Tamo::GraphicMgrImpl& openHoldingOnePolygon()
    {
        Tamo::GraphicMgrImpl& graphics = openWithTextures();
        graphics.holdDrawing(true);
        graphics.setTexture(OPAQUE_TEXTURE);
        graphics.drawPolygon(rectangle(OPAQUE));
        return graphics;
    }

    static Tamo::Polygon rectangle(Tamo::Color color)
    {
        Tamo::Polygon polygon = graphics::rectangle(1, 2, 3, 4);
        polygon.setColor(color);
        return polygon;
    }

    // The draw calls recorded since `start`: one strip per run, or one strip per polygon.
    static int drawCalls(int start)
    {
        return static_cast<int>(callsSince(start, "glDrawArrays(").size()
                                + callsSince(start, "glMultiDrawArrays(").size());
    }
};

TEST_F(HeldSeam, AShortBatchReachesGlOnlyWhenTheHoldIsReleased)
{
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    const int start = logSize();
    graphics.holdDrawing(true);
    graphics.setTexture(OPAQUE_TEXTURE);
    graphics.drawPolygon(rectangle(OPAQUE));
    graphics.drawString(0, 0, "AB", TRANSLUCENT);
    // The batch reads the game's GL state at its first polygon, and changes nothing.
    for (const std::string& made : callsFrom(start)) {
        EXPECT_TRUE(made.rfind("glGet", 0) == 0 || made.rfind("glIsEnabled", 0) == 0) << made;
    }
    EXPECT_TRUE(graphics.isDrawingHeld());
    graphics.holdDrawing(false);
    EXPECT_FALSE(graphics.isDrawingHeld());
    // The opaque rectangle, its texture stretched, is drawn unblended, a strip of its own; the
    // two cells of the translucent text lie on whole pixels, texel for texel: two quads.
    EXPECT_EQ(callsSince(start, "glMultiDrawArrays("),
              std::vector<std::string>{call("glMultiDrawArrays", GL_TRIANGLE_STRIP, 1, 4)});
    EXPECT_EQ(callsSince(start, "glDrawArrays("), std::vector<std::string>{call("glDrawArrays", GL_QUADS, 4, 8)});
    EXPECT_EQ(callsSince(start, "glBegin("), std::vector<std::string>{});
}

// Each part is drawn as soon as it is full, handed to the GL at once, and left in the state
// of immediate drawing; what is left over waits for the release.
TEST_F(HeldSeam, ALongBatchIsDrawnInPartsWhileHeld)
{
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    constexpr int PART = static_cast<int>(Tamo::DrawingBatch::PART_VERTEX_COUNT);
    const auto drawQuads = [&](int count) {
        for (int i = 0; i < count; ++i) {
            graphics.drawPolygon(rectangle(TRANSLUCENT));  // on whole pixels: a quad
        }
    };
    graphics.holdDrawing(true);
    const int start = logSize();
    drawQuads(PART / 4 * 2);
    const std::string partDrawn = call("glDrawArrays", GL_QUADS, 0, PART);
    EXPECT_EQ(callsSince(start, "glDrawArrays("), std::vector<std::string>(2, partDrawn));
    EXPECT_EQ(callsSince(start, "glFlush(").size(), 2u);
    const std::vector<std::string> held = callsFrom(start);
    const auto afterLastPart = std::find(held.rbegin(), held.rend(), partDrawn).base();
    const std::vector<std::string> immediateStateThenFlush = {
        call("glDisableClientState", GL_COLOR_ARRAY),  call("glDisableClientState", GL_TEXTURE_COORD_ARRAY),
        call("glDisableClientState", GL_VERTEX_ARRAY), call("glDisable", GL_TEXTURE_2D),
        call("glColor4ubv", 255, 255, 255, 128),       call("glFlush")};
    EXPECT_EQ(std::vector<std::string>(afterLastPart, held.end()), immediateStateThenFlush);
    const int rest = logSize();
    drawQuads(10);
    graphics.holdDrawing(false);
    EXPECT_EQ(callsSince(rest, "glDrawArrays("), std::vector<std::string>{call("glDrawArrays", GL_QUADS, 0, 40)});
    EXPECT_EQ(callsSince(rest, "glFlush("), std::vector<std::string>{});
}

struct RunCase {
    const char* name;
    std::vector<std::pair<int, Tamo::Color>> polygons;  // texture (0: none) and colour
    int drawCalls;
};

const RunCase RUN_CASES[] = {
    {"OneTexture", {{1, OPAQUE}, {1, OPAQUE}, {1, OPAQUE}}, 1},
    {"Plain", {{0, TRANSLUCENT}, {0, TRANSLUCENT}}, 1},
    {"TextureChanges", {{1, OPAQUE}, {2, OPAQUE}, {1, OPAQUE}}, 3},
    {"TextureThenNone", {{1, OPAQUE}, {0, OPAQUE}}, 2},
    {"BlendChanges", {{1, OPAQUE}, {1, TRANSLUCENT}, {1, TRANSLUCENT}, {1, OPAQUE}}, 3},
};

class RunTable : public HeldSeam, public testing::WithParamInterface<RunCase> {};

TEST_P(RunTable, OneDrawCallPerRunOfConsecutivePolygonsSharingATextureAndABlendState)
{
    const RunCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    const int start = logSize();
    graphics.holdDrawing(true);
    for (const auto& [texture, color] : c.polygons) {
        texture != 0 ? graphics.setTexture(texture) : graphics.unsetTexture();
        graphics.drawPolygon(rectangle(color));
    }
    graphics.holdDrawing(false);
    EXPECT_EQ(drawCalls(start), c.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(Graphics, RunTable, testing::ValuesIn(RUN_CASES),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A blended run is one strip: two repeated vertices between polygons, three after a polygon
// that leaves the strip at an odd length, so that every polygon starts at an even place. The
// places count from the run's start, which an opaque polygon drawn first, a run of its own,
// moves within the batch.
struct JoinCase {
    const char* name;
    std::vector<int> vertexCounts;
    int stripLength;
    int verticesBefore = 0;  // of the opaque polygon drawn first, if any
};

const JoinCase JOIN_CASES[] = {
    {"OnePolygon", {5}, 5},
    {"EvenThenEven", {4, 4}, 10},
    {"OddThenEven", {3, 4}, 10},
    {"EvenThenOdd", {4, 3}, 9},
    {"OddThenOdd", {3, 5}, 11},
    {"EvenOddEven", {4, 3, 4}, 16},
    {"EvenThenEvenAfterAnOddRun", {4, 4}, 10, 3},
    {"OddThenEvenAfterAnOddRun", {3, 4}, 10, 5},
};

Tamo::Polygon regularPolygon(int vertexCount, Tamo::Color color)
{
    Tamo::Polygon polygon;
    polygon.setRegularPolygon(vertexCount, Tamo::Vector2DTemplate<float>(50.0f, 50.0f), 20.0f);
    polygon.setColor(color);
    return polygon;
}

class JoinTable : public HeldSeam, public testing::WithParamInterface<JoinCase> {};

TEST_P(JoinTable, EveryPolygonOfABlendedRunStartsAtAnEvenPlaceOfItsStrip)
{
    const JoinCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    graphics.unsetTexture();
    graphics.holdDrawing(true);
    if (c.verticesBefore != 0) {
        graphics.drawPolygon(regularPolygon(c.verticesBefore, OPAQUE));
    }
    for (int n : c.vertexCounts) {
        graphics.drawPolygon(regularPolygon(n, TRANSLUCENT));
    }
    const int start = logSize();
    graphics.holdDrawing(false);
    EXPECT_EQ(callsSince(start, "glDrawArrays("),
              std::vector<std::string>{call("glDrawArrays", GL_TRIANGLE_STRIP, c.verticesBefore, c.stripLength)});
}

INSTANTIATE_TEST_SUITE_P(Graphics, JoinTable, testing::ValuesIn(JOIN_CASES),
                         [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

// Only an upright rectangle on whole pixels, of one colour, its texture texel for texel, is a
// quad; every other polygon keeps its strip.
struct ShapeCase {
    const char* name;
    void (*shape)(Tamo::Polygon&);
    GLenum mode;
    bool isTextured = true;
};

void flipped(Tamo::Polygon& p) { p.setRectangleTexture(3, 7, -3, -4); }

const ShapeCase SHAPE_CASES[] = {
    {"TexelForTexel", [](Tamo::Polygon&) {}, GL_QUADS},
    {"Mirrored", flipped, GL_QUADS},
    {"OnAFractionalPixel", [](Tamo::Polygon& p) { p.translate(Tamo::Vector2f(0.5f, 0.0f)); }, GL_TRIANGLE_STRIP},
    {"Stretched", [](Tamo::Polygon& p) { p.setRectangleTexture(0, 0, 6, 4); }, GL_TRIANGLE_STRIP},
    {"Turned", [](Tamo::Polygon& p) { p.rotate(Tamo::Vector2f(2.0f, 4.0f), 1.5707964f); }, GL_TRIANGLE_STRIP},
    {"AWholePixelDiamond",
     [](Tamo::Polygon& p) { p.setRegularPolygon(4, Tamo::Vector2f(1000.0f, 1000.0f), 16.0f); },  // corners exact
     GL_TRIANGLE_STRIP},
    {"FiveCorners", [](Tamo::Polygon& p) { p.setRegularPolygon(5, Tamo::Vector2f(10.0f, 10.0f), 8.0f); },
     GL_TRIANGLE_STRIP},
    {"UntexturedOnWholePixels", [](Tamo::Polygon&) {}, GL_QUADS, false},
    // Its first corner stays on a whole pixel; without a texture, no texel step ties the far
    // corner to it.
    {"UntexturedEndingOnAFractionalPixel", [](Tamo::Polygon& p) { p.scale(Tamo::Vector2f(1.0f, 2.0f), 1.5f, 1.0f); },
     GL_TRIANGLE_STRIP, false},
};

class ShapeTable : public HeldSeam, public testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTable, OnlyRectanglesThatNoRasterisingRuleCanChangeAreQuads)
{
    const ShapeCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    c.isTextured ? graphics.setTexture(OPAQUE_TEXTURE) : graphics.unsetTexture();
    graphics.holdDrawing(true);
    Tamo::Polygon polygon = graphics::rectangle(1, 2, 3, 4);
    polygon.setRectangleTexture(0, 0, 3, 4);
    polygon.setColor(TRANSLUCENT);
    c.shape(polygon);
    graphics.drawPolygon(polygon);
    const int start = logSize();
    graphics.holdDrawing(false);
    EXPECT_EQ(callsSince(start, "glDrawArrays("),
              std::vector<std::string>{call("glDrawArrays", c.mode, 0, polygon.getVertexCount())});
}

INSTANTIATE_TEST_SUITE_P(Graphics, ShapeTable, testing::ValuesIn(SHAPE_CASES),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Modulating by opaque white gives the texel's bytes, so such a run lets the texture replace
// the colour; the game's own environment comes back afterwards, and one it chose other than
// modulation is never touched.
struct EnvironmentCase {
    const char* name;
    GLenum gameEnvironment;
    Tamo::Color color;
    bool isReplaced;
};

const EnvironmentCase ENVIRONMENT_CASES[] = {
    {"WhiteIsReplaced", GL_MODULATE, OPAQUE, true},
    {"ATintIsModulated", GL_MODULATE, Tamo::Color(0xFFFFFFFE), false},
    {"TranslucentWhiteIsModulated", GL_MODULATE, TRANSLUCENT, false},
    {"TheGamesOwnEnvironmentStays", GL_ADD, OPAQUE, false},
};

class EnvironmentTable : public HeldSeam, public testing::WithParamInterface<EnvironmentCase> {};

TEST_P(EnvironmentTable, ATextureReplacesTheColourOnlyWhereModulatingByWhiteWouldGiveTheSame)
{
    const EnvironmentCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLfloat>(c.gameEnvironment));
    graphics.setTexture(OPAQUE_TEXTURE);
    graphics.holdDrawing(true);
    graphics.drawPolygon(rectangle(c.color));
    fake::log().clear();
    graphics.holdDrawing(false);
    const std::string replace = call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, float(GL_REPLACE));
    const std::string modulate = call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, float(GL_MODULATE));
    if (c.isReplaced) {
        EXPECT_EQ(callsSince(0, "glTexEnvf("), (std::vector<std::string>{replace, modulate}));
        EXPECT_LT(fake::log().indexOf(replace), fake::log().indexOf("glMultiDrawArrays("));
        EXPECT_GT(fake::log().indexOf(modulate), fake::log().indexOf("glMultiDrawArrays("));
    } else {
        EXPECT_EQ(callsSince(0, "glTexEnvf("), std::vector<std::string>{});
    }
    EXPECT_EQ(fake::gl().textureEnvironment, static_cast<int>(c.gameEnvironment));
}

INSTANTIATE_TEST_SUITE_P(Graphics, EnvironmentTable, testing::ValuesIn(ENVIRONMENT_CASES),
                         [](const testing::TestParamInfo<EnvironmentCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HeldSeam, RunsOfWhiteAndTintedPolygonsSwitchTheEnvironmentOnlyWhereTheyMeet)
{
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    graphics.holdDrawing(true);
    const std::pair<int, Tamo::Color> polygons[] = {{OPAQUE_TEXTURE, OPAQUE},
                                                    {0, TRANSLUCENT},
                                                    {OTHER_TEXTURE, OPAQUE},
                                                    {OTHER_TEXTURE, TRANSLUCENT},
                                                    {OPAQUE_TEXTURE, OPAQUE}};
    for (const auto& [texture, color] : polygons) {
        texture != 0 ? graphics.setTexture(texture) : graphics.unsetTexture();
        graphics.drawPolygon(rectangle(color));
    }
    fake::log().clear();
    graphics.holdDrawing(false);
    // The plain run between the first two white runs needs no environment of its own.
    const float replace = float(GL_REPLACE);
    const float modulate = float(GL_MODULATE);
    EXPECT_EQ(callsSince(0, "glTexEnvf("),
              (std::vector<std::string>{
                  call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, replace),
                  call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modulate),
                  call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, replace),
                  call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modulate),
              }));
}

TEST_F(HeldSeam, OpaqueRunsAreDrawnWithoutBlendingAndBlendingIsOnAgainAfterwards)
{
    Tamo::GraphicMgrImpl& graphics = openHoldingOnePolygon();
    graphics.drawPolygon(rectangle(TRANSLUCENT));
    fake::log().clear();
    const int start = 0;
    graphics.holdDrawing(false);
    const std::string disable = call("glDisable", GL_BLEND);
    const std::string enable = call("glEnable", GL_BLEND);
    EXPECT_EQ(callsSince(start, disable), std::vector<std::string>{disable});
    EXPECT_EQ(callsSince(start, enable), std::vector<std::string>{enable});
    EXPECT_LT(fake::log().indexOf(disable), fake::log().indexOf("glMultiDrawArrays("));
    EXPECT_LT(fake::log().indexOf(enable), fake::log().indexOf("glColor4ubv("));
    EXPECT_EQ(callsSince(start, "gl").back(), call("glColor4ubv", 255, 255, 255, 128));
    EXPECT_EQ(fake::gl().enabled.count(GL_BLEND), 1u);
}

TEST_F(HeldSeam, OpaqueRunsKeepABlendTheGameChoseOtherThanSourceAlpha)
{
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    graphics.holdDrawing(true);
    graphics.setTexture(OPAQUE_TEXTURE);
    graphics.drawPolygon(rectangle(OPAQUE));
    fake::log().clear();
    graphics.holdDrawing(false);
    EXPECT_EQ(callsSince(0, call("glDisable", GL_BLEND)), std::vector<std::string>{});
    EXPECT_NE(fake::log().indexOf("glMultiDrawArrays("), -1);
}

// Each batch reads the game's GL setting anew at its first polygon: here the game switches
// blending off between two batches, and the second, of one untextured opaque polygon, must
// neither switch blending on again nor unbind a texture as the first did.
TEST_F(HeldSeam, ABatchAfterABatchReadsTheGamesSettingAnew)
{
    Tamo::GraphicMgrImpl& graphics = openHoldingOnePolygon();
    graphics.holdDrawing(false);
    glDisable(GL_BLEND);
    fake::log().clear();
    graphics.holdDrawing(true);
    graphics.unsetTexture();
    graphics.drawPolygon(rectangle(OPAQUE));
    graphics.holdDrawing(false);
    EXPECT_EQ(callsSince(0, "glEnable("), std::vector<std::string>{});
    EXPECT_EQ(callsSince(0, "glBindTexture("), std::vector<std::string>{});
    EXPECT_EQ(fake::gl().enabled.count(GL_BLEND), 0u);
    EXPECT_EQ(drawCalls(0), 1);
}

// What is held is drawn before the call that must come after it.
struct FlushCase {
    const char* name;
    void (*act)(Tamo::GraphicMgrImpl&);
    const char* laterCall;
};

const FlushCase FLUSH_CASES[] = {
    {"ReleaseOfAHeldTexture", [](Tamo::GraphicMgrImpl& g) { g.releaseTexture(OPAQUE_TEXTURE); }, "glDeleteTextures("},
    {"ATextureLoaded", [](Tamo::GraphicMgrImpl& g) { g.loadTexture(7, "a.png"); }, "glGenTextures("},
    {"AFullScreenToggle", [](Tamo::GraphicMgrImpl& g) { g.toggleFullScreen(); }, "SDL_SetVideoMode("},
    {"TheEndOfTheFrame", [](Tamo::GraphicMgrImpl& g) { g.endFrame(); }, "SDL_GL_SwapBuffers("},
};

class FlushTable : public HeldSeam, public testing::WithParamInterface<FlushCase> {};

TEST_P(FlushTable, WhatIsHeldIsDrawnBeforeAnythingThatMustFollowIt)
{
    const FlushCase& c = GetParam();
    Tamo::GraphicMgrImpl& graphics = openHoldingOnePolygon();
    fake::log().clear();
    c.act(graphics);
    ASSERT_NE(fake::log().indexOf("glMultiDrawArrays("), -1);
    EXPECT_LT(fake::log().indexOf("glMultiDrawArrays("), fake::log().indexOf(c.laterCall));
}

INSTANTIATE_TEST_SUITE_P(Graphics, FlushTable, testing::ValuesIn(FLUSH_CASES),
                         [](const testing::TestParamInfo<FlushCase>& info) { return std::string(info.param.name); });

TEST_F(HeldSeam, ReleasingATextureThatNothingHeldSamplesKeepsTheBatch)
{
    Tamo::GraphicMgrImpl& graphics = openHoldingOnePolygon();
    const int start = logSize();
    graphics.releaseTexture(OTHER_TEXTURE);
    EXPECT_EQ(drawCalls(start), 0);
    EXPECT_TRUE(graphics.isDrawingHeld());
}

TEST_F(HeldSeam, TheHoldEndsWithTheFrame)
{
    Tamo::GraphicMgrImpl& graphics = openWithTextures();
    graphics.holdDrawing(true);
    graphics.endFrame();
    EXPECT_FALSE(graphics.isDrawingHeld());
    graphics.beginFrame();
    const int start = logSize();
    graphics.unsetTexture();
    graphics.drawPolygon(rectangle(OPAQUE));
    EXPECT_EQ(callsSince(start, "glBegin(").size(), 1u);
}

}
