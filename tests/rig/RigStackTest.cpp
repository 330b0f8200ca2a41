// The real stack that the other tests stand on: an OpenGL window of SDL 1.2 on the private
// X server, a frame read back, and a software joystick seen through SDL 1.2.
#include "rig/Pixels.h"
#include "rig/VirtualJoystick.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(RigStack, AWindowClearedToAColourReadsBackThatColourInEveryCorner)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    ASSERT_NE(SDL_SetVideoMode(320, 240, 0, SDL_OPENGL), nullptr) << SDL_GetError();
    glClearColor(1.0f, 0.0f, 128 / 255.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapBuffers();

    const rig::Frame frame = rig::Frame::readFront();
    ASSERT_EQ(frame.width(), 320);
    ASSERT_EQ(frame.height(), 240);
    const rig::Rgb expected{255, 0, 128};
    for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 239}, {319, 239}}) {
        EXPECT_EQ(frame.at(x, y), expected) << "at " << x << ", " << y;
    }
    SDL_Quit();
}

TEST(RigStack, AVirtualJoystickAttachedBeforeSdlStartsIsPadOne)
{
    rig::VirtualJoystick pad;
    ASSERT_TRUE(pad.isAttached());
    pad.setButton(3, true);
    pad.setAxis(0, -20000);

    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    ASSERT_GE(SDL_NumJoysticks(), 1);
    SDL_Joystick* joystick = SDL_JoystickOpen(0);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickUpdate();
    EXPECT_EQ(SDL_JoystickGetButton(joystick, 3), 1);
    EXPECT_EQ(SDL_JoystickGetButton(joystick, 2), 0);
    EXPECT_EQ(SDL_JoystickGetAxis(joystick, 0), -20000);
    SDL_JoystickClose(joystick);
    SDL_Quit();
}

}
