// Real pointer events and typed text sent by xdotool to a game's window on the private X
// server, seen by a task frame by frame through the main loop. Each step of a script is sent
// once the game has seen the one before, so a busy machine only makes the run slower.
#include "rig/Cursor.h"
#include "rig/Keyboard.h"

#include <Tamo/InputMgr.h>
#include <Tamo/System.h>
#include <Tamo/Task.h>
#include <Tamo/TaskMgr.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamo;

// Ends a run whose events never came, after far more frames than any script needs.
constexpr int FRAMES_MAX = 3000;

// One frame as the game saw it.
struct Seen {
    int x = 0;
    int y = 0;
    bool pressed[MOUSE_X2 + 1] = {};
    bool triggered[MOUSE_X2 + 1] = {};
    bool released[MOUSE_X2 + 1] = {};
    int wheel = 0;
    std::string typed;
    bool isCursorVisible = false;
};

Seen seenBy(InputMgr& input)
{
    Seen seen;
    seen.x = input.getMouseX();
    seen.y = input.getMouseY();
    for (int button = MOUSE_LEFT; button <= MOUSE_X2; ++button) {
        seen.pressed[button] = input.isMousePressed(button);
        seen.triggered[button] = input.isMouseTriggered(button);
        seen.released[button] = input.isMouseReleased(button);
    }
    seen.wheel = input.getMouseWheel();
    seen.typed = input.getTypedText();
    seen.isCursorVisible = input.isMouseCursorVisible();
    return seen;
}

// xdotool commands with $w the game's window, and the frame in which the game has seen them.
struct Step {
    std::string commands;
    std::function<bool(const Seen&)> isSeen;
    // What the game does in the frame that saw the step, before the next is sent.
    std::function<void(InputMgr&)> then = {};
};

// Sends the steps one by one, each once the one before has been seen, and notes every frame.
class Driver : public Task {
public:
    Driver(const char* caption, std::vector<Step> steps) : Task(0, 0), caption_(caption), steps_(std::move(steps)) {}

    void update() override
    {
        InputMgr& input = *System::getInstance()->getInputMgr();
        frames.push_back(seenBy(input));
        if (next_ < steps_.size() && script_ && steps_[next_].isSeen(frames.back())) {
            script_->join();
            statuses.push_back(script_->status());
            script_.reset();
            seenAt.push_back(frames.size() - 1);
            if (steps_[next_].then) {
                steps_[next_].then(input);
            }
            ++next_;
        }
        if (next_ == steps_.size() || frames.size() >= static_cast<std::size_t>(FRAMES_MAX)) {
            System::getInstance()->quit();
        } else if (!script_) {
            script_ = std::make_unique<rig::KeyScript>(caption_, steps_[next_].commands, true);
        }
    }

    void render() override {}

    // The frames, the frame index at which each step was seen and each step's exit status.
    std::vector<Seen> frames;
    std::vector<std::size_t> seenAt;
    std::vector<int> statuses;

private:
    std::string caption_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::unique_ptr<rig::KeyScript> script_;
};

class MouseStack : public testing::Test {
protected:
    // Runs the steps in a game of a 320x240 screen; every step must be seen.
    Driver& run(const char* caption, std::vector<Step> steps)
    {
        const std::size_t count = steps.size();
        System* system = System::getInstance();
        system->initialize(false, 320, 240, caption);
        driver_ = new Driver(caption, std::move(steps));
        system->getTaskMgr()->insert(0, driver_, nullptr);
        system->run();
        EXPECT_EQ(driver_->seenAt.size(), count) << "a step was never seen, within " << FRAMES_MAX << " frames";
        EXPECT_EQ(driver_->statuses, std::vector<int>(driver_->statuses.size(), 0)) << "xdotool failed";
        return *driver_;
    }

    void TearDown() override { System::getInstance()->deleteInstance(); }

    Driver* driver_ = nullptr;
};

std::function<bool(const Seen&)> isAt(int x, int y)
{
    return [x, y](const Seen& s) { return s.x == x && s.y == y; };
}

std::function<bool(const Seen&)> isReleased(int button)
{
    return [button](const Seen& s) { return s.released[button]; };
}

TEST_F(MouseStack, InAWindowAClickADragTheWheelAndTheSideButtonsAreSeenWhereThePointerIs)
{
    int wheelUp = 0;
    int wheelDown = 0;
    const auto countWheel = [&](const Seen& s, int total) {
        (s.wheel > 0 ? wheelUp : wheelDown) += s.wheel;
        return wheelUp == 1 && wheelDown == total;
    };
    Driver& driver = run("mouse window",
                         {
                             {"mousemove --window $w 100 50", isAt(100, 50)},
                             {"mousedown 1", [](const Seen& s) { return s.triggered[MOUSE_LEFT]; }},
                             {"mousemove --window $w 200 150", isAt(200, 150)},
                             {"mouseup 1", isReleased(MOUSE_LEFT)},
                             {"click 3", isReleased(MOUSE_RIGHT)},
                             {"click 4", [&](const Seen& s) { return countWheel(s, 0); }},
                             {"click 5 click 5", [&](const Seen& s) { return countWheel(s, -2); }},
                             {"click 8", isReleased(MOUSE_X1)},
                             {"click 9", isReleased(MOUSE_X2)},
                             {"click 2", isReleased(MOUSE_MIDDLE)},
                         });
    ASSERT_EQ(driver.seenAt.size(), 10u);
    const Seen& pressedAt = driver.frames[driver.seenAt[1]];
    EXPECT_EQ(pressedAt.x, 100);
    EXPECT_EQ(pressedAt.y, 50);
    for (std::size_t frame = driver.seenAt[1]; frame < driver.seenAt[3]; ++frame) {
        EXPECT_TRUE(driver.frames[frame].pressed[MOUSE_LEFT]) << "the drag let go in frame " << frame;
    }
    const Seen& releasedAt = driver.frames[driver.seenAt[3]];
    EXPECT_EQ(releasedAt.x, 200);
    EXPECT_EQ(releasedAt.y, 150);
    EXPECT_EQ(wheelUp, 1);
    EXPECT_EQ(wheelDown, -2);
    for (int button = MOUSE_LEFT; button <= MOUSE_X2; ++button) {
        int triggers = 0;
        for (const Seen& s : driver.frames) {
            triggers += s.triggered[button] ? 1 : 0;
        }
        EXPECT_EQ(triggers, 1) << "button " << button;
    }
}

