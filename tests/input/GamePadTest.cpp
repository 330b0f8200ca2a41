// Software pads in the standard layout seen through SDL2's game-controller layer: numbered as
// they come, read by button and axis, plugged in and out while the session runs.
#include "PadSession.h"
#include "rig/CaseNames.h"
#include "rig/StderrCapture.h"
#include "rig/VirtualJoystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using input::PadSession;

using namespace Tamo;

// SDL2 gives a software pad of six axes and fifteen buttons the standard layout in that order.
constexpr int AXES = 6;
constexpr int BUTTONS = 15;
// A trigger's axis rests at its lowest value; left at 0 it would read as half pulled.
constexpr short TRIGGER_UP = -32768;

// A pad at rest: sticks centred, triggers up.
std::unique_ptr<rig::VirtualJoystick> restingPad()
{
    // Only the triggers need setting, since a stick's axes are centred at 0 already.
    auto pad = std::make_unique<rig::VirtualJoystick>(AXES, BUTTONS);
    pad->setAxis(PAD_TRIGGER_LEFT, TRIGGER_UP);
    pad->setAxis(PAD_TRIGGER_RIGHT, TRIGGER_UP);
    return pad;
}

// Holds one software pad and a session that sees it. The pad is declared first, so it is attached
// before the session starts and is found at the start instead of arriving as a later event. Tests
// change the pad, then call input().update() to have the change sampled.
class GamePad : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pad_->isAttached());
        ASSERT_TRUE(session_.isStarted()) << SDL_GetError();
        // Samples the resting pad once, so that a button pressed by a test counts as newly
        // triggered in its next frame.
        input().update();
    }

    // Software pads outlive the session unless unplugged: the next test starts with none.
    void TearDown() override { pad_->detach(); }

    InputMgrImpl& input() { return session_.input(); }

    // Must stay above session_: members are initialised in the order of their declaration.
    std::unique_ptr<rig::VirtualJoystick> pad_ = restingPad();
    PadSession session_;
};

TEST_F(GamePad, APadThereAtTheStartIsPadOneWithItsNameAndType)
{
    EXPECT_EQ(input().getPadCount(), 1);
    EXPECT_TRUE(input().isPadConnected(1));
    EXPECT_FALSE(input().isPadConnected(2));
    EXPECT_STRNE(input().getPadName(1), "");
    EXPECT_STREQ(input().getPadName(2), "");
    EXPECT_EQ(input().getPadType(1), PAD_TYPE_VIRTUAL);
}

TEST_F(GamePad, NumbersOutsideThePadsAndButtonsAnswerNothing)
{
    // A is held down so that the false answers below come from the bad numbers and not from a pad
    // at rest.
    pad_->setButton(PAD_A, true);
    input().update();
    EXPECT_FALSE(input().isPadPressed(0, PAD_A));
    // Pads count from 1 to PAD_COUNT_, while buttons and axes count from 0; each query here is one
    // step outside its range.
    EXPECT_FALSE(input().isPadPressed(InputMgr::PAD_COUNT_ + 1, PAD_A));
    EXPECT_FALSE(input().isPadPressed(1, PAD_DPAD_RIGHT + 1));
    EXPECT_FALSE(input().isPadPressed(1, -1));
    EXPECT_EQ(input().getPadAxis(1, PAD_TRIGGER_RIGHT + 1), 0.0F);
    EXPECT_FALSE(input().isPadConnected(0));
}

class GamePadButton : public GamePad, public testing::WithParamInterface<int> {};

// Four frames follow one press: triggered and held, held only, released, then nothing. The
// triggered and released flags last a single frame each.
TEST_P(GamePadButton, IsTriggeredHeldAndReleased)
{
    const int button = GetParam();
    pad_->setButton(button, true);
    input().update();
    EXPECT_TRUE(input().isPadTriggered(1, button));
    EXPECT_TRUE(input().isPadPressed(1, button));
    input().update();
    EXPECT_TRUE(input().isPadPressed(1, button));
    EXPECT_FALSE(input().isPadTriggered(1, button));
    pad_->setButton(button, false);
    input().update();
    EXPECT_TRUE(input().isPadReleased(1, button));
    EXPECT_FALSE(input().isPadPressed(1, button));
    input().update();
    EXPECT_FALSE(input().isPadReleased(1, button));
}

