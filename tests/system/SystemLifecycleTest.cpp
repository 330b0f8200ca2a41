// The System's start and end against the recording fakes: the calls, their order, and
// what a refused SDL, video mode or mixer leaves behind.
#include "system/SystemTestSupport.h"

#include "Impl/Base/Messages.h"
#include "Impl/SystemImpl.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeMixer.h"
#include "fakes/FakeSdlCore.h"
#include "fakes/FakeSdlVideo.h"
#include "rig/Environment.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/TaskMgr.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using systemtest::SeamTest;

// The report is expected to quote the failed condition itself, so this text holds the member's
// name as well as the message; a change to either in the library has to be repeated here.
const char NOT_INITIALIZED[] = "isInitialized_ && \"System が初期化されていません。\" (System is not initialized)";

using SystemLifecycle = SeamTest;

TEST_F(SystemLifecycle, GetInstanceReturnsTheSameSystemUntilItIsDeleted)
{
    Tamo::System* first = Tamo::System::getInstance();
    EXPECT_EQ(Tamo::System::getInstance(), first);
}

TEST_F(SystemLifecycle, DeleteInstanceOnAnyObjectEndsTheSingletonAndThenDoesNothing)
{
    Tamo::System::getInstance()->initialize(false, 640, 480, "seam");
    // A second SystemImpl that was never initialized. Calling deleteInstance on it must end the
    // singleton started above and leave the object itself alone, since it lives on the stack and
    // is destroyed at the end of the test.
    Tamo::SystemImpl bystander;
    bystander.deleteInstance();
    // The bystander started no video, so the shutdown of SDL's video subsystem (32) can come only
    // from the singleton.
    EXPECT_TRUE(fake::log().contains("SDL_QuitSubSystem(32)"));
    fake::log().clear();
    bystander.deleteInstance();
    EXPECT_TRUE(fake::log().calls().empty());
}

TEST_F(SystemLifecycle, ASystemCreatedAfterADeleteStartsUninitialized)
{
    initializedSystem();
    Tamo::System::getInstance()->deleteInstance();
    rig::StderrCapture stderrText;
    // The delete came after a successful start, so the null here shows that getInstance made a new
    // System and that the initialized state of the earlier one did not carry over.
    EXPECT_EQ(Tamo::System::getInstance()->getTaskMgr(), nullptr);
    EXPECT_TRUE(rig::hasReport(stderrText.text(), NOT_INITIALIZED));
}

TEST_F(SystemLifecycle, InitializeStartsSdlSetsTheCaptionAndHidesTheCursorBeforeTheVideoMode)
{
    initializedSystem();
    const fake::Log& log = fake::log();
    ASSERT_EQ(log.indexOf("SDL_Init("), 0);
    EXPECT_EQ(log.calls()[0], "SDL_Init(560)");
    EXPECT_EQ(log.indexOf("SDL_WM_SetCaption("), 1);
    EXPECT_TRUE(log.contains("SDL_WM_SetCaption(\"seam\", NULL)"));
    EXPECT_EQ(log.calls()[2], "SDL_ShowCursor(0)");
    // indexOf gives -1 for a call that was not made. The cursor call is at 2, so a missing
    // SDL_SetVideoMode fails here, and a missing Mix_OpenAudio fails on the next line.
    EXPECT_LT(log.indexOf("SDL_ShowCursor("), log.indexOf("SDL_SetVideoMode("));
    EXPECT_LT(log.indexOf("SDL_SetVideoMode("), log.indexOf("Mix_OpenAudio("));
}