// The pointer is not captured at a press, which would cost two waits for the X server at
// every click; the X server still sends the window the drag's events, and the release.
TEST_F(MouseStack, ADragOutOfTheWindowStaysAtItsEdgeAndIsReleasedThere)
{
    Driver& driver = run("mouse drag out",
                         {
                             {"mousemove --window $w 100 50", isAt(100, 50)},
                             {"mousedown 1", [](const Seen& s) { return s.triggered[MOUSE_LEFT]; }},
                             {"mousemove --window $w 500 400", [](const Seen& s) { return s.x != 100; }},
                             {"mouseup 1", isReleased(MOUSE_LEFT)},
                         });
    ASSERT_EQ(driver.seenAt.size(), 4u);
    for (std::size_t frame = driver.seenAt[2]; frame <= driver.seenAt[3]; ++frame) {
        const Seen& s = driver.frames[frame];
        EXPECT_EQ(s.x, 319) << "frame " << frame;
        EXPECT_EQ(s.y, 239) << "frame " << frame;
        EXPECT_EQ(s.pressed[MOUSE_LEFT], frame < driver.seenAt[3]) << "frame " << frame;
    }
}

// The width that the frame is drawn into: the mode's.
int viewportWidth()
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return viewport[2];
}

// F11, held for frames since keys are sampled, switches, as a stored setting would win over
// initialize's; a second F11 leaves the
// window as the next test expects it. Xvfb's screen has no window manager, so the full-screen
// window is the 640x480 mode's size where the server put it; the 320x240 screen is centred
// in it, 160 and 120 pixels in.
TEST_F(MouseStack, InFullScreenThePointerIsInTheScreensPixelsWithTheMarginsOutside)
{
    run("mouse full screen",
        {
            {"mousemove --window $w 5 5 " + rig::holdKey("F11"), [](const Seen&) { return viewportWidth() == 640; }},
            // The cursor stays hidden across the mode change.
            {"mousemove --window $w 160 120",
             [](const Seen& s) { return s.x == 0 && s.y == 0 && !s.isCursorVisible && !rig::isCursorShown(); }},
            {"mousemove --window $w 479 359", isAt(319, 239)},
            {"mousemove --window $w 10 5", isAt(-150, -115)},
            {"mousemove --window $w 639 479", isAt(479, 359)},
            {"mousemove --window $w 300 200 click 1", isReleased(MOUSE_LEFT)},
            {rig::holdKey("F11"), [](const Seen&) { return viewportWidth() == 320; }},
        });
    ASSERT_EQ(driver_->seenAt.size(), 7u);
    const Seen& clicked = driver_->frames[driver_->seenAt[5]];
    EXPECT_EQ(clicked.x, 140);
    EXPECT_EQ(clicked.y, 80);
}

TEST_F(MouseStack, TheCursorIsHiddenUntilTheGameShowsIt)
{
    bool wasShownWhileHidden = true;
    run("mouse cursor",
        {
            {"mousemove --window $w 50 50", isAt(50, 50),
             [&](InputMgr& input) {
                 wasShownWhileHidden = rig::isCursorShown();
                 input.setMouseCursorVisible(true);
             }},
            {"mousemove --window $w 60 60", [](const Seen& s) { return s.x == 60 && rig::isCursorShown(); },
             [](InputMgr& input) { input.setMouseCursorVisible(false); }},
            {"mousemove --window $w 70 70", [](const Seen& s) { return s.x == 70 && !rig::isCursorShown(); }},
        });
    EXPECT_FALSE(wasShownWhileHidden);
}

// xdotool types a character that no key of the layout has by mapping a spare key to it for a
// moment; the pauses let the game read each key press while its mapping is still there.
TEST_F(MouseStack, TypedTextComesAsUtf8AcrossFramesWithoutBackspace)
{
    std::string typed;
    int framesWithText = 0;
    const auto collect = [&](const std::string& end) {
        return [&typed, &framesWithText, end](const Seen& s) {
            typed += s.typed;
            framesWithText += s.typed.empty() ? 0 : 1;
            return typed.size() >= end.size() && typed.compare(typed.size() - end.size(), end.size(), end) == 0;
        };
    };
    run("mouse typed text",
        {
            {"mousemove --window $w 20 20", isAt(20, 20)},
            {"type --delay 200 'Az \xC3\xA9\xF0\x9F\x98\x80'", collect("\xF0\x9F\x98\x80")},
            {"key --delay 200 BackSpace Return type --delay 200 '!'", collect("!")},
        });
    EXPECT_EQ(typed, "Az \xC3\xA9\xF0\x9F\x98\x80!");
    EXPECT_GE(framesWithText, 2);
}

}