INSTANTIATE_TEST_SUITE_P(Standard, GamePadButton,
                         testing::Values(PAD_A, PAD_B, PAD_X, PAD_Y, PAD_BACK, PAD_GUIDE, PAD_START, PAD_LEFT_STICK,
                                         PAD_RIGHT_STICK, PAD_LEFT_SHOULDER, PAD_RIGHT_SHOULDER, PAD_DPAD_UP,
                                         PAD_DPAD_DOWN, PAD_DPAD_LEFT, PAD_DPAD_RIGHT));

// The axis is 0 for the stick's x and 1 for its y, and is added to the first axis of the stick
// under test. The dead zone is a radius, as a fraction of full deflection.
struct AxisCase {
    const char* name;
    short x;
    short y;
    float deadZone;
    int axis;
    float expected;
};

class GamePadStick : public GamePad, public testing::WithParamInterface<AxisCase> {};

// A stick's axis pair is set on the left stick, then on the right one.
TEST_P(GamePadStick, ReadsPastTheRadialDeadZone)
{
    const AxisCase& c = GetParam();
    input().setPadDeadZone(c.deadZone);
    // Relies on each stick's y axis following its x axis directly, so that first + 1 is the y of
    // the same stick.
    for (const int first : {PAD_LEFT_X, PAD_RIGHT_X}) {
        pad_->setAxis(first, c.x);
        pad_->setAxis(first + 1, c.y);
        input().update();
        EXPECT_NEAR(input().getPadAxis(1, first + c.axis), c.expected, 1e-4) << "stick at axis " << first;
        // Centres the stick again, so that the left one is at rest while the right one is read.
        pad_->setAxis(first, 0);
        pad_->setAxis(first + 1, 0);
    }
}

// The expected value is the distance past the dead zone's edge over the range left: 19660 / 32767
// is 0.6, and (0.6 - 0.2) / 0.8 = 0.5. The lowest value, -32768, must give exactly the opposite of
// 32767 and no more than -1. A dead zone of 1 leaves a range of zero, where the answer must be 0
// and not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Sticks, GamePadStick,
    testing::Values(AxisCase{"RightEnd", 32767, 0, 0.2F, 0, 1.0F}, AxisCase{"LeftEnd", -32768, 0, 0.2F, 0, -1.0F},
                    AxisCase{"DownEnd", 0, 32767, 0.2F, 1, 1.0F}, AxisCase{"UpEnd", 0, -32768, 0.2F, 1, -1.0F},
                    AxisCase{"InsideTheDeadZone", 6000, 0, 0.2F, 0, 0.0F},
                    // 0.15 on each axis is 0.2121 from the centre: out of the circle, where a
                    // square's dead zone would still hold it; 0.0152 past its edge of 0.8, along
                    // the diagonal.
                    AxisCase{"DiagonalPastTheCircle", 4915, 4915, 0.2F, 0, 0.70711F * 0.0121320F / 0.8F},
                    AxisCase{"HalfWayPastTheEdge", 19660, 0, 0.2F, 0, 0.5F},
                    AxisCase{"NoDeadZone", 16384, 0, 0.0F, 0, 16384.0F / 32767.0F},
                    AxisCase{"WholeDeadZone", 32767, 0, 1.0F, 0, 0.0F}),
    rig::nameOfCase<AxisCase>);

struct TriggerCase {
    const char* name;
    short value;
    float expected;
};

class GamePadTrigger : public GamePad, public testing::WithParamInterface<TriggerCase> {};

TEST_P(GamePadTrigger, ReadsFromZeroToOne)
{
    const TriggerCase& c = GetParam();
    // Without a dead zone the whole travel counts, so the middle value 0 reads as 0.5.
    input().setPadDeadZone(0.0F);
    for (const int axis : {PAD_TRIGGER_LEFT, PAD_TRIGGER_RIGHT}) {
        pad_->setAxis(axis, c.value);
        input().update();
        // The tolerance is wider than for the sticks: the trigger's full signed range is squeezed
        // into half as many steps on the way.
        EXPECT_NEAR(input().getPadAxis(1, axis), c.expected, 1e-3) << "trigger axis " << axis;
        pad_->setAxis(axis, TRIGGER_UP);
    }
}

INSTANTIATE_TEST_SUITE_P(Triggers, GamePadTrigger,
                         testing::Values(TriggerCase{"Up", TRIGGER_UP, 0.0F}, TriggerCase{"Down", 32767, 1.0F},
                                         TriggerCase{"HalfWay", 0, 0.5F}),
                         rig::nameOfCase<TriggerCase>);

// Pad 1 is there and pad 2 is not. Rumble gives no answer to check, so the test asks only that
// both calls return and that pad 1 is still connected in the next frame.
TEST_F(GamePad, RumbleIsAcceptedWithOrWithoutMotors)
{
    input().rumblePad(1, 1.0F, 0.5F, 100);
    input().rumblePad(2, 1.0F, 1.0F, 100);
    input().update();
    EXPECT_TRUE(input().isPadConnected(1));
}

