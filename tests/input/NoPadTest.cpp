// No pad attached: the manager opens nothing and the 40 pad identifiers stay up.
#include "PadSession.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using input::PadSession;

TEST(NoPad, WithoutAPadAll40PadIdentifiersStayUp)
{
    PadSession session;
    ASSERT_TRUE(session.isStarted()) << SDL_GetError();
    ASSERT_EQ(SDL_NumJoysticks(), 0) << "this machine has a joystick of its own";
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(session.padInputsDown(), std::vector<int>()) << "frame " << frame;
    }
    EXPECT_FALSE(SDL_JoystickOpened(0));
}

}
