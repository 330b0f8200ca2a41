// The frame loop as a player meets it: a real window on the private X server, real key
// presses, and the presented frame read back.
#include "rig/Environment.h"
#include "rig/Keyboard.h"
#include "rig/Pixels.h"

#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <GL/gl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Run at each presentation, just after it.
std::function<void()> afterEachSwap;

}

// A run's last frame leaves the screen with the window as run returns, so it is read the moment
// it is presented: the library's swap comes here first, as the program's own symbol.
extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapBuffers()
{
    static const auto swap = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers"));
    swap();
    if (afterEachSwap) {
        afterEachSwap();
    }
}

namespace {

// Ends a run that the keys did not end, after far more frames than any test needs, so
// that a failure is reported instead of waiting for the test's time limit.
constexpr int FRAMES_MAX = 1500;

// Notes the frame counter at each of its updates and renders ("u1 r1 u2 r2": the counter
// during a frame is the number of frames completed before it) and quits after FRAMES_MAX.
class Noter : public Tamo::Task {
public:
    explicit Noter(std::function<void(Noter&)> onUpdate = {}, std::function<void(Noter&)> onRender = {})
        : Task(0, 0), onUpdate_(std::move(onUpdate)), onRender_(std::move(onRender))
    {
    }

    void update() override
    {
        updates.push_back(frame());
        if (onUpdate_) {
            onUpdate_(*this);
        }
        if (frame() >= FRAMES_MAX) {
            isCutShort = true;
            Tamo::System::getInstance()->quit();
        }
    }

    void render() override
    {
        renders.push_back(frame());
        if (onRender_) {
            onRender_(*this);
        }
    }

    static int frame() { return Tamo::System::getInstance()->getFrameCount(); }

    std::vector<int> updates;
    std::vector<int> renders;
    bool isCutShort = false;

private:
    std::function<void(Noter&)> onUpdate_;
    std::function<void(Noter&)> onRender_;
};

class SystemStack : public testing::Test {
protected:
    Tamo::System* start(const char* caption)
    {
        Tamo::System* system = Tamo::System::getInstance();
        system->initialize(false, 320, 240, caption);
        return system;
    }

    Noter* addNoter(Noter* noter)
    {
        Tamo::System::getInstance()->getTaskMgr()->insert(0, noter, nullptr);
        return noter;
    }

    // A run ended by Escape returns while the key is still down; the key's release is taken
    // from the queue here, so that the next test's System does not start with Escape held.
    static void takeKeyReleases(Tamo::System* system)
    {
        system->wait(50);
        system->pollEvents();
    }

