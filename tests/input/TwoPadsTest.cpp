// Two software pads: the second attached is pad 2; a pad with fewer than 16 buttons has
// the rest up.
#include "PadSession.h"
#include "rig/VirtualJoystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using input::PadSession;

using namespace Tamo;

TEST(TwoPads, TheSecondPadDrivesPadTwoAndItsMissingButtonsStayUp)
{
    rig::VirtualJoystick first;
    rig::VirtualJoystick second(2, 4);
    ASSERT_TRUE(first.isAttached() && second.isAttached());
    first.setButton(0, true);
    second.setButton(3, true);
    second.setAxis(0, -20000);
    PadSession session;
    ASSERT_TRUE(session.isStarted()) << SDL_GetError();
    EXPECT_EQ(session.padInputsDown(), (std::vector<int>{J1_BTN1, J2_LEFT, J2_BTN4}));
}

}
