// The keyboard through the fake key state array: which key code drives which identifier.
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "fakes/FakeSdlInput.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

// The keys that drive an identifier, as runs of SDL key codes and identifiers counting up
// together; every other key code drives nothing.
struct KeyRun {
    // An SDL key code, used as the index into the key state array. {97, K_A, 26} maps codes 97 to
    // 122 onto K_A to K_Z.
    int firstKeyCode;
    int firstId;
    int count;
};

// The arrow keys need a row each because their codes run up, down, right, left, an order the
// identifiers do not follow.
const KeyRun DRIVEN_KEYS[] = {
    {48, K_0, 10},        {97, K_A, 26},      {276, K_LEFT, 1},     {275, K_RIGHT, 1},    {273, K_UP, 1},
    {274, K_DOWN, 1},     {13, K_ENTER, 1},   {27, K_ESC, 1},       {32, K_SPACE, 1},     {9, K_TAB, 1},
    {304, K_LSHIFT, 1},   {303, K_RSHIFT, 1}, {306, K_LCTRL, 1},    {305, K_RCTRL, 1},    {308, K_LALT, 1},
    {307, K_RALT, 1},     {256, K_NUM0, 10},  {270, K_NUMPLUS, 1},  {269, K_NUMMINUS, 1}, {268, K_NUMSTAR, 1},
    {267, K_NUMSLASH, 1}, {266, K_NUMDOT, 1}, {271, K_NUMENTER, 1}, {282, K_F1, 15},
};

std::map<int, int> expectedIdOfKeyCode()
{
    std::map<int, int> ids;
    for (const KeyRun& run : DRIVEN_KEYS) {
        for (int i = 0; i < run.count; ++i) {
            // Runs must not overlap, or a later one would silently replace the identifier of an
            // earlier one.
            ids[run.firstKeyCode + i] = run.firstId + i;
        }
    }
    return ids;
}

std::vector<int> pressedIds(InputMgrImpl& input)
{
    std::vector<int> pressed;
    // Scans the whole numbering, pads and virtual inputs included, so a key that drives a second
    // identifier shows up as an extra entry. The result is in ascending order.
    for (int id = 0; id < InputMgr::INPUT_COUNT_; ++id) {
        if (input.isPressed(id)) {
            pressed.push_back(id);
        }
    }
    return pressed;
}

TEST_F(SeamInput, EachKeyCodeDrivesItsIdentifierAndNoOther)
{
    const std::map<int, int> ids = expectedIdOfKeyCode();
    InputMgrImpl input;
    for (int keyCode = 0; keyCode < SDLK_LAST; ++keyCode) {
        // The expected list has at most one entry, so this relies on holdKeys letting go of the
        // key from the previous pass.
        holdKeys({keyCode});
        input.update();
        const auto found = ids.find(keyCode);
        const std::vector<int> expected = found == ids.end() ? std::vector<int>() : std::vector<int>{found->second};
        EXPECT_EQ(pressedIds(input), expected) << "key code " << keyCode;
    }
}

TEST_F(SeamInput, IdentifiersWithoutAKeyStayUpWhateverIsPressed)
{
    Uint8* keys = fake::sdlInput().keys;
    std::fill(keys, keys + SDLK_LAST, 1);
    InputMgrImpl input;
    input.update();
    for (int id : {INPUT_NONE, K_SHIFT, K_CTRL, K_ALT, K_F16, K_F17, K_F18, K_F19, K_F20, K_F21, K_F22, K_F23, K_F24}) {
        EXPECT_FALSE(input.isPressed(id)) << input.getInputName(id);
    }
    // Shows that the filled array did reach the manager; without it, the checks above would also
    // pass if no key were read.
    EXPECT_TRUE(input.isPressed(K_LSHIFT));
}

TEST_F(SeamInput, OnlyAStateByteOfOneCountsAsDown)
{
    // A test for any nonzero byte would add K_A to the result.
    fake::sdlInput().keys[SDLK_a] = 2;
    fake::sdlInput().keys[SDLK_b] = 1;
    InputMgrImpl input;
    input.update();
    EXPECT_EQ(pressedIds(input), std::vector<int>{K_B});
}

TEST_F(SeamInput, BeforeTheFirstUpdateNothingIsDownTriggeredOrReleased)
{
    Uint8* keys = fake::sdlInput().keys;
    std::fill(keys, keys + SDLK_LAST, 1);
    // The keys are already down, but update is not called, so the constructor must not take in
    // their state.
    InputMgrImpl input;
    for (int id = 0; id < InputMgr::INPUT_COUNT_; ++id) {
        EXPECT_FALSE(input.isPressed(id) || input.isTriggered(id) || input.isReleased(id)) << "identifier " << id;
    }
}

TEST_F(SeamInput, QueriesOutsideTheNumberingAnswerFalseEvenWithEverythingDown)
{
    Uint8* keys = fake::sdlInput().keys;
    std::fill(keys, keys + SDLK_LAST, 1);
    InputMgrImpl input;
    // Takes in the pressed keys first, so that a false answer comes from the range check and not
    // from an empty state.
    input.update();
    for (int id : {-1, -174, 174, 175, 1000, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(input.isPressed(id)) << id;
        EXPECT_FALSE(input.isTriggered(id)) << id;
        EXPECT_FALSE(input.isReleased(id)) << id;
    }
}

}
