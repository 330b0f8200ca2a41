// The display mode, the full-screen setting and the per-frame GL state, as exact calls.
#include "SeamFixture.h"

#include "Impl/Messages.h"
#include "rig/StderrCapture.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

using fake::call;
using graphics::GraphicSeam;
using graphics::vertex;

constexpr unsigned WINDOW = SDL_OPENGL;
constexpr unsigned FULL_SCREEN = SDL_FULLSCREEN | SDL_OPENGL;

struct ModeCase {
    const char* name;
    bool isFullScreen;
    int width;
    int height;
    std::vector<std::pair<int, int>> refused;
    std::string expectedMode;
    int offsetX;
    int offsetY;
};

TEST_F(GraphicSeam, TheModeTableGivesTheSmallestUsableModeAndCentresTheScreenOnIt)
{
    const ModeCase cases[] = {
        {"window", false, 800, 500, {}, call("SDL_SetVideoMode", 800, 500, 16, WINDOW), 0, 0},
        {"exact fit", true, 640, 480, {}, call("SDL_SetVideoMode", 640, 480, 16, FULL_SCREEN), 0, 0},
        {"800 x 500", true, 800, 500, {}, call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN), 0, 50},
        {"1000 x 700", true, 1000, 700, {}, call("SDL_SetVideoMode", 1024, 768, 16, FULL_SCREEN), 12, 34},
        {"odd margin", true, 641, 480, {}, call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN), 79, 60},
        {"refused entry skipped", true, 1200, 900, {{1280, 960}},
         call("SDL_SetVideoMode", 1280, 1024, 16, FULL_SCREEN), 40, 62},
        {"larger than every entry", true, 1700, 1000, {}, call("SDL_SetVideoMode", 0, 0, 16, FULL_SCREEN), 0, 0},
        {"every entry refused", true, 640, 480,
         {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1280, 1024}, {1600, 1200}},
         call("SDL_SetVideoMode", 0, 0, 16, FULL_SCREEN), 0, 0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        fake::sdlVideo().refusedModes.insert(c.refused.begin(), c.refused.end());
        Tamo::GraphicMgrImpl& graphics = open(c.isFullScreen, c.width, c.height);
        EXPECT_EQ(callsSince(0, "SDL_SetVideoMode("), std::vector<std::string>{c.expectedMode});

        graphics.unsetTexture();
        const int start = logSize();
        graphics.drawPolygon(graphics::rectangle(0, 0, 1, 1));
        EXPECT_EQ(callsSince(start, "glVertex2f(").at(0), vertex(c.offsetX, c.offsetY));
        TearDown();
    }
}

TEST_F(GraphicSeam, TheModeCheckAsksForSixteenBitFullScreenGlModes)
{
    fake::sdlVideo().refusedModes = {{640, 480}};
    open(true, 640, 480);
    EXPECT_EQ(callsSince(0, "SDL_VideoModeOK("), (std::vector<std::string>{
                                                     call("SDL_VideoModeOK", 640, 480, 16, FULL_SCREEN),
                                                     call("SDL_VideoModeOK", 800, 600, 16, FULL_SCREEN),
                                                 }));
}

struct SettingCase {
    const char* stored;  // null: the key is absent
    bool argument;
    bool expectedFullScreen;
};

TEST_F(GraphicSeam, TheStoredSettingDecidesTheModeAndTheArgumentOnlyWhenItIsAbsent)
{
    const SettingCase cases[] = {
        {"1", false, true}, {"1", true, true},     {" 1x", false, true},  {"0", true, false},
        {"", true, false},  {"2", true, false},    {"yes", true, false},  {"-1", true, false},
        {nullptr, true, true}, {nullptr, false, false},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.stored != nullptr ? c.stored : "absent");
        SCOPED_TRACE(c.argument);
        reset();
        if (c.stored != nullptr) {
            Tamo::settings.setValue("System", "isFullScreen", c.stored);
        }
        open(c.argument, 640, 480);
        EXPECT_EQ(callsSince(0, "SDL_SetVideoMode(").at(0),
                  call("SDL_SetVideoMode", 640, 480, 16, c.expectedFullScreen ? FULL_SCREEN : WINDOW));
        TearDown();
        EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", "absent"), c.expectedFullScreen ? "1" : "0");
    }
}

TEST_F(GraphicSeam, DestructionWritesTheToggledChoiceBack)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.toggleFullScreen();
    TearDown();
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", ""), "1");
}

