// The frame loop and its small operations against the recording fakes: the event queue,
// the tick clock and the keyboard are the fakes' own, so frames and waits are exact.
#include "system/SystemTestSupport.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdlCore.h"
#include "fakes/FakeSdlInput.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <Tamo/TaskMgr.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using systemtest::pressKeysByFrame;
using systemtest::Scripted;
using systemtest::SeamTest;

// Zeroes the whole union before setting the type, so that two events of one type are equal byte
// for byte, as the memcmp in the quit test needs.
SDL_Event eventOfType(Uint8 type)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = type;
    return event;
}

// A task that notes the frame numbers of its updates and renders: "u2 r2 u3 r3".
class FrameNoter : public Scripted {
public:
    // Both callbacks hold a copy of the system pointer but a reference to notes, so the string
    // must outlive the task's last frame. The frame number is the counter plus one because the
    // counter holds the frames already completed: during frame 2 it is 1. onUpdate is tested first
    // because calling an empty std::function throws.
    FrameNoter(Tamo::System* system, std::string& notes, std::function<void(int frame)> onUpdate = {})
        : Scripted(
            [=, &notes] {
                const int frame = system->getFrameCount() + 1;
                notes += (notes.empty() ? "u" : " u") + std::to_string(frame);
                if (onUpdate) {
                    onUpdate(frame);
                }
            },
            [=, &notes] { notes += " r" + std::to_string(system->getFrameCount() + 1); })
    {
    }
};

// Inserts a FrameNoter that quits from its own update. The quit is only an event in the queue, so
// the frame still goes on to its render, and the notes end with both, as in "u8 r8" for a
// quitFrame of 8.
void insertNoterQuittingIn(Tamo::System* system, std::string& notes, int quitFrame)
{
    system->getTaskMgr()->insert(0,
                                 new FrameNoter(system, notes,
                                                [system, quitFrame](int frame) {
                                                    if (frame == quitFrame) {
                                                        system->quit();
                                                    }
                                                }),
                                 nullptr);
}

using SystemLoop = SeamTest;

TEST_F(SystemLoop, PollEventsDropsEventsBeforeAQuitAndLeavesTheOnesBehindIt)
{
    Tamo::System* system = initializedSystem();
    for (Uint8 type : {SDL_KEYDOWN, SDL_MOUSEMOTION, SDL_QUIT, SDL_KEYUP}) {
        fake::sdlCore().events.push_back(eventOfType(type));
    }
    // Polling takes events off up to and including the quit: the key press and the mouse motion
    // are lost, while the key release waits for the next call, which finds no quit and empties the
    // queue.
    EXPECT_FALSE(system->pollEvents());
    ASSERT_EQ(fake::sdlCore().events.size(), 1u);
    EXPECT_EQ(fake::sdlCore().events.front().type, SDL_KEYUP);
    EXPECT_TRUE(system->pollEvents());
    EXPECT_TRUE(fake::sdlCore().events.empty());
}

TEST_F(SystemLoop, QuitQueuesAQuitEventWhoseOtherBytesAreZero)
{
    initializedSystem()->quit();
    ASSERT_EQ(fake::sdlCore().events.size(), 1u);
    const SDL_Event expected = eventOfType(SDL_QUIT);
    EXPECT_EQ(std::memcmp(&fake::sdlCore().events.front(), &expected, sizeof expected), 0);
}

struct Wait {
    const char* name;
    Uint32 clockAtStart;
    int milliseconds;
    int delays;
};

void PrintTo(const Wait& w, std::ostream* out) { *out << w.name; }

// The last row starts 6 ms before the 32-bit counter returns to 0 and ends at 4. Unsigned
// subtraction still gives 4 - 0xFFFFFFFA = 10 ms elapsed, whereas a comparison with an end time of
// 4 would return at once.
const Wait WAITS[] = {
    {"ZeroReturnsAtOnce", 100, 0, 0},
    {"NegativeReturnsAtOnce", 100, -5, 0},
    {"OneSleepsOneStep", 100, 1, 1},
    {"TenSleepsTenSteps", 100, 10, 10},
    {"AcrossTheTickCounterWrapEndsOnTime", 0xFFFFFFFAu, 10, 10},
};