// An audio driver that does not start leaves the rest of SDL to start without it, and the
// audio to SDL's dummy driver, after one line; the mixer then opens at the first try.
TEST_F(SystemLifecycle, AnAudioDriverThatDoesNotStartLeavesTheAudioToTheDummyDriver)
{
    const rig::ScopedVariable userDriver("SDL_AUDIODRIVER", "pulse");
    fake::sdlCore().isAudioDriverMissing = true;
    fake::sdlCore().error = "Audio target 'pulse' not available";
    rig::StderrCapture stderrText;
    initializedSystem();
    EXPECT_EQ(stderrText.text(),
              "Tamo: the audio device cannot be opened (Audio target 'pulse' not available); the "
              "game plays without sound (TAMO_REQUIRE_AUDIO=1 stops it instead)\n");
    const std::vector<std::string>& calls = fake::log().calls();
    ASSERT_GE(calls.size(), 6u);
    // The first attempt asks for audio (16), video (32) and joystick (512) together, 560 in all;
    // it fails and is undone in full. SDL then starts with 544, which is 560 less the 16 of audio,
    // and audio is shut down and started by itself on the dummy driver. The caption, the second
    // call of a normal start, comes only after that.
    EXPECT_EQ(
        std::vector<std::string>(calls.begin(), calls.begin() + 6),
        (std::vector<std::string>{"SDL_Init(560)", "SDL_QuitSubSystem(560)", "SDL_Init(544)", "SDL_QuitSubSystem(16)",
                                  "SDL_InitSubSystem(16)", "SDL_WM_SetCaption(\"seam\", NULL)"}));
    EXPECT_EQ(fake::log().callsOf("Mix_OpenAudio(").size(), 1u);
    EXPECT_EQ(fake::sdlCore().audioDriver, "dummy");
    // The dummy driver is chosen only for this start: the process environment holds the user's own
    // value again once initialize has returned.
    EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), "pulse");
}

TEST_F(SystemLifecycle, AnAudioDriverThatDoesNotStartFailsInitializeAsEverWhenAudioIsRequired)
{
    const rig::ScopedVariable required("TAMO_REQUIRE_AUDIO", "1");
    const rig::ScopedVariable userDriver("SDL_AUDIODRIVER", "pulse");
    fake::sdlCore().isAudioDriverMissing = true;
    fake::sdlCore().error = "Audio target 'pulse' not available";
    try {
        initializedSystem();
        FAIL() << "initialize must throw";
    } catch (const Tamo::EnvironmentError& error) {
        EXPECT_STREQ(error.what(), Tamo::Messages::SDL_INIT_FAILED);
        EXPECT_EQ(error.getPlatformError(), "Audio target 'pulse' not available");
    }
    // With audio required there is no second attempt without the audio flag, and nothing that
    // follows SDL_Init in a normal start is called.
    EXPECT_EQ(fake::log().calls(), std::vector<std::string>{"SDL_Init(560)"});
}

// sdl12-compat reads it when video starts; a value the user set stays.
TEST_F(SystemLifecycle, SdlStartsWithOpenGlScalingOffUnlessTheUserSetIt)
{
    // The cast gives the braces a single element type: a bare nullptr beside string literals would
    // leave the type of the list undeducible. Null stands for a variable that is not set.
    for (const char* userValue : {static_cast<const char*>(nullptr), "1", "0"}) {
        SCOPED_TRACE(userValue != nullptr ? userValue : "unset");
        if (userValue != nullptr) {
            setenv("SDL12COMPAT_OPENGL_SCALING", userValue, 1);
        } else {
            unsetenv("SDL12COMPAT_OPENGL_SCALING");
        }
        initializedSystem();
        // The fake keeps the value it saw when SDL started, so a variable set only after SDL_Init
        // would fail. Unset must arrive as "0", while the user's "1" and "0" arrive unchanged.
        EXPECT_EQ(fake::sdlCore().scalingAtInit, userValue != nullptr ? userValue : "0");
        // Each round needs a new System, because a second initialize on the same one is reported
        // and changes nothing.
        Tamo::System::getInstance()->deleteInstance();
    }
    unsetenv("SDL12COMPAT_OPENGL_SCALING");
}