TEST_F(GraphicSeam, DoubleBufferingSwapControlAndNoDepthAreRequestedOnceBeforeTheFirstMode)
{
    unsetenv("TAMO_GL_DEPTH_SIZE");
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(0, "SDL_GL_SetAttribute("), (std::vector<std::string>{
                                                         call("SDL_GL_SetAttribute", int(SDL_GL_DOUBLEBUFFER), 1),
                                                         call("SDL_GL_SetAttribute", int(SDL_GL_SWAP_CONTROL), 1),
                                                         call("SDL_GL_SetAttribute", int(SDL_GL_DEPTH_SIZE), 0),
                                                     }));
    EXPECT_LT(fake::log().indexOf("SDL_GL_SetAttribute("), fake::log().indexOf("SDL_SetVideoMode("));
}

struct DepthCase {
    const char* value;
    int expectedBits;
    bool isReported;
};

TEST_F(GraphicSeam, TheEnvironmentAsksForADepthBufferAndAnInvalidValueIsIgnoredWithOneLine)
{
    const DepthCase cases[] = {
        {"24", 24, false}, {"16", 16, false}, {"0", 0, false},  {"32", 32, false}, {"33", 0, true},
        {"-1", 0, true},   {"", 0, true},     {"24x", 0, true}, {"bits", 0, true}, {"100", 0, true},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(std::string("TAMO_GL_DEPTH_SIZE=") + c.value);
        reset();
        setenv("TAMO_GL_DEPTH_SIZE", c.value, 1);
        rig::StderrCapture stderrCapture;
        open(false, 640, 480);
        EXPECT_EQ(callsSince(0, "SDL_GL_SetAttribute(").at(2),
                  call("SDL_GL_SetAttribute", int(SDL_GL_DEPTH_SIZE), c.expectedBits));
        const std::string report = stderrCapture.text();
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), c.isReported ? 1 : 0) << report;
        if (c.isReported) {
            EXPECT_NE(report.find("TAMO_GL_DEPTH_SIZE"), std::string::npos) << report;
        }
        TearDown();
    }
    unsetenv("TAMO_GL_DEPTH_SIZE");
}

TEST_F(GraphicSeam, TogglingTwiceReturnsToTheSameModeAndOffsets)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 800, 500);
    graphics.toggleFullScreen();
    graphics.toggleFullScreen();
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(0, "SDL_SetVideoMode("), (std::vector<std::string>{
                                                      call("SDL_SetVideoMode", 800, 500, 16, WINDOW),
                                                      call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN),
                                                      call("SDL_SetVideoMode", 800, 500, 16, WINDOW),
                                                      call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN),
                                                  }));
}

TEST_F(GraphicSeam, AScreenLargerThanEveryEntryTogglesToAFullScreenModeOfItsOwnSize)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 1700, 1000);
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(0, "SDL_SetVideoMode(").back(), call("SDL_SetVideoMode", 1700, 1000, 16, FULL_SCREEN));
}

TEST_F(GraphicSeam, ARefusedModeThrowsTheScreenMessageAndAFailedConstructionWritesNoSetting)
{
    fake::sdlVideo().isSetVideoModeRefused = true;
    try {
        open(true, 640, 480);
        FAIL() << "a refused video mode must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), Tamo::Messages::SCREEN_INIT_FAILED);
    }
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", "absent"), "absent");
}

TEST_F(GraphicSeam, ARefusedToggleThrowsAndReloadsNoTexture)
{
    fake::writePngFile("a.png", 16, 16);
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(1, "a.png");
    fake::sdlVideo().isSetVideoModeRefused = true;
    const int start = logSize();
    EXPECT_THROW(graphics.toggleFullScreen(), std::runtime_error);
    EXPECT_EQ(callsSince(start, "png_create_read_struct"), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "glGenTextures("), std::vector<std::string>{});
    TearDown();
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", ""), "1");
}