    void TearDown() override { Tamo::System::getInstance()->deleteInstance(); }
};

TEST_F(SystemStack, EscapeHeldEndsRun)
{
    Tamo::System* system = start("tamo escape");
    Noter* noter = addNoter(new Noter);
    rig::KeyScript escape("tamo escape", rig::holdKey("Escape"));
    system->run();
    escape.join();
    takeKeyReleases(system);
    EXPECT_FALSE(noter->isCutShort) << "run went on for " << FRAMES_MAX << " frames";
    EXPECT_EQ(escape.status(), 0);
}

// The player sees the window go with the run, not after the managers' shut-down.
TEST_F(SystemStack, TheWindowIsOffTheScreenOnceRunReturns)
{
    Tamo::System* system = start("tamo gone");
    Noter* noter = addNoter(new Noter);
    rig::KeyScript escape("tamo gone", rig::holdKey("Escape"));
    system->run();
    escape.join();
    ASSERT_FALSE(noter->isCutShort);
    EXPECT_NE(std::system("xdotool search --onlyvisible --name '^tamo gone$' >/dev/null"), 0) << "still shown";
    takeKeyReleases(system);
}

TEST_F(SystemStack, QuitFromAnUpdateStillRendersAndPresentsThatFrame)
{
    Tamo::System* system = start("tamo quit");
    const int quitFrame = 3;
    Noter* noter = addNoter(new Noter(
        [&](Noter&) {
            if (Noter::frame() == quitFrame) {
                system->quit();
            }
        },
        [&](Noter&) {
            // Blue until the frame of the quit, which is red.
            const bool isQuitFrame = Noter::frame() == quitFrame;
            glClearColor(isQuitFrame ? 1.0f : 0.0f, 0.0f, isQuitFrame ? 0.0f : 1.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }));
    std::optional<rig::Frame> presented;
    afterEachSwap = [&presented] { presented = rig::Frame::readFront(); };
    system->run();
    afterEachSwap = nullptr;
    EXPECT_EQ(noter->updates, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(noter->renders, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->at(160, 120), (rig::Rgb{255, 0, 0}));
    EXPECT_EQ(system->getFrameCount(), quitFrame + 1);
}

TEST_F(SystemStack, TheFrameCounterContinuesWhenRunIsCalledAgain)
{
    Tamo::System* system = start("tamo twice");
    Noter* noter = addNoter(new Noter);
    std::vector<int> countsAtEnd;
    for (int run = 0; run < 2; ++run) {
        rig::KeyScript escape("tamo twice", rig::holdKey("Escape"));
        const std::size_t updatesBefore = noter->updates.size();
        system->run();
        escape.join();
        takeKeyReleases(system);
        ASSERT_FALSE(noter->isCutShort);
        ASSERT_GT(noter->updates.size(), updatesBefore);
        if (run == 1) {
            EXPECT_EQ(noter->updates[updatesBefore], countsAtEnd.back()) << "the first frame of the second run";
        }
        countsAtEnd.push_back(system->getFrameCount());
    }
    EXPECT_GT(countsAtEnd[1], countsAtEnd[0]);
}

// F2 opens the volume screen; Enter leaves it, Escape then ends the game. While the screen
// is open no task runs, yet the frames are counted.
TEST_F(SystemStack, AConfigurationScreenFreezesTheTasksWhileFramesGoOn)
{
    Tamo::System* system = start("tamo screen");
    Noter* noter = addNoter(new Noter);
    rig::KeyScript keys("tamo screen",
                        rig::holdKey("F2") + "sleep 0.3 " + rig::holdKey("Return") + "sleep 0.3 "
                            + rig::holdKey("Escape"));
    system->run();
    keys.join();
    takeKeyReleases(system);
    ASSERT_FALSE(noter->isCutShort);
    ASSERT_FALSE(noter->updates.empty());
    bool hasFrozenFrame = false;
    for (std::size_t i = 1; i < noter->updates.size(); ++i) {
        hasFrozenFrame = hasFrozenFrame || noter->updates[i] > noter->updates[i - 1] + 1;
    }
    EXPECT_TRUE(hasFrozenFrame) << "some frame ran without the tasks";
    EXPECT_GT(system->getFrameCount(), noter->updates.back());
}

// F11 changes the display mode before the frame is drawn, so the frame that sees the key
// already renders into the full-screen mode, whose viewport is larger than the window.
// The keys start once the first frame has been drawn in the window: pressed earlier, on a
// busy machine, F11 would already be down in the first frame.
TEST_F(SystemStack, F11SwitchesToFullScreenAndBackBetweenFrames)
{
    Tamo::System* system = start("tamo f11");
    std::vector<int> viewportWidths;
    std::optional<rig::KeyScript> keys;
    Noter* noter = addNoter(new Noter({}, [&](Noter&) {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        viewportWidths.push_back(viewport[2]);
        if (!keys) {
            keys.emplace("tamo f11",
                         rig::holdKey("F11") + "sleep 0.4 " + rig::holdKey("F11") + "sleep 0.4 "
                             + rig::holdKey("Escape"));
        }
    }));
    system->run();
    keys->join();
    takeKeyReleases(system);
    ASSERT_FALSE(noter->isCutShort);
    ASSERT_FALSE(viewportWidths.empty());
    EXPECT_EQ(viewportWidths.front(), 320);
    EXPECT_GT(*std::max_element(viewportWidths.begin(), viewportWidths.end()), 320) << "never in full screen";
    EXPECT_EQ(viewportWidths.back(), 320) << "not back in the window";
}

// SDL turns a termination signal into the same quit event as the window's close button.
// The signal comes well after F2, while the volume screen, which only Enter or F2 closes,
// is still open.
TEST_F(SystemStack, AQuitWhileAConfigurationScreenIsOpenEndsRunWithoutRunningATask)
{
    Tamo::System* system = start("tamo close");
    Noter* noter = addNoter(new Noter);
    rig::KeyScript keys("tamo close", rig::holdKey("F2"));
    std::thread closer([&keys] {
        keys.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGTERM);
    });
    system->run();
    closer.join();
    ASSERT_FALSE(noter->isCutShort);
    ASSERT_FALSE(noter->updates.empty());
    const int lastUpdate = noter->updates.back();
    EXPECT_GT(system->getFrameCount(), lastUpdate + 1) << "screen frames ran after the last task's frame";
    EXPECT_EQ(noter->renders.back(), lastUpdate);
}

}

namespace {

struct Environment {
    const char* name;
    // Set, or unset for no value, while initialize runs.
    std::vector<std::pair<const char*, std::optional<std::string>>> variables;
    const char* explanation;
    // A part of SDL's or SDL_mixer's error, or of the library's own for a missing display.
    const char* platformErrorPart;
};

void PrintTo(const Environment& e, std::ostream* out) { *out << e.name; }

class RefusingEnvironment : public testing::TestWithParam<Environment> {};

// A game catches the library's exception by its own type, across the library's boundary,
// and finds SDL's own words in it.
TEST_P(RefusingEnvironment, ThrowsAnEnvironmentErrorThatTheGameCatchesWithSdlsError)
{
    std::vector<std::unique_ptr<rig::ScopedVariable>> variables;
    for (const auto& [name, value] : GetParam().variables) {
        variables.push_back(std::make_unique<rig::ScopedVariable>(name, value));
    }
    Tamo::System* system = Tamo::System::getInstance();
    try {
        system->initialize(false, 320, 240, "refused");
        ADD_FAILURE() << "initialize must throw";
    } catch (const Tamo::EnvironmentError& error) {
        EXPECT_EQ(error.getExplanation(), GetParam().explanation);
        EXPECT_NE(error.getPlatformError().find(GetParam().platformErrorPart), std::string::npos)
            << error.getPlatformError();
    }
    system->deleteInstance();
}

// Without a sound device the game would play on silently, without TAMO_REQUIRE_AUDIO=1; without
// a display SDL2 would run it on its offscreen driver, where nobody sees it.
INSTANTIATE_TEST_SUITE_P(
    System, RefusingEnvironment,
    testing::Values(Environment{"UnknownAudioDriver",
                                {{"SDL_AUDIODRIVER", "no-such-driver"}, {"TAMO_REQUIRE_AUDIO", "1"}},
                                "SDL cannot be initialized",
                                "no-such-driver"},
                    Environment{"DiskAudioFileInAMissingDirectory",
                                {{"SDL_AUDIODRIVER", "disk"},
                                 {"SDL_DISKAUDIOFILE", "/nonexistent-directory/output.raw"},
                                 {"TAMO_REQUIRE_AUDIO", "1"}},
                                "the audio device cannot be opened",
                                "/nonexistent-directory/output.raw"},
                    Environment{"DummyVideo", {{"SDL_VIDEODRIVER", "dummy"}}, "the video mode cannot be set", "OpenGL"},
                    Environment{"NoDisplay",
                                {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
                                "the video mode cannot be set",
                                "no display to show the window on (DISPLAY is not set"}),
    [](const testing::TestParamInfo<Environment>& info) { return std::string(info.param.name); });

// The offscreen driver is what a programmer may ask for on purpose, to run without a display.
TEST(System, AnOffscreenDriverThatTheUserAskedForStartsWithoutADisplay)
{
    const rig::ScopedVariable noDisplay("DISPLAY", std::nullopt);
    const rig::ScopedVariable offscreen("SDL_VIDEODRIVER", "offscreen");
    Tamo::System* system = Tamo::System::getInstance();
    EXPECT_NO_THROW(system->initialize(false, 320, 240, "offscreen"));
    EXPECT_NE(system->getGraphicMgr(), nullptr);
    system->deleteInstance();
}

}
