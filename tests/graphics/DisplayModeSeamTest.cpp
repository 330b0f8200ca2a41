// The display mode, the full-screen setting and the per-frame GL state, as exact calls.
#include "SeamFixture.h"
#include "rig/Environment.h"

#include "Impl/Base/Messages.h"
#include "rig/StderrCapture.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

using fake::call;
using graphics::GraphicSeam;
using graphics::vertex;

// Unsigned like the Uint32 flags the fake logs, so that expected and logged calls are formatted
// from the same kind of value.
constexpr unsigned WINDOW = SDL_OPENGL;
constexpr unsigned FULL_SCREEN = SDL_FULLSCREEN | SDL_OPENGL;

// One screen size to open and what must come of it: expectedMode is the whole logged
// SDL_SetVideoMode call, and the offsets are the left and top margins, in pixels, between the
// mode's corner and the logical origin.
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

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of the struct's bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

// A margin is half the spare space, rounded down: 1000 x 700 in 1024 x 768 gives 24 / 2 = 12 and
// 68 / 2 = 34, while 641 in 800 leaves 159, so 79. A size that equals an entry uses that entry.
// With 1280 x 960 refused, 1200 x 900 moves on to 1280 x 1024, with margins 40 and 62. When no
// entry is left, the request is for 0 x 0 and the offsets are 0.
const ModeCase MODE_CASES[] = {
    {"Window", false, 800, 500, {}, call("SDL_SetVideoMode", 800, 500, 16, WINDOW), 0, 0},
    {"ExactFit", true, 640, 480, {}, call("SDL_SetVideoMode", 640, 480, 16, FULL_SCREEN), 0, 0},
    {"Screen800x500", true, 800, 500, {}, call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN), 0, 50},
    {"Screen1000x700", true, 1000, 700, {}, call("SDL_SetVideoMode", 1024, 768, 16, FULL_SCREEN), 12, 34},
    {"OddMargin", true, 641, 480, {}, call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN), 79, 60},
    {"OddVerticalMargin", true, 1000, 701, {}, call("SDL_SetVideoMode", 1024, 768, 16, FULL_SCREEN), 12, 33},
    {"RefusedEntrySkipped",
     true,
     1200,
     900,
     {{1280, 960}},
     call("SDL_SetVideoMode", 1280, 1024, 16, FULL_SCREEN),
     40,
     62},
    {"LargerThanEveryEntry", true, 1700, 1000, {}, call("SDL_SetVideoMode", 0, 0, 16, FULL_SCREEN), 0, 0},
    {"EveryEntryRefused",
     true,
     640,
     480,
     {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 960}, {1280, 1024}, {1600, 1200}},
     call("SDL_SetVideoMode", 0, 0, 16, FULL_SCREEN),
     0,
     0},
};

class ModeTable : public GraphicSeam, public testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTable, GivesTheSmallestUsableModeAndCentresTheScreenOnIt)
{
    const ModeCase& c = GetParam();
    // The refusals must be in place before open, since the mode is chosen during construction.
    fake::sdlVideo().refusedModes.insert(c.refused.begin(), c.refused.end());
    Tamo::GraphicMgrImpl& graphics = open(c.isFullScreen, c.width, c.height);
    // Comparing the whole list also proves that the mode was set exactly once.
    EXPECT_EQ(callsSince(0, "SDL_SetVideoMode("), std::vector<std::string>{c.expectedMode});

    graphics.unsetTexture();
    const int start = logSize();
    // The rectangle starts at the logical origin, so its first vertex is the offset itself: (0,
    // 50) for 800 x 500 in an 800 x 600 mode.
    graphics.drawPolygon(graphics::rectangle(0, 0, 1, 1));
    EXPECT_EQ(callsSince(start, "glVertex2f(").at(0), vertex(c.offsetX, c.offsetY));
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Graphics, ModeTable, testing::ValuesIn(MODE_CASES),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// The logical size, not the mode's: a full-screen 800 x 500 screen sits in an 800 x 600 mode.
class ScreenSize : public GraphicSeam, public testing::WithParamInterface<bool> {};

TEST_P(ScreenSize, IsTheLogicalSizeBeforeAndAfterAToggle)
{
    Tamo::GraphicMgr& graphics = open(GetParam(), 800, 500);
    EXPECT_EQ(graphics.getScreenWidth(), 800);
    EXPECT_EQ(graphics.getScreenHeight(), 500);
    // With both parameter values this covers the switch in each direction, into the 800 x 600 mode
    // and out of it.
    graphics_->toggleFullScreen();
    EXPECT_EQ(graphics.getScreenWidth(), 800);
    EXPECT_EQ(graphics.getScreenHeight(), 500);
}

INSTANTIATE_TEST_SUITE_P(Graphics, ScreenSize, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "FromFullScreen" : "FromAWindow");
});

