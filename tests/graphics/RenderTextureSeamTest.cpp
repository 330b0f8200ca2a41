// Render textures as exact calls: the framebuffer object around the drawing, the texture's own
// projection and the screen's given back, the filters, a GL without framebuffer objects, and
// an image that a new context lost.
#include "SeamFixture.h"

#include "rig/CaseNames.h"
#include "rig/Reports.h"

#include <GL/gl.h>
#include <algorithm>

namespace {

using fake::call;
using graphics::GraphicSeam;

// The values of GL_FRAMEBUFFER_EXT and GL_COLOR_ATTACHMENT0_EXT, as they appear in the recorded
// calls.
constexpr unsigned FRAMEBUFFER = 0x8D40;
constexpr unsigned COLOR_ATTACHMENT0 = 0x8CE0;
// The source files expected to be named in a misuse report: the render target checks sizes and the
// pairing of begin and end, the manager checks ids and the kind of texture.
constexpr char TARGET_FILE[] = "Impl/Graphics/RenderTarget.cpp";
constexpr char MANAGER_FILE[] = "Impl/GraphicMgrImpl.cpp";
// Compared with the whole of the reports, newline included, so a second line would fail the test.
constexpr char NO_FRAMEBUFFERS_LINE[] =
    "Tamo: a render texture cannot be made: the OpenGL here has no framebuffer objects\n";

// The tests note logSize() just before the step of interest and then look at the calls recorded
// after it. Taking the mark too early would mix in the calls of opening the window or making the
// texture.
class RenderTextureSeam : public GraphicSeam {
protected:
    // A frame begun in a 320 x 240 window, render texture 5 (64 x 32) made, and its texture
    // object's name.
    unsigned openWithTarget()
    {
        Tamo::GraphicMgrImpl& graphics = open(false, 320, 240);
        graphics.beginFrame();
        // Has to be read before the creation, as it is the name the fake gives to the next
        // texture. The check below is an EXPECT because an ASSERT cannot return from a function
        // that yields a value.
        const unsigned name = fake::gl().nextTextureName;
        EXPECT_TRUE(graphics.createRenderTexture(5, 64, 32, false));
        return name;
    }