class SystemWait : public SeamTest, public testing::WithParamInterface<Wait> {};

TEST_P(SystemWait, SleepsInOneMillisecondStepsForTheTimeAsked)
{
    Tamo::System* system = initializedSystem();
    fake::sdlCore().ticks = GetParam().clockAtStart;
    fake::log().clear();
    system->wait(GetParam().milliseconds);
    EXPECT_EQ(fake::log().callsOf("SDL_Delay(1)").size(), std::size_t(GetParam().delays));
    EXPECT_EQ(fake::log().calls().size(), std::size_t(GetParam().delays));
}

INSTANTIATE_TEST_SUITE_P(System, SystemWait, testing::ValuesIn(WAITS),
                         [](const testing::TestParamInfo<Wait>& info) { return std::string(info.param.name); });

// Used before initialize, these report and still do their work, which needs no manager.
struct Early {
    const char* name;
    void (*use)(Tamo::System*);
    int delays;
    std::size_t eventsLeft;
};

void PrintTo(const Early& e, std::ostream* out) { *out << e.name; }

// wait still sleeps its 3 ms and quit still queues its event, while polling the empty queue leaves
// it empty and run returns without a single delay or presented frame.
const Early EARLY_USES[] = {
    {"Wait", [](Tamo::System* s) { s->wait(3); }, 3, 0},
    {"Quit", [](Tamo::System* s) { s->quit(); }, 0, 1},
    {"PollEvents", [](Tamo::System* s) { s->pollEvents(); }, 0, 0},
    {"Run", [](Tamo::System* s) { s->run(); }, 0, 0},
};

class UseBeforeInitialize : public SeamTest, public testing::WithParamInterface<Early> {};

TEST_P(UseBeforeInitialize, ReportsAndDoesOnlyWhatNeedsNoManager)
{
    Tamo::System* system = Tamo::System::getInstance();
    rig::StderrCapture stderrText;
    GetParam().use(system);
    EXPECT_TRUE(rig::hasReport(stderrText.text(),
                               "isInitialized_ && \"System が初期化されていません。\" (System is not initialized)"));
    EXPECT_EQ(fake::log().callsOf("SDL_Delay(").size(), std::size_t(GetParam().delays));
    EXPECT_EQ(fake::sdlCore().events.size(), GetParam().eventsLeft);
    EXPECT_EQ(fake::log().indexOf("SDL_GL_SwapBuffers"), -1);
}

INSTANTIATE_TEST_SUITE_P(System, UseBeforeInitialize, testing::ValuesIn(EARLY_USES),
                         [](const testing::TestParamInfo<Early>& info) { return std::string(info.param.name); });

TEST_F(SystemLoop, AFrameClearsRunsTheTasksPresentsAndThenSleeps)
{
    Tamo::System* system = initializedSystem();
    // The quit comes from the render, the last task step of a frame, and the frame must still be
    // presented and slept out before run returns.
    system->getTaskMgr()->insert(0,
                                 new Scripted([] { fake::log().record("update"); },
                                              [system] {
                                                  fake::log().record("render");
                                                  system->quit();
                                              }),
                                 nullptr);
    system->run();
    // The task runs in the second frame: the first one only activated it.
    const fake::Log& log = fake::log();
    const int update = log.indexOf("update");
    const int clear = log.indexOf("glClear", log.indexOf("glClear") + 1);
    const int render = log.indexOf("render", update);
    const int swap = log.indexOf("SDL_GL_SwapBuffers", render);
    // Searched from the render on, because the first frame slept as well and its delay would be
    // found instead.
    const int sleep = log.indexOf("SDL_Delay(1)", render);
    ASSERT_NE(render, -1);
    EXPECT_NE(clear, -1);
    EXPECT_LT(clear, update);
    EXPECT_LT(render, swap);
    EXPECT_LT(swap, sleep);
    EXPECT_EQ(log.indexOf("glClear", render), -1) << "no further frame";
}