TEST_F(GraphicSeam, TheModeCheckAsksForSixteenBitFullScreenGlModes)
{
    // Refusing the first entry forces a second check. The list ends there, which shows that the
    // search stops at the first usable mode and does not ask about larger ones.
    fake::sdlVideo().refusedModes = {{640, 480}};
    open(true, 640, 480);
    EXPECT_EQ(callsSince(0, "SDL_VideoModeOK("),
              (std::vector<std::string>{
                  call("SDL_VideoModeOK", 640, 480, 16, FULL_SCREEN),
                  call("SDL_VideoModeOK", 800, 600, 16, FULL_SCREEN),
              }));
}

// A stored setting set against the constructor's argument. expectedFullScreen is checked twice: in
// the mode that is opened and in the value written back on destruction.
struct SettingCase {
    const char* name;
    const char* stored;  // null: the key is absent
    bool argument;
    bool expectedFullScreen;
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

// Only text that reads as the number 1 means full screen: " 1x" does, "2", "-1" and "yes" do not.
// The rows for a window pass true as the argument, so a manager that ignored the stored value
// would fail them. With the key absent, the argument decides.
const SettingCase SETTING_CASES[] = {
    {"OneOverWindow", "1", false, true},
    {"OneOverFullScreen", "1", true, true},
    {"OneAmongBlanksAndLetters", " 1x", false, true},
    {"Zero", "0", true, false},
    {"Empty", "", true, false},
    {"Two", "2", true, false},
    {"Yes", "yes", true, false},
    {"MinusOne", "-1", true, false},
    {"AbsentWithFullScreen", nullptr, true, true},
    {"AbsentWithWindow", nullptr, false, false},
};

class SettingTable : public GraphicSeam, public testing::WithParamInterface<SettingCase> {};

TEST_P(SettingTable, TheStoredSettingDecidesTheModeAndTheArgumentOnlyWhenItIsAbsent)
{
    const SettingCase& c = GetParam();
    if (c.stored != nullptr) {
        // Stored before open, because the constructor is what reads it.
        Tamo::settings.setValue("System", "isFullScreen", c.stored);
    }
    open(c.argument, 640, 480);
    EXPECT_EQ(callsSince(0, "SDL_SetVideoMode(").at(0),
              call("SDL_SetVideoMode", 640, 480, 16, c.expectedFullScreen ? FULL_SCREEN : WINDOW));
    // Called by hand to destroy the manager while the test can still look at the settings.
    // GoogleTest calls it again after the test, so the fixture's TearDown has to bear a second
    // call.
    TearDown();
    // The value written back is always a plain "1" or "0", so a stored " 1x" becomes "1" and "yes"
    // becomes "0".
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", "absent"), c.expectedFullScreen ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Graphics, SettingTable, testing::ValuesIn(SETTING_CASES),
                         [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(GraphicSeam, DestructionWritesTheToggledChoiceBack)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    // Leaves the manager in full screen although it was opened with false, so the "1" below can
    // only come from the state at destruction.
    graphics.toggleFullScreen();
    TearDown();
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", ""), "1");
}

TEST_F(GraphicSeam, DoubleBufferingSwapControlAndNoDepthAreRequestedOnceBeforeTheFirstMode)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    // Sets a second video mode. The exact list of three calls below then shows that the attributes
    // are not requested again with it.
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(0, "SDL_GL_SetAttribute("),
              (std::vector<std::string>{
                  call("SDL_GL_SetAttribute", int(SDL_GL_DOUBLEBUFFER), 1),
                  call("SDL_GL_SetAttribute", int(SDL_GL_SWAP_CONTROL), 1),
                  call("SDL_GL_SetAttribute", int(SDL_GL_DEPTH_SIZE), 0),
              }));
    // SDL applies GL attributes when it creates the context, so requests made after the first
    // SDL_SetVideoMode would not affect that mode.
    EXPECT_LT(fake::log().indexOf("SDL_GL_SetAttribute("), fake::log().indexOf("SDL_SetVideoMode("));
}