TEST_F(GamePad, PadsPluggedInAndOutKeepTheirNumbersAndComeBackToThem)
{
    // Starts after the session, so the message for pad 1's first connection is not among those
    // expected below.
    rig::StderrCapture errors;
    auto second = restingPad();
    ASSERT_TRUE(second->isAttached());
    input().update();
    EXPECT_EQ(input().getPadCount(), 2);
    EXPECT_TRUE(input().isPadConnected(2));

    pad_->detach();
    // Plugging in and out is noticed in update(); until then the pad still counts as connected.
    input().update();
    EXPECT_FALSE(input().isPadConnected(1));
    EXPECT_TRUE(input().isPadConnected(2)) << "the second pad keeps its number";
    EXPECT_EQ(input().getPadCount(), 1);

    second->setButton(PAD_B, true);
    second->setAxis(0, 32767);
    input().update();
    EXPECT_TRUE(input().isPadPressed(2, PAD_B));
    EXPECT_TRUE(input().isPressed(J2_BTN2)) << "a pad plugged in later drives pad 2's identifiers";
    EXPECT_TRUE(input().isPressed(J2_RIGHT));

    // Number 1 is the free one while the second pad holds 2, so a new pad takes it.
    pad_ = restingPad();
    input().update();
    EXPECT_TRUE(input().isPadConnected(1)) << "the first pad comes back to its number";
    EXPECT_EQ(input().getPadCount(), 2);
    const std::string name = input().getPadName(1);
    // TearDown detaches pad_ alone, so this one has to go here. No update() follows, which is why
    // no message tells of pad 2 leaving.
    second->detach();
    EXPECT_EQ(errors.text(),
              "Tamo: pad 2 connected: " + name + "\nTamo: pad 1 disconnected: " + name
                  + "\nTamo: pad 1 connected: " + name + "\n");
}

// What a recording carries of a frame gives the same answers when a replay hands it back.
TEST_F(GamePad, AFrameHandedBackAsAReplayDoesAnswersAsItDid)
{
    pad_->setButton(PAD_Y, true);
    pad_->setAxis(PAD_RIGHT_Y, -32768);
    pad_->setAxis(PAD_TRIGGER_LEFT, 32767);
    input().update();
    unsigned char physical[InputMgrImpl::FRAME_INPUT_COUNT];
    // The frame is copied out before the next update() samples a session without the pad.
    std::memcpy(physical, input().getPhysicalInputs(), sizeof physical);
    const MouseAndText frame = input().getMouseAndText();
    const std::string name = input().getPadName(1);
    // With the pad gone, whatever the manager answers after updateFrom() can come only from the
    // frame handed back.
    pad_->detach();
    input().update();
    ASSERT_FALSE(input().isPadConnected(1));

    input().updateFrom(physical, frame);
    EXPECT_TRUE(input().isPadConnected(1));
    EXPECT_EQ(input().getPadName(1), name);
    EXPECT_EQ(input().getPadType(1), PAD_TYPE_VIRTUAL);
    // Triggered and not merely held, because nothing was down in the frame just before.
    EXPECT_TRUE(input().isPadTriggered(1, PAD_Y));
    EXPECT_EQ(input().getPadAxis(1, PAD_RIGHT_Y), -1.0F);
    EXPECT_EQ(input().getPadAxis(1, PAD_TRIGGER_LEFT), 1.0F);
    // Puts an attached pad back for TearDown to detach.
    pad_ = restingPad();
}

// The third argument keeps the joystick out of the standard layout, so getPadCount() stays 0 while
// the older J1 identifiers still follow its first axis and button. It is set before the session
// starts, to show that the state is read without any change arriving later.
TEST(UnmappedJoystick, IsNoPadInTheLayoutAndStillDrivesPadOnesIdentifiers)
{
    rig::VirtualJoystick joystick(2, 16, false);
    ASSERT_TRUE(joystick.isAttached());
    joystick.setButton(0, true);
    joystick.setAxis(0, -32768);
    {
        PadSession session;
        ASSERT_TRUE(session.isStarted()) << SDL_GetError();
        // The identifiers come in ascending order, directions before buttons.
        EXPECT_EQ(session.padInputsDown(), (std::vector<int>{J1_LEFT, J1_BTN1}));
        EXPECT_EQ(session.input().getPadCount(), 0);
    }
    joystick.detach();
}

}