TEST_F(SystemLoop, AFrameOverItsBudgetWaitsNotAndTheNextGetsAFullBudget)
{
    Tamo::System* system = initializedSystem();
    int updates = 0;
    system->getTaskMgr()->insert(0, new Scripted([&] {
                                     fake::log().record("update");
                                     if (++updates == 1) {
                                         // The fake clock otherwise moves only with the delays, so
                                         // this frame takes 19 + 1 = 20 ms of a 16 ms budget; 16 -
                                         // 20 leaves a wait of -4, which returns at once.
                                         fake::sdlCore().ticks += 19;  // with the fixed 1 ms delay, a 20 ms frame
                                     } else {
                                         system->quit();
                                     }
                                 }),
                                 nullptr);
    system->run();
    const fake::Log& log = fake::log();
    const int first = log.indexOf("update");
    ASSERT_NE(first, -1);
    const int second = log.indexOf("update", first + 1);
    ASSERT_NE(second, -1);
    // A frame sleeps after its tasks have run, so the part of the log between two updates holds
    // the sleeps of one frame. Up to the first update these are the sleeps of frame 1: 1 + 15 =
    // 16.
    EXPECT_EQ(log.callsOf("SDL_Delay(", 0, first).size(), 16u)
        << "a frame of no work: the fixed delay and a 15 ms wait";
    EXPECT_EQ(log.callsOf("SDL_Delay(", first, second).size(), 1u) << "a 20 ms frame: the fixed delay, then wait(-4)";
    // The 4 ms overrun is not taken from this frame: it sleeps 16 times again, not 12.
    EXPECT_EQ(log.callsOf("SDL_Delay(", second).size(), 16u) << "the frame after it: a full budget";
}

TEST_F(SystemLoop, EscapeInAGameFrameEndsRunAfterThatFrameIsPresented)
{
    Tamo::System* system = initializedSystem();
    std::string notes;
    system->getTaskMgr()->insert(0, new FrameNoter(system, notes), nullptr);
    pressKeysByFrame(system,
                     [](int frame) { return frame == 3 ? std::vector<SDLKey>{SDLK_ESCAPE} : std::vector<SDLKey>{}; });
    system->run();
    EXPECT_EQ(notes, "u2 r2 u3 r3");
    EXPECT_EQ(system->getFrameCount(), 3);
    // Three frames are presented but only two are noted, since the first one only activates the
    // task.
    EXPECT_EQ(fake::log().callsOf("SDL_GL_SwapBuffers").size(), 3u);
}

TEST_F(SystemLoop, AScreenFrameRunsNoTaskAndIgnoresEscapeButIsCounted)
{
    Tamo::System* system = initializedSystem();
    std::string notes;
    insertNoterQuittingIn(system, notes, 6);
    // F2 opens the volume screen in frame 3; ESC is held from its first frame on and ENTER
    // leaves it, so the tasks come back whichever way the screen reads its keys.
    pressKeysByFrame(system, [](int frame) {
        std::vector<SDLKey> keys;
        if (frame == 3) keys.push_back(SDLK_F2);
        if (frame >= 4) keys.push_back(SDLK_ESCAPE);
        if (frame == 5) keys.push_back(SDLK_RETURN);
        return keys;
    });
    system->run();
    // Frame 3 sees F2 but still runs its tasks; the screen begins with frame 4. Escape is held in
    // frames 4 and 5 and would end the run there if they were game frames.
    EXPECT_EQ(notes.find("u4"), std::string::npos) << notes;
    EXPECT_EQ(notes.substr(0, 11), "u2 r2 u3 r3") << notes;
    EXPECT_EQ(notes.substr(notes.size() - 5), "u6 r6") << notes;
    EXPECT_EQ(system->getFrameCount(), 6);
}

// Both screens are asked for, and they come one after the other: ENTER leaves the volume
// screen in frame 5, F1 then leaves the key screen in frame 7 (the volume screen would
// ignore it), and the tasks are back in frame 8. A quit in frame 12 ends the run either way.
TEST_F(SystemLoop, F1AndF2InOneFrameOpenTheVolumeScreenThenTheKeyScreen)
{
    Tamo::System* system = initializedSystem();
    std::string notes;
    insertNoterQuittingIn(system, notes, 8);
    // The hook runs inside the sleep, when the finished frame is already counted, so the counter
    // plus one is the frame about to start. It rewrites the whole key state each time, so a key
    // set for one frame is up again in the next.
    fake::sdlCore().onDelay = [system](Uint32) {
        const int frame = system->getFrameCount() + 1;
        std::memset(fake::sdlInput().keys, 0, sizeof fake::sdlInput().keys);
        fake::sdlInput().keys[SDLK_F1] = frame == 3 || frame == 7;
        fake::sdlInput().keys[SDLK_F2] = frame == 3;
        fake::sdlInput().keys[SDLK_RETURN] = frame == 5;
        // A fallback in case the noter never reaches frame 8. The hook runs for each 1 ms delay,
        // so without the check for an empty queue one sleep could queue many quits.
        if (frame == 12 && fake::sdlCore().events.empty()) {
            fake::sdlCore().events.push_back(eventOfType(SDL_QUIT));
        }
    };
    system->run();
    EXPECT_EQ(notes, "u2 r2 u3 r3 u8 r8");
}