// Two rounds of window and full screen: the second must ask for the same sizes and flags as the
// first, so nothing from one switch may leak into the next.
TEST_F(GraphicSeam, TogglingTwiceReturnsToTheSameModeAndOffsets)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 800, 500);
    graphics.toggleFullScreen();
    graphics.toggleFullScreen();
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(0, "SDL_SetVideoMode("),
              (std::vector<std::string>{
                  call("SDL_SetVideoMode", 800, 500, 16, WINDOW),
                  call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN),
                  call("SDL_SetVideoMode", 800, 500, 16, WINDOW),
                  call("SDL_SetVideoMode", 800, 600, 16, FULL_SCREEN),
              }));
}

// Here the full-screen request carries the screen's own size, unlike a screen opened straight into
// full screen, for which the table above expects 0 x 0.
TEST_F(GraphicSeam, AScreenLargerThanEveryEntryTogglesToAFullScreenModeOfItsOwnSize)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 1700, 1000);
    graphics.toggleFullScreen();
    EXPECT_EQ(callsSince(0, "SDL_SetVideoMode(").back(), call("SDL_SetVideoMode", 1700, 1000, 16, FULL_SCREEN));
}

TEST_F(GraphicSeam, ARefusedModeThrowsTheScreenMessageAndAFailedConstructionWritesNoSetting)
{
    // Makes the fake return null for every mode, which the constructor must turn into an
    // exception.
    fake::sdlVideo().isSetVideoModeRefused = true;
    try {
        open(true, 640, 480);
        FAIL() << "a refused video mode must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), Tamo::Messages::SCREEN_INIT_FAILED);
    }
    // C++ runs no destructor for an object whose constructor threw, so the write-back on
    // destruction does not happen and the key stays absent.
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", "absent"), "absent");
}

TEST_F(GraphicSeam, ARefusedToggleThrowsAndReloadsNoTexture)
{
    fake::writePngFile("a.png", 16, 16);
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.loadTexture(1, "a.png");
    // Set only now, since opening the window and loading the texture need a mode that works.
    fake::sdlVideo().isSetVideoModeRefused = true;
    fake::gl().recreateContext();  // so that a reload, were there one, would load every texture
    const int start = logSize();
    EXPECT_THROW(graphics.toggleFullScreen(), std::runtime_error);
    // Three signs of a reload are ruled out: decoding the file, asking whether the old texture
    // survived, and making a new texture name.
    EXPECT_EQ(callsSince(start, "png_create_read_struct"), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "glIsTexture("), std::vector<std::string>{});
    EXPECT_EQ(callsSince(start, "glGenTextures("), std::vector<std::string>{});
    TearDown();
    // The choice has already flipped when the mode is refused, so destruction stores "1" even
    // though the manager was opened in a window.
    EXPECT_EQ(Tamo::settings.getValue("System", "isFullScreen", ""), "1");
}

