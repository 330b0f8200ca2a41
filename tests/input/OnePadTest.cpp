// One software pad seen through SDL 1.2: its buttons and axes drive pad 1's identifiers,
// and pad 2 stays up.
#include "PadSession.h"
#include "rig/VirtualJoystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using input::PadSession;

using namespace Tamo;

// Attached once for the whole executable, before any session starts SDL, and neutral at
// the start of each test.
rig::VirtualJoystick& neutralPad()
{
    // Built on the first call, so a test has to call this before it constructs its PadSession.
    // Later calls return the same device with whatever the previous test left on it, hence the
    // resets below.
    static rig::VirtualJoystick pad;
    for (int button = 0; button < 16; ++button) {
        pad.setButton(button, false);
    }
    pad.setAxis(0, 0);
    pad.setAxis(1, 0);
    return pad;
}

TEST(OnePad, EachDeviceButtonDrivesThePadButtonOneAboveItsIndex)
{
    // Both ends of the 16 buttons and two indices between them.
    const std::pair<int, int> buttons[] = {{0, J1_BTN1}, {1, J1_BTN2}, {7, J1_BTN8}, {15, J1_BTN16}};
    for (auto [index, id] : buttons) {
        // The reset releases the button of the previous pair; without it the second pass would
        // report two identifiers.
        rig::VirtualJoystick& pad = neutralPad();
        ASSERT_TRUE(pad.isAttached());
        pad.setButton(index, true);
        PadSession session;
        ASSERT_TRUE(session.isStarted()) << SDL_GetError();
        // The list covers the identifiers of both pads, so the comparison also fails when a button
        // drives something besides its own identifier.
        EXPECT_EQ(session.padInputsDown(), std::vector<int>{id}) << "device button " << index;
    }
}

struct AxisCase {
    int axis;
    short value;
    // Everything expected down, in ascending identifier order; empty when the axis counts as
    // centred.
    std::vector<int> down;
};

TEST(OnePad, AnAxisCountsOnlyStrictlyBeyond1000)
{
    // Each direction is tried at the limit and one step past it: 1000 gives nothing, 1001 gives
    // J1_RIGHT. The last row adds the extremes of a short, where -32768 has no positive
    // counterpart.
    const AxisCase cases[] = {
        {0, 1000, {}},          {0, 1001, {J1_RIGHT}}, {0, -1000, {}}, {0, -1001, {J1_LEFT}},
        {1, 1000, {}},          {1, 1001, {J1_DOWN}},  {1, -1000, {}}, {1, -1001, {J1_UP}},
        {0, 32767, {J1_RIGHT}}, {1, -32768, {J1_UP}},  {0, 0, {}},
    };
    for (const AxisCase& c : cases) {
        neutralPad().setAxis(c.axis, c.value);
        PadSession session;
        ASSERT_TRUE(session.isStarted()) << SDL_GetError();
        EXPECT_EQ(session.padInputsDown(), c.down) << "axis " << c.axis << " at " << c.value;
    }
}

TEST(OnePad, WithOnePadAttachedPadTwoStaysUpWhateverPadOneDoes)
{
    rig::VirtualJoystick& pad = neutralPad();
    for (int button = 0; button < 16; ++button) {
        pad.setButton(button, true);
    }
    pad.setAxis(0, -32768);
    pad.setAxis(1, 32767);
    PadSession session;
    ASSERT_TRUE(session.isStarted()) << SDL_GetError();
    // padInputsDown walks the identifiers upwards, so the directions come before the buttons.
    std::vector<int> expected = {J1_LEFT, J1_DOWN};
    for (int id = J1_BTN1; id <= J1_BTN16; ++id) {
        expected.push_back(id);
    }
    EXPECT_EQ(session.padInputsDown(), expected);
}

TEST(OnePad, AHeldButtonIsTriggeredOnceAndReleasedWhenLetGo)
{
    rig::VirtualJoystick& pad = neutralPad();
    PadSession session;
    ASSERT_TRUE(session.isStarted()) << SDL_GetError();
    InputMgrImpl& input = session.input();
    // The button changes while the session is running, and only the following update makes it
    // visible. A second update with the button still down tells held from triggered.
    pad.setButton(2, true);
    input.update();
    EXPECT_TRUE(input.isTriggered(J1_BTN3));
    input.update();
    EXPECT_TRUE(input.isPressed(J1_BTN3));
    EXPECT_FALSE(input.isTriggered(J1_BTN3));
    pad.setButton(2, false);
    input.update();
    EXPECT_TRUE(input.isReleased(J1_BTN3));
}

}