TEST_F(SystemLoop, AQuitWhileAScreenIsOpenEndsRunWithoutRunningATask)
{
    Tamo::System* system = initializedSystem();
    std::string notes;
    system->getTaskMgr()->insert(0, new FrameNoter(system, notes), nullptr);
    fake::sdlCore().onDelay = [system](Uint32) {
        std::memset(fake::sdlInput().keys, 0, sizeof fake::sdlInput().keys);
        fake::sdlInput().keys[SDLK_F2] = system->getFrameCount() + 1 == 3;
        // Frame 4 is the first frame of the screen. The quit is queued in the sleep after it, so
        // run ends with the counter at 4 and no note for that frame.
        if (system->getFrameCount() == 4 && fake::sdlCore().events.empty()) {
            fake::sdlCore().events.push_back(eventOfType(SDL_QUIT));
        }
    };
    system->run();
    EXPECT_EQ(notes, "u2 r2 u3 r3");
    EXPECT_EQ(system->getFrameCount(), 4);
}

// A run ended by a quit while a screen was open; the next run starts with the tasks.
class ScreenOpenAtTheEnd : public SeamTest, public testing::WithParamInterface<SDLKey> {};

TEST_P(ScreenOpenAtTheEnd, TheNextRunStartsWithTheTasks)
{
    Tamo::System* system = initializedSystem();
    std::string notes;
    system->getTaskMgr()->insert(0, new FrameNoter(system, notes), nullptr);
    const SDLKey key = GetParam();
    fake::sdlCore().onDelay = [system, key](Uint32) {
        std::memset(fake::sdlInput().keys, 0, sizeof fake::sdlInput().keys);
        fake::sdlInput().keys[key] = system->getFrameCount() + 1 == 3;
        // At least 4 and not exactly 4, so that the second run is ended too, after its single
        // frame 5. Queuing one quit at a time matters here: pollEvents leaves what stands behind a
        // quit, and a leftover one would end the next run before its tasks ran.
        if (system->getFrameCount() >= 4 && fake::sdlCore().events.empty()) {
            fake::sdlCore().events.push_back(eventOfType(SDL_QUIT));
        }
    };
    system->run();
    ASSERT_EQ(notes, "u2 r2 u3 r3");
    system->run();
    // The task was activated in the first run, so it is updated in the very first frame of the
    // second, and no frame goes to the screen that was left open.
    EXPECT_EQ(notes, "u2 r2 u3 r3 u5 r5");
}

INSTANTIATE_TEST_SUITE_P(System, ScreenOpenAtTheEnd, testing::Values(SDLK_F1, SDLK_F2),
                         [](const testing::TestParamInfo<SDLKey>& info) {
                             return std::string(info.param == SDLK_F1 ? "KeyScreen" : "VolumeScreen");
                         });

TEST_F(SystemLoop, TheFrameCounterContinuesAcrossTwoRuns)
{
    Tamo::System* system = initializedSystem();
    int updates = 0;
    system->getTaskMgr()->insert(0, new Scripted([&] {
                                     // Every second update quits. Frame 1 only activates the task,
                                     // so updates 1 and 2 fall in frames 2 and 3; the second run
                                     // has updates 3 and 4 in frames 4 and 5.
                                     if (++updates % 2 == 0) {
                                         system->quit();
                                     }
                                 }),
                                 nullptr);
    system->run();
    EXPECT_EQ(system->getFrameCount(), 3);
    system->run();
    EXPECT_EQ(system->getFrameCount(), 5);
}

}