TEST_F(GraphicSeam, BeginFrameClearsAndEntersAOnePixelPerUnitProjectionOfTheWholeMode)
{
    Tamo::GraphicMgrImpl& graphics = open(true, 800, 500);
    const int start = logSize();
    graphics.beginFrame();
    // The viewport and projection span the 800 x 600 mode, not the 800 x 500 screen, and glOrtho's
    // bottom of 600 and top of 0 make y grow downwards. glPushAttrib must come before the enables
    // and disables so that endFrame can restore them; GL_ENABLE_BIT does not save the blend
    // function or the texture environment, which are set afresh here. The last argument is a
    // double because glTexEnvf takes a float.
    EXPECT_EQ(callsSince(start, "gl"),
              (std::vector<std::string>{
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
    // Taken after beginFrame, so the list holds endFrame's calls alone. It has no name filter, so
    // an extra call of any kind would fail the test. The pops undo beginFrame's pushes in reverse,
    // and the swap comes last.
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
    // Colours are packed as alpha, red, green, blue: 0x80FF0000 is a red of alpha 0x80. Both that
    // and the opaque blue must clear with alpha 0.
    graphics.setClearColor(Tamo::Color(0x80FF0000));
    graphics.setClearColor(Tamo::Color(0xFF0000FF));
    EXPECT_EQ(callsSince(start, "glClearColor("),
              (std::vector<std::string>{
                  call("glClearColor", 1.0, 0.0, 0.0, 0.0),
                  call("glClearColor", 0.0, 0.0, 1.0, 0.0),
              }));
}

TEST_F(GraphicSeam, BordersPaintTheFourMarginsBlackAndLeaveNoCurrentTexture)
{
    Tamo::GraphicMgrImpl& graphics = open(true, 1000, 700);  // 1024 x 768, offsets (12, 34)
    // Made current on purpose, to show that painting the borders drops it.
    graphics.setTexture(Tamo::GraphicMgrImpl::FONT_TEXTURE_ID_);
    const int start = logSize();
    graphics.drawBorders();
    EXPECT_TRUE(callsSince(start, "glBindTexture(").empty());
    // Four margins of four vertices, each with its own colour call.
    EXPECT_EQ(callsSince(start, "glColor4ub(").size(), 16u);
    EXPECT_EQ(callsSince(start, "glColor4ub(").at(0), call("glColor4ub", 0, 0, 0, 255));
    // The side margins run the full 768 pixels down, and the top and bottom ones only from x 12 to
    // 1012, so no corner is painted twice. The far edges are offset plus screen size: 12 + 1000 =
    // 1012 and 34 + 700 = 734.
    EXPECT_EQ(callsSince(start, "glVertex2f("),
              (std::vector<std::string>{
                  vertex(0, 0),
                  vertex(12, 0),
                  vertex(0, 768),
                  vertex(12, 768),
                  vertex(1012, 0),
                  vertex(1024, 0),
                  vertex(1012, 768),
                  vertex(1024, 768),
                  vertex(12, 0),
                  vertex(1012, 0),
                  vertex(12, 34),
                  vertex(1012, 34),
                  vertex(12, 734),
                  vertex(1012, 734),
                  vertex(12, 768),
                  vertex(1012, 768),
              }));
    const int afterBorders = logSize();
    // No binding here means that the font texture is no longer current; a caller has to set its
    // texture again after drawBorders.
    graphics.drawPolygon(graphics::rectangle(0, 0, 4, 4));
    EXPECT_TRUE(callsSince(afterBorders, "glBindTexture(").empty());
}

TEST_F(GraphicSeam, AWindowHasNoBordersAndKeepsTheCurrentTexture)
{
    Tamo::GraphicMgrImpl& graphics = open(false, 640, 480);
    graphics.setTexture(Tamo::GraphicMgrImpl::FONT_TEXTURE_ID_);
    const int start = logSize();
    graphics.drawBorders();
    // With offsets of 0 there is nothing to paint, and not a single call may be logged.
    EXPECT_EQ(logSize(), start);
    graphics.drawPolygon(graphics::rectangle(0, 0, 4, 4));
    // The polygon still binds, so the font texture set before drawBorders has stayed current.
    EXPECT_EQ(callsSince(start, "glBindTexture(").size(), 2u);
}

TEST_F(GraphicSeam, DestructionReleasesTheTexturesBeforeTheVideoSubsystemGoes)
{
    open(false, 640, 480);
    TearDown();
    EXPECT_TRUE(fake::gl().liveTextures.empty());
    // Deleting textures needs a live GL context, and quitting the video subsystem takes the
    // context with it, so the order matters.
    EXPECT_LT(fake::log().indexOf("glDeleteTextures("), fake::log().indexOf("SDL_QuitSubSystem("));
    EXPECT_TRUE(fake::log().contains(call("SDL_QuitSubSystem", SDL_INIT_VIDEO)));
}

}
