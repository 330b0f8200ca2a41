// The pads through the fake joystick functions: which devices are opened and closed, what
// update reads and in which order, and devices that fail.
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "fakes/FakeLog.h"
#include "fakes/FakeSdlInput.h"

#include <string>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

// The log entries of one pad's reads in one update: buttons 0 to 15, then axes 0 and 1. They go
// through fake::call so that the text compares equal to the recorded entries.
std::vector<std::string> expectedPadReads(int device)
{
    std::vector<std::string> calls;
    for (int button = 0; button < 16; ++button) {
        calls.push_back(fake::call("SDL_JoystickGetButton", device, button));
    }
    calls.push_back(fake::call("SDL_JoystickGetAxis", device, 0));
    calls.push_back(fake::call("SDL_JoystickGetAxis", device, 1));
    return calls;
}

TEST_F(SeamInput, OnlyTheFirstTwoOfThreeDevicesAreOpened)
{
    // Set before the manager is built, because its constructor opens the devices: the log is
    // checked here without any update.
    fake::sdlInput().joystickCount = 3;
    InputMgrImpl input;
    EXPECT_EQ(fake::log().callsOf("SDL_JoystickOpen("),
              (std::vector<std::string>{"SDL_JoystickOpen(0)", "SDL_JoystickOpen(1)"}));
}

TEST_F(SeamInput, WithOneDeviceOnlyPadOneIsOpened)
{
    fake::sdlInput().joystickCount = 1;
    InputMgrImpl input;
    EXPECT_EQ(fake::log().callsOf("SDL_JoystickOpen("), std::vector<std::string>{"SDL_JoystickOpen(0)"});
}

TEST_F(SeamInput, UpdateReadsKeyboardThenSixteenButtonsAndTwoAxesOfEachPadInOrder)
{
    fake::sdlInput().joystickCount = 2;
    InputMgrImpl input;
    // Drops the constructor's calls, so that the log holds those of update alone.
    fake::log().clear();
    input.update();
    // SDL's joystick getters return the state of the last SDL_JoystickUpdate, so that call has to
    // come before the first pad read.
    std::vector<std::string> expected = {"SDL_GetKeyState(NULL)", "SDL_JoystickUpdate()"};
    for (int device : {0, 1}) {
        const std::vector<std::string> reads = expectedPadReads(device);
        expected.insert(expected.end(), reads.begin(), reads.end());
    }
    EXPECT_EQ(fake::log().calls(), expected);
}

TEST_F(SeamInput, PadTwosDeviceDrivesPadTwosIdentifiersOnly)
{
    fake::sdlInput().joystickCount = 2;
    // The first index is the device, the second the button or axis. The axis values lie one step
    // beyond the limit of 1000.
    fake::sdlInput().buttons[1][0] = 1;
    fake::sdlInput().buttons[1][15] = 1;
    fake::sdlInput().axes[1][0] = -1001;
    fake::sdlInput().axes[1][1] = 1001;
    InputMgrImpl input;
    input.update();
    std::vector<int> pressed;
    // The scan starts at pad 1's first identifier, so an input landing on the wrong pad would show
    // up in the list.
    for (int id = J1_LEFT; id <= J2_BTN16; ++id) {
        if (input.isPressed(id)) {
            pressed.push_back(id);
        }
    }
    EXPECT_EQ(pressed, (std::vector<int>{J2_LEFT, J2_DOWN, J2_BTN1, J2_BTN16}));
}

TEST_F(SeamInput, ADeviceThatFailsToOpenIsAnAbsentPadAndIsNeverClosed)
{
    fake::sdlInput().joystickCount = 2;
    // Both devices hold button 0 but only device 0 refuses to open. Device 1 must stay pad 2 and
    // not move up into the free place.
    fake::sdlInput().isOpenRefused[0] = true;
    fake::sdlInput().buttons[0][0] = 1;
    fake::sdlInput().buttons[1][0] = 1;
    {
        InputMgrImpl input;
        input.update();
        EXPECT_FALSE(input.isPressed(J1_BTN1));
        EXPECT_TRUE(input.isPressed(J2_BTN1));
        EXPECT_EQ(fake::log().indexOf("SDL_JoystickGetButton(-1"), -1);
        // From here on the log receives only what the destructor does at the end of this block.
        fake::log().clear();
    }
    EXPECT_EQ(fake::log().callsOf("SDL_JoystickClose("), std::vector<std::string>{"SDL_JoystickClose(1)"});
}

TEST_F(SeamInput, DestructionClosesBothPadsAndThenShutsDownTheJoystickSubsystem)
{
    fake::sdlInput().joystickCount = 2;
    {
        InputMgrImpl input;
        fake::log().clear();
    }
    // Each pad is checked with SDL_JoystickOpened just before it is closed. The subsystem goes
    // last, since the open devices belong to it.
    EXPECT_EQ(fake::log().calls(),
              (std::vector<std::string>{"SDL_JoystickOpened(0)", "SDL_JoystickClose(0)", "SDL_JoystickOpened(1)",
                                        "SDL_JoystickClose(1)", fake::call("SDL_QuitSubSystem", SDL_INIT_JOYSTICK)}));
}

TEST_F(SeamInput, WithoutDevicesNothingIsClosedButTheSubsystemIsShutDown)
{
    {
        InputMgrImpl input;
        input.update();
        fake::log().clear();
    }
    // Comparing the whole log also rules out an SDL_JoystickOpened query for a pad that was not
    // there.
    EXPECT_EQ(fake::log().calls(), std::vector<std::string>{fake::call("SDL_QuitSubSystem", SDL_INIT_JOYSTICK)});
}

}