TEST_F(GraphicSeam, BeginFrameClearsAndEntersAOnePixelPerUnitProjectionOfTheWholeMode)
{
    Tamo::GraphicMgrImpl& graphics = open(true, 800, 500);
    const int start = logSize();
    graphics.beginFrame();
    EXPECT_EQ(callsSince(start, "gl"), (std::vector<std::string>{
                                           call("glClear", GL_COLOR_BUFFER_BIT),
                                           call("glPushAttrib", GL_ENABLE_BIT),
                                           call("glDisable", GL_DEPTH_TEST),
                                           call("glDisable", GL_CULL_FACE),
                                           call("glEnable", GL_TEXTURE_2D),
                                           call("glViewport", 0, 0, 800, 600),
                                           call("glMatrixMode", GL_PROJECTION),
                                           call("glPushMatrix"),
                                           call("glLoadIdentity"),
                                           call("glOrtho", 0.0, 800.0, 600.0, 0.0, 0.0, 1.0),
                                           call("glMatrixMode", GL_MODELVIEW),
                                           call("glPushMatrix"),
                                           call("glLoadIdentity"),
                                           call("glEnable", GL_BLEND),
                                           call("glBlendFunc", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA),
                                           call("glTexEnvf", GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, double(GL_MODULATE)),
                                       }));
}

TEST_F(GraphicSeam, EndFrameRestoresTheStateAndSwaps)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.beginFrame();
    const int start = logSize();
    graphics.endFrame();
    EXPECT_EQ(callsFrom(start),
              (std::vector<std::string>{
                  call("glMatrixMode", GL_MODELVIEW),
                  call("glPopMatrix"),
                  call("glMatrixMode", GL_PROJECTION),
                  call("glPopMatrix"),
                  call("glPopAttrib"),
                  call("SDL_GL_SwapBuffers"),
              }));
}

TEST_F(GraphicSeam, TheClearColourIgnoresTheColoursAlpha)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    const int start = logSize();
    graphics.setClearColor(Tamo::Color(0x80FF0000));
    graphics.setClearColor(Tamo::Color(0xFF0000FF));
    EXPECT_EQ(callsSince(start, "glClearColor("), (std::vector<std::string>{
                                                      call("glClearColor", 1.0, 0.0, 0.0, 0.0),
                                                      call("glClearColor", 0.0, 0.0, 1.0, 0.0),
                                                  }));
}

TEST_F(GraphicSeam, BordersPaintTheFourMarginsBlackAndLeaveNoCurrentTexture)
{
    Tamo::GraphicMgrImpl& graphics = open(true, 1000, 700);  // 1024 x 768, offsets (12, 34)
    graphics.setTexture(Tamo::GraphicMgrImpl::FONT_TEXTURE_ID_);
    const int start = logSize();
    graphics.drawBorders();
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty());
    EXPECT_EQ(callsSince(start, "glColor4ub(").size(), 16u);
    EXPECT_EQ(callsSince(start, "glColor4ub(").at(0), call("glColor4ub", 0, 0, 0, 255));
    EXPECT_EQ(callsSince(start, "glVertex2f("), (std::vector<std::string>{
                                                    vertex(0, 0), vertex(12, 0), vertex(0, 768), vertex(12, 768),
                                                    vertex(1012, 0), vertex(1024, 0), vertex(1012, 768),
                                                    vertex(1024, 768),
                                                    vertex(12, 0), vertex(1012, 0), vertex(12, 34), vertex(1012, 34),
                                                    vertex(12, 734), vertex(1012, 734), vertex(12, 768),
                                                    vertex(1012, 768),
                                                }));
    const int afterBorders = logSize();
    graphics.drawPolygon(graphics::rectangle(0, 0, 4, 4));
    EXPECT_TRUE(callsSince(afterBorders, "glBindTexture(").empty());
}

TEST_F(GraphicSeam, AWindowHasNoBordersAndKeepsTheCurrentTexture)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.setTexture(Tamo::GraphicMgrImpl::FONT_TEXTURE_ID_);
    const int start = logSize();
    graphics.drawBorders();
    EXPECT_EQ(logSize(), start);
    graphics.drawPolygon(graphics::rectangle(0, 0, 4, 4));
    EXPECT_EQ(callsSince(start, "glBindTexture(").size(), 2u);
}

TEST_F(GraphicSeam, DestructionReleasesTheTexturesBeforeTheVideoSubsystemGoes)
{
    open(false, 640, 480);
    TearDown();
    EXPECT_TRUE(fake::gl().liveTextures.empty());
    EXPECT_LT(fake::log().indexOf("glDeleteTextures("), fake::log().indexOf("SDL_QuitSubSystem("));
    EXPECT_TRUE(fake::log().contains(call("SDL_QuitSubSystem", SDL_INIT_VIDEO)));
}

}