TEST_F(SystemLifecycle, TheManagersEndTasksFirstThenInputAudioAndGraphics)
{
    Tamo::System* system = initializedSystem();
    Tamo::InputMgr* input = system->getInputMgr();
    system->getTaskMgr()->insert(0, new systemtest::Scripted({}), nullptr);
    // Shows by use that the input manager outlives the tasks: the destructor asks input_ for a
    // key, and the pointer would dangle if the input manager had ended first. Escape is not
    // pressed, so the line logged is "task destroyed".
    struct Witness : Tamo::Task {
        explicit Witness(Tamo::InputMgr* input) : input_(input) {}
        ~Witness() override { fake::log().record(input_->isPressed(Tamo::K_ESC) ? "ESC" : "task destroyed"); }
        Tamo::InputMgr* input_;
    };
    system->getTaskMgr()->insert(0, new Witness(input), nullptr);
    fake::log().clear();
    system->deleteInstance();
    const std::vector<std::string> expected = {"task destroyed", "SDL_QuitSubSystem(512)", "Mix_CloseAudio()",
                                               "SDL_QuitSubSystem(16)", "SDL_QuitSubSystem(32)"};
    std::vector<std::string> seen;
    // Keeps only the lines that tell the order; other calls made while the managers end are
    // allowed in between. rfind with position 0 matches only at the start of a line.
    for (const std::string& line : fake::log().calls()) {
        if (line == "task destroyed" || line == "Mix_CloseAudio()" || line.rfind("SDL_Quit", 0) == 0) {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, expected);
}

// A refused step throws its message, makes none of the later calls, and leaves the
// managers made before it to deleteInstance, which ends them without error.
struct Refusal {
    const char* name;
    // Sets the fakes up to refuse one step, so it has to be called before initialize. A plain
    // function pointer is enough because the lambdas in the table capture nothing.
    void (*refuse)();
    const char* message;
    const char* explanation;
    // What SDL_GetError (Mix_GetError for the mixer) says at the throw.
    const char* platformError;
    std::vector<std::string> callsNotMade;
    // What deleteInstance shuts down: only the managers that were made.
    std::vector<std::string> endCalls;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

// The rows follow the order of the start. The first two stop before any manager is kept, so
// deleteInstance has nothing to end; at Mixer the graphics manager already exists, and
// deleteInstance shuts its video (32) down.
const Refusal REFUSALS[] = {
    {"SdlInit",
     [] { fake::sdlCore().initResult = -1; },
     Tamo::Messages::SDL_INIT_FAILED,
     "SDL cannot be initialized",
     "Unknown audio driver",
     {"SDL_WM_SetCaption(", "SDL_ShowCursor(", "SDL_SetVideoMode("},
     {}},
    {"VideoMode",
     [] { fake::sdlVideo().isSetVideoModeRefused = true; },
     Tamo::Messages::SCREEN_INIT_FAILED,
     "the video mode cannot be set",
     "No OpenGL support in video driver",
     {"Mix_OpenAudio("},
     {}},
    {"Mixer",
     [] { fake::mixer().openResult = -1; },
     Tamo::Messages::MIXER_INIT_FAILED,
     "the audio device cannot be opened",
     "Audio device is busy",
     {},
     {"SDL_QuitSubSystem(32)"}},
};

class RefusedStart : public SeamTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedStart, ThrowsItsMessageAndLeavesTheEarlierManagersToDeleteInstance)
{
    GetParam().refuse();
    // SDL_mixer defines Mix_GetError as SDL_GetError, so this one error serves the Mixer row too.
    fake::sdlCore().error = GetParam().platformError;
    Tamo::System* system = Tamo::System::getInstance();
    try {
        system->initialize(false, 640, 480, "seam");
        FAIL() << "initialize must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    for (const std::string& call : GetParam().callsNotMade) {
        EXPECT_EQ(fake::log().indexOf(call), -1) << call;
    }
    {
        rig::StderrCapture stderrText;
        // A start that failed partway must leave the System uninitialized, even in the Mixer row,
        // where one manager was already made.
        EXPECT_EQ(system->getTaskMgr(), nullptr);
        EXPECT_TRUE(rig::hasReport(stderrText.text(), NOT_INITIALIZED));
    }
    // Cleared so that only what deleteInstance shuts down is compared, and not what the refused
    // start undid itself.
    fake::log().clear();
    system->deleteInstance();
    EXPECT_EQ(fake::log().callsOf("SDL_Quit"), GetParam().endCalls);
}

// The platform's error is taken at the throw, not when the game looks at it later.
TEST_P(RefusedStart, ThrowsAnEnvironmentErrorWithTheExplanationAndThePlatformsError)
{
    GetParam().refuse();
    fake::sdlCore().error = GetParam().platformError;
    try {
        Tamo::System::getInstance()->initialize(false, 640, 480, "seam");
        FAIL() << "initialize must throw";
    } catch (const Tamo::EnvironmentError& error) {
        fake::sdlCore().error = "later";
        EXPECT_STREQ(error.what(), GetParam().message);
        EXPECT_EQ(error.getExplanation(), GetParam().explanation);
        EXPECT_EQ(error.getPlatformError(), GetParam().platformError);
    }
}

INSTANTIATE_TEST_SUITE_P(System, RefusedStart, testing::ValuesIn(REFUSALS),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A driver that draws where nobody sees it is refused like a video mode, before any mode is
// set, unless the user asked for it; the error names the display that is missing.
struct VideoDriver {
    const char* name;
    const char* driver;
    // No value means that the variable is unset, an empty string that it is set to nothing; the
    // row OffscreenAskedForEmpty expects both to count as not asked for.
    std::optional<std::string> requested;  // SDL_VIDEODRIVER
    std::optional<std::string> display;    // DISPLAY
    const char* platformError;             // null: the game starts
};

void PrintTo(const VideoDriver& d, std::ostream* out) { *out << d.name; }

// The x11 and wayland drivers show a window, so they start without a request, wayland even with
// DISPLAY unset. A DISPLAY that is set but did not open is quoted with its value, which tells it
// from a missing one.
const VideoDriver VIDEO_DRIVERS[] = {
    {"OffscreenWithoutADisplay", "offscreen", std::nullopt, std::nullopt,
     "no display to show the window on (DISPLAY is not set, WAYLAND_DISPLAY is not set; SDL chose its offscreen "
     "video driver)"},
    {"DummyWithADisplayThatDidNotOpen", "dummy", std::nullopt, ":99",
     "no display to show the window on (DISPLAY=\":99\", WAYLAND_DISPLAY is not set; SDL chose its dummy video "
     "driver)"},
    {"OffscreenAskedForEmpty", "offscreen", "", std::nullopt,
     "no display to show the window on (DISPLAY is not set, WAYLAND_DISPLAY is not set; SDL chose its offscreen "
     "video driver)"},
    {"OffscreenAskedFor", "offscreen", "offscreen", std::nullopt, nullptr},
    {"DummyAskedFor", "dummy", "dummy", std::nullopt, nullptr},
    {"X11", "x11", std::nullopt, ":0", nullptr},
    {"WaylandWithoutDisplay", "wayland", std::nullopt, std::nullopt, nullptr},
};

class UnseenVideoDriver : public SeamTest, public testing::WithParamInterface<VideoDriver> {};

TEST_P(UnseenVideoDriver, FailsInitializeAsAVideoModeUnlessTheUserAskedForIt)
{
    const VideoDriver& d = GetParam();
    const rig::ScopedVariable requested("SDL_VIDEODRIVER", d.requested);
    const rig::ScopedVariable display("DISPLAY", d.display);
    // Unset for every row, because the expected texts say so and the machine that runs the tests
    // may have a Wayland session.
    const rig::ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    fake::sdlVideo().driverName = d.driver;
    Tamo::System* system = Tamo::System::getInstance();
    if (d.platformError == nullptr) {
        EXPECT_NO_THROW(system->initialize(false, 640, 480, "seam"));
        EXPECT_NE(fake::log().indexOf("SDL_SetVideoMode("), -1);
        return;
    }
    try {
        system->initialize(false, 640, 480, "seam");
        ADD_FAILURE() << "initialize must throw";
    } catch (const Tamo::EnvironmentError& error) {
        EXPECT_STREQ(error.what(), Tamo::Messages::SCREEN_INIT_FAILED);
        EXPECT_EQ(error.getExplanation(), "the video mode cannot be set");
        EXPECT_EQ(error.getPlatformError(), d.platformError);
    }
    EXPECT_EQ(fake::log().indexOf("SDL_SetVideoMode("), -1);
    // deleteInstance has not been called yet, so this shutdown comes from initialize itself, which
    // undoes the video before the exception reaches the caller.
    EXPECT_EQ(fake::log().callsOf("SDL_Quit"), std::vector<std::string>{"SDL_QuitSubSystem(32)"})
        << "the video of the refused start is shut down";
}

INSTANTIATE_TEST_SUITE_P(System, UnseenVideoDriver, testing::ValuesIn(VIDEO_DRIVERS),
                         [](const testing::TestParamInfo<VideoDriver>& info) { return std::string(info.param.name); });

// Each accessor used before initialize reports the check of Impl/SystemImpl and gives null.
struct Accessor {
    const char* name;
    const void* (*get)(Tamo::System*);
};

void PrintTo(const Accessor& a, std::ostream* out) { *out << a.name; }

// The lambdas state their return type; otherwise each would return its own manager's pointer type
// and would not convert to the type of get.
const Accessor ACCESSORS[] = {
    {"GraphicMgr", [](Tamo::System* s) -> const void* { return s->getGraphicMgr(); }},
    {"AudioMgr", [](Tamo::System* s) -> const void* { return s->getAudioMgr(); }},
    {"InputMgr", [](Tamo::System* s) -> const void* { return s->getInputMgr(); }},
    {"TaskMgr", [](Tamo::System* s) -> const void* { return s->getTaskMgr(); }},
};

class AccessorBeforeInitialize : public SeamTest, public testing::WithParamInterface<Accessor> {};

TEST_P(AccessorBeforeInitialize, ReportsAndReturnsNull)
{
    rig::StderrCapture stderrText;
    EXPECT_EQ(GetParam().get(Tamo::System::getInstance()), nullptr);
    EXPECT_TRUE(rig::hasReport(stderrText.text(), NOT_INITIALIZED, "Impl/SystemImpl.cpp"));
}

TEST_P(AccessorBeforeInitialize, AfterInitializeGivesAManagerWithoutAReport)
{
    Tamo::System* system = initializedSystem();
    rig::StderrCapture stderrText;
    EXPECT_NE(GetParam().get(system), nullptr);
    EXPECT_EQ(stderrText.text(), "");
}

INSTANTIATE_TEST_SUITE_P(System, AccessorBeforeInitialize, testing::ValuesIn(ACCESSORS),
                         [](const testing::TestParamInfo<Accessor>& info) { return std::string(info.param.name); });

TEST_F(SystemLifecycle, ASecondInitializeIsReportedAndChangesNothing)
{
    Tamo::System* system = initializedSystem();
    Tamo::TaskMgr* tasks = system->getTaskMgr();
    fake::log().clear();
    rig::StderrCapture stderrText;
    system->initialize(true, 800, 600, "again");
    // The quoted condition looks at the graphics manager and not at isInitialized_, so it also
    // holds for a System whose start failed after that manager was made.
    EXPECT_TRUE(rig::hasReport(stderrText.text(),
                               "!graphicMgr_ && \"System は初期化済みです。\" (System is already initialized)"));
    EXPECT_TRUE(fake::log().calls().empty());
    EXPECT_EQ(system->getTaskMgr(), tasks);
}

TEST_F(SystemLifecycle, AStartRefusedBeforeAnyManagerMayBeTriedAgain)
{
    fake::sdlVideo().isSetVideoModeRefused = true;
    Tamo::System* system = Tamo::System::getInstance();
    EXPECT_THROW(system->initialize(false, 640, 480, "seam"), std::runtime_error);
    fake::sdlVideo().isSetVideoModeRefused = false;
    rig::StderrCapture stderrText;
    // The video mode was refused before a graphics manager was kept, so the !graphicMgr_ check
    // lets this second initialize through without a report.
    system->initialize(false, 640, 480, "seam");
    EXPECT_EQ(stderrText.text(), "");
    EXPECT_NE(system->getTaskMgr(), nullptr);
}

}