    // Keeps the calls in the order they were made. "Framebuffer" may stand anywhere in the line,
    // which catches generating, binding, attaching, checking and deleting, while glViewport and
    // glOrtho must begin it. Other calls, such as those on the matrix stack, are left out and may
    // change without breaking the expected list.
    static std::vector<std::string> framebufferCallsSince(int start)
    {
        std::vector<std::string> calls;
        for (const std::string& line : callsFrom(start)) {
            if (line.find("Framebuffer") != std::string::npos || line.rfind("glViewport(", 0) == 0
                || line.rfind("glOrtho(", 0) == 0) {
                calls.push_back(line);
            }
        }
        return calls;
    }
};

TEST_F(RenderTextureSeam, ABlankTextureOfItsSizeIsMadeFilteredNearestOrLinearlyOnRequest)
{
    for (const bool isLinear : {false, true}) {
        fake::resetAll();
        Tamo::GraphicMgrImpl& graphics = open(false, 320, 240);
        // Taken after the window is open, so that uploads made while opening are not counted and
        // exactly one glTexImage2D can be expected.
        const int start = logSize();
        ASSERT_TRUE(graphics.createRenderTexture(5, 64, 32, isLinear));
        const int filter = isLinear ? GL_LINEAR : GL_NEAREST;
        const std::vector<std::string> made = callsSince(start, "glTex");
        EXPECT_NE(
            std::find(made.begin(), made.end(), call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter)),
            made.end());
        EXPECT_NE(
            std::find(made.begin(), made.end(), call("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter)),
            made.end());
        EXPECT_EQ(callsSince(start, "glTexImage2D(").size(), 1u);
        // Width, height and border stand next to each other among the arguments, so this text pins
        // the size and a border of 0.
        EXPECT_NE(callsSince(start, "glTexImage2D(")[0].find("64, 32, 0"), std::string::npos);
        EXPECT_EQ(graphics.getTextureWidth(5), 64);
        EXPECT_EQ(graphics.getTextureHeight(5), 32);
        // Destroys the manager while the fake still holds the state it was working with; the next
        // round begins by resetting the fakes.
        graphics_.reset();
    }
    EXPECT_EQ(reports(), "");
}

// The texture's top row is its first: the projection runs upwards.
TEST_F(RenderTextureSeam, TheDrawingBetweenBeginAndEndGoesThroughAFramebufferWithTheTexturesOwnPixels)
{
    const unsigned texture = openWithTarget();
    const int start = logSize();
    graphics_->beginRenderTexture(5);
    graphics_->endRenderTexture();
    // The framebuffer object lives from the begin to the end and is not kept: it is generated as 1
    // and deleted as 1. The status is asked for only after the texture is attached, as an empty
    // framebuffer would not be complete. No second glOrtho follows, so the screen's projection
    // comes back without being set up anew.
    EXPECT_EQ(framebufferCallsSince(start),
              (std::vector<std::string>{
                  call("glGenFramebuffersEXT", 1), call("glBindFramebufferEXT", FRAMEBUFFER, 1),
                  call("glFramebufferTexture2DEXT", FRAMEBUFFER, COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0),
                  call("glViewport", 0, 0, 64, 32), call("glOrtho", 0.0, 64.0, 0.0, 32.0, 0.0, 1.0),
                  call("glCheckFramebufferStatusEXT", FRAMEBUFFER), call("glViewport", 0, 0, 0, 0),
                  call("glBindFramebufferEXT", FRAMEBUFFER, 0), call("glDeleteFramebuffersEXT", 1, 1)}));
    EXPECT_EQ(reports(), "");
}

// The fake GL answers no viewport: the one given back is what it answered at the begin.
TEST_F(RenderTextureSeam, TheScreensClipAndBlendComeBackAtTheEnd)
{
    openWithTarget();
    graphics_->pushClip(10, 20, 30, 40);
    graphics_->setBlendMode(Tamo::BlendMode::ADDITIVE);
    const int start = logSize();
    graphics_->beginRenderTexture(5);
    EXPECT_EQ(fake::gl().enabled.count(GL_SCISSOR_TEST), 0u) << "no clip in the texture";
    EXPECT_EQ(fake::gl().blendDestination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(graphics_->getBlendMode(), Tamo::BlendMode::ALPHA);
    // Left on purpose without a popClip: the end of the texture's drawing has to drop it and bring
    // back the clip of the screen.
    graphics_->pushClip(1, 2, 3, 4);
    EXPECT_EQ(callsSince(start, "glScissor("), (std::vector<std::string>{call("glScissor", 1, 2, 3, 4)}))
        << "rows from the texture's top";
    graphics_->endRenderTexture();
    EXPECT_EQ(fake::gl().enabled.count(GL_SCISSOR_TEST), 1u);
    // The screen counts rows from the top and glScissor from the bottom: 240 - 20 - 40 = 180. In
    // the texture no such turn is made, which is why 2 stayed 2 above.
    EXPECT_EQ(callsSince(start, "glScissor(").back(), call("glScissor", 10, 180, 30, 40));
    EXPECT_EQ(graphics_->getBlendMode(), Tamo::BlendMode::ADDITIVE);
    EXPECT_EQ(fake::gl().blendDestination, GL_ONE);
    // One pop matches the one push made on the screen. Were the texture's clip still on the stack,
    // or the screen's gone, the pushes and pops would no longer pair up.
    graphics_->popClip();
    EXPECT_EQ(reports(), "");
}

// Full screen's margins are the screen's, not the texture's.
TEST_F(RenderTextureSeam, DrawingIntoATextureInFullScreenStartsAtItsCorner)
{
    Tamo::GraphicMgrImpl& graphics = open(true, 320, 240);
    graphics.beginFrame();
    ASSERT_TRUE(graphics.createRenderTexture(5, 64, 32, false));
    graphics.unsetTexture();
    graphics.beginRenderTexture(5);
    const int start = logSize();
    graphics.drawPolygon(graphics::rectangle(0, 0, 4, 4));
    EXPECT_EQ(callsSince(start, "glVertex2f(").front(), graphics::vertex(0, 0));
    graphics.endRenderTexture();
    const int after = logSize();
    graphics.drawPolygon(graphics::rectangle(0, 0, 4, 4));
    // The same corner now lands at the margins, 160 and 120, which are those of a 320 x 240
    // picture centred in 640 x 480: (640 - 320) / 2 and (480 - 240) / 2.
    EXPECT_EQ(callsSince(after, "glVertex2f(").front(), graphics::vertex(160, 120));
}

TEST_F(RenderTextureSeam, HeldDrawingIsDrawnBeforeTheBeginAndBeforeTheEnd)
{
    openWithTarget();
    graphics_->unsetTexture();
    // From here polygons are collected and not sent to the GL at once. Collected drawing belongs
    // to the target in force when it was asked for, so it must be sent before the binding changes,
    // or it would land in the wrong image.
    graphics_->holdDrawing(true);
    graphics_->drawPolygon(graphics::rectangle(0, 0, 4, 4));
    const int start = logSize();
    graphics_->beginRenderTexture(5);
    const int begun = fake::log().indexOf("glBindFramebufferEXT(", start);
    EXPECT_LT(fake::log().indexOf("glDrawArrays(", start), begun);
    graphics_->drawPolygon(graphics::rectangle(0, 0, 4, 4));
    // Marked after the second polygon was handed over, so the draw call looked for below is one
    // that the end itself brings about.
    const int inside = logSize();
    graphics_->endRenderTexture();
    EXPECT_LT(fake::log().indexOf("glDrawArrays(", inside), fake::log().indexOf("glBindFramebufferEXT(", inside));
}

TEST_F(RenderTextureSeam, WithoutFramebufferObjectsNoneIsMadeWithOneLineAndTheIdStaysFree)
{
    // Set before the window opens, so the manager meets this list whenever it looks for the
    // extension.
    fake::gl().extensions = "GL_ARB_multitexture";
    Tamo::GraphicMgrImpl& graphics = open(false, 320, 240);
    EXPECT_FALSE(graphics.createRenderTexture(5, 64, 32, false));
    EXPECT_EQ(reports(), NO_FRAMEBUFFERS_LINE);
    fake::writePngFile("a.png", 8, 8);
    // The same id as in the failed creation: had that left an entry behind, the id would no longer
    // be free.
    EXPECT_TRUE(graphics.loadTexture(5, "a.png"));
}

// A framebuffer the GL refuses leaves the screen as it was.
TEST_F(RenderTextureSeam, AFramebufferTheGlRefusesIsLeftAtOnceWithOneLine)
{
    openWithTarget();
    // Changed after the texture was made, so the creation succeeds and the refusal comes at the
    // begin.
    fake::gl().framebufferStatus = 0x8CDD;  // GL_FRAMEBUFFER_UNSUPPORTED
    const int start = logSize();
    graphics_->beginRenderTexture(5);
    EXPECT_EQ(reports(), "Tamo: a render texture cannot be drawn into: the OpenGL here refuses its framebuffer\n");
    EXPECT_EQ(callsSince(start, "glBindFramebufferEXT(").back(), call("glBindFramebufferEXT", FRAMEBUFFER, 0));
    // The refused begin does not count as begun, so this end is reported like one without a begin.
    graphics_->endRenderTexture();
    EXPECT_TRUE(rig::hasReport(
        reports(), "isDrawing() && \"テクスチャへの描画は始まっていません。\" (no render texture is being drawn into)",
        TARGET_FILE));
}

// The frame's end gives the screen back to the borders and the swap.
TEST_F(RenderTextureSeam, TheDrawingIntoATextureEndsWithTheFrame)
{
    openWithTarget();
    graphics_->beginRenderTexture(5);
    const int start = logSize();
    graphics_->drawBorders();
    graphics_->endFrame();
    // drawBorders and endFrame together unbind exactly once: whichever comes second must notice
    // that the drawing into the texture is already over.
    EXPECT_EQ(callsSince(start, "glBindFramebufferEXT("),
              (std::vector<std::string>{call("glBindFramebufferEXT", FRAMEBUFFER, 0)}));
    EXPECT_EQ(reports(), "");
}

// One wrong use and the single report it must produce, with the source file that makes it. The
// name becomes part of the test's name.
struct MisuseCase {
    const char* name;
    void (*misuse)(Tamo::GraphicMgrImpl&);
    const char* file;
    std::string report;
};

// Each case starts with texture 5 made at 64 x 32 and no drawing into it. The second begin is
// followed by an end, which closes the first begin and must not add a report. The size cases use
// id 6, which is free, so that the size and not the id is at fault; 16385 is one past the limit.
const MisuseCase MISUSE_CASES[] = {
    {"ASecondBegin",
     [](Tamo::GraphicMgrImpl& g) {
         g.beginRenderTexture(5);
         g.beginRenderTexture(5);
         g.endRenderTexture();
     },
     TARGET_FILE, "!isDrawing() && \"テクスチャへの描画中です。\" (a render texture is being drawn into already)"},
    {"AnEndWithoutABegin", [](Tamo::GraphicMgrImpl& g) { g.endRenderTexture(); }, TARGET_FILE,
     "isDrawing() && \"テクスチャへの描画は始まっていません。\" (no render texture is being drawn into)"},
    {"ABeginOnALoadedTexture", [](Tamo::GraphicMgrImpl& g) { g.beginRenderTexture(32768); }, MANAGER_FILE,
     "isRenderTexture && \"描画先のテクスチャではありません。\" (the texture was not made by createRenderTexture)"},
    {"AnIdTaken", [](Tamo::GraphicMgrImpl& g) { g.createRenderTexture(5, 8, 8, false); }, MANAGER_FILE,
     "textures_.count(id) == 0 && \"指定されたIDは登録済みです。\" (id 5 is already registered)"},
    {"ASideOfZero", [](Tamo::GraphicMgrImpl& g) { g.createRenderTexture(6, 0, 8, false); }, TARGET_FILE,
     "isSizeInRange && \"テクスチャの大きさが不正です。\" (the size is outside 1 to 16384 a side)"},
    {"ASideBeyondTheGls", [](Tamo::GraphicMgrImpl& g) { g.createRenderTexture(6, 8, 16385, false); }, TARGET_FILE,
     "isSizeInRange && \"テクスチャの大きさが不正です。\" (the size is outside 1 to 16384 a side)"},
};

class RenderTextureMisuse : public RenderTextureSeam, public testing::WithParamInterface<MisuseCase> {};

TEST_P(RenderTextureMisuse, IsOneReportAndChangesNothing)
{
    openWithTarget();
    GetParam().misuse(*graphics_);
    EXPECT_TRUE(rig::isOneReport(reports(), GetParam().file, GetParam().report)) << reports();
    EXPECT_EQ(graphics_->getTextureWidth(5), 64);
    // 256 is the answer for an id without a texture, so it shows that the refused sizes registered
    // nothing under 6.
    EXPECT_EQ(graphics_->getTextureWidth(6), 256) << "no texture 6";
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderTextureMisuse, testing::ValuesIn(MISUSE_CASES), rig::nameOfCase<MisuseCase>);

TEST_F(RenderTextureSeam, AnImageTheGlKeepsStaysAcrossASwitch)
{
    const unsigned texture = openWithTarget();
    // The context was not recreated, so the texture object survives the switch. It must then be
    // kept under its old name, as making it anew would lose what was drawn.
    graphics_->toggleFullScreen();
    EXPECT_FALSE(graphics_->isRenderTextureLost(5));
    EXPECT_EQ(fake::gl().liveTextures.count(texture), 1u);
    EXPECT_EQ(reports(), "");
}

// No file to read again: blank at its size, which the game is told once.
TEST_F(RenderTextureSeam, AnImageANewContextLostComesBackBlankAtItsSizeAndIsToldOnce)
{
    openWithTarget();
    // Makes the fake lose its textures, so the switch that follows has to build them again.
    fake::gl().recreateContext();
    const int start = logSize();
    graphics_->toggleFullScreen();
    const std::vector<std::string> images = callsSince(start, "glTexImage2D(");
    ASSERT_EQ(images.size(), 2u) << "the render texture and the font";
    // Relies on the render texture being made again before the font, so that it is the first of
    // the two uploads.
    EXPECT_NE(images[0].find("64, 32, 0"), std::string::npos) << images[0];
    EXPECT_EQ(graphics_->getTextureWidth(5), 64);
    // Asking clears the mark: the first call answers true and the second false. A caller has to
    // redraw the image on the first answer, as it is not repeated.
    EXPECT_TRUE(graphics_->isRenderTextureLost(5));
    EXPECT_FALSE(graphics_->isRenderTextureLost(5));
    EXPECT_EQ(reports(), "");
}

}
