// The keyboard through the fake key state array and key events: which key code drives which
// identifier, and frames built from every press.
#include "MoreKeys.h"
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "fakes/FakeSdlInput.h"
#include "rig/CaseNames.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

// The keys that drive an identifier, as runs of SDL key codes and identifiers counting up
// together; every other key code drives nothing.
struct KeyRun {
    // Offset i in a run pairs firstKeyCode + i with firstId + i.
    int firstKeyCode;
    int firstId;
    int count;
};

// The codes are written as numbers, so the test does not lean on the constants it checks. The run
// {97, K_A, 26} ends with code 122 on K_A + 25. The arrow keys stand singly because their codes
// and identifiers do not count up together.
const KeyRun DRIVEN_KEYS[] = {
    {48, K_0, 10},        {97, K_A, 26},      {276, K_LEFT, 1},     {275, K_RIGHT, 1},    {273, K_UP, 1},
    {274, K_DOWN, 1},     {13, K_ENTER, 1},   {27, K_ESC, 1},       {32, K_SPACE, 1},     {9, K_TAB, 1},
    {304, K_LSHIFT, 1},   {303, K_RSHIFT, 1}, {306, K_LCTRL, 1},    {305, K_RCTRL, 1},    {308, K_LALT, 1},
    {307, K_RALT, 1},     {256, K_NUM0, 10},  {270, K_NUMPLUS, 1},  {269, K_NUMMINUS, 1}, {268, K_NUMSTAR, 1},
    {267, K_NUMSLASH, 1}, {266, K_NUMDOT, 1}, {271, K_NUMENTER, 1}, {282, K_F1, 15},
};

// Builds the whole expectation from the runs, the table of added keys and the two meta codes. A
// key code missing from the map is expected to drive nothing.
std::map<int, int> expectedIdOfKeyCode()
{
    std::map<int, int> ids;
    for (const KeyRun& run : DRIVEN_KEYS) {
        for (int i = 0; i < run.count; ++i) {
            ids[run.firstKeyCode + i] = run.firstId + i;
        }
    }
    for (const input::MoreKey& key : input::MORE_KEYS) {
        ids[key.keyCode] = key.id;
    }
    ids[input::LEFT_META] = K_LSUPER;
    ids[input::RIGHT_META] = K_RSUPER;
    return ids;
}

// Goes through the entire numbering, pads and virtual inputs included, so that a key driving a
// second identifier anywhere shows up. The result is in ascending order.
std::vector<int> pressedIds(InputMgrImpl& input)
{
    std::vector<int> pressed;
    for (int id = 0; id <= K_NUMEQUALS; ++id) {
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
    // SDLK_LAST is the size of the key state array and no key code of its own.
    for (int keyCode = 0; keyCode < SDLK_LAST; ++keyCode) {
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
    // K_SHIFT, K_CTRL and K_ALT do not follow their left and right keys, and K_F16 to K_F24 have
    // no key code.
    for (int id : {INPUT_NONE, K_SHIFT, K_CTRL, K_ALT, K_F16, K_F17, K_F18, K_F19, K_F20, K_F21, K_F22, K_F23, K_F24}) {
        EXPECT_FALSE(input.isPressed(id)) << input.getInputName(id);
    }
    // Shows that the full array was really read, so the answers above do not come from an idle
    // manager.
    EXPECT_TRUE(input.isPressed(K_LSHIFT));
}

TEST_F(SeamInput, OnlyAStateByteOfOneCountsAsDown)
{
    // Two is nonzero but must not count; a plain test for truth would let A through here.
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
    InputMgrImpl input;
    // Constructing the manager does not sample the keys, although all of them are down.
    for (int id = 0; id <= K_NUMEQUALS; ++id) {
        EXPECT_FALSE(input.isPressed(id) || input.isTriggered(id) || input.isReleased(id)) << "identifier " << id;
    }
}

TEST_F(SeamInput, QueriesOutsideTheNumberingAnswerFalseEvenWithEverythingDown)
{
    Uint8* keys = fake::sdlInput().keys;
    std::fill(keys, keys + SDLK_LAST, 1);
    InputMgrImpl input;
    input.update();
    // With each key down, a read outside the state arrays would be likely to answer true, so the
    // range check has to come first.
    for (int id : {-1, -174, 203, 204, 1000, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(input.isPressed(id)) << id;
        EXPECT_FALSE(input.isTriggered(id)) << id;
        EXPECT_FALSE(input.isReleased(id)) << id;
    }
}

// A key event as SDL queues it, with the key state it leaves: 'd' Escape pressed, 'u' let go.
void handleKeyEvent(InputMgrImpl& input, char event)
{
    const bool isDown = event == 'd';
    // The state is set before the event is handled, so that the two agree when the manager looks
    // at them.
    fake::sdlInput().keys[SDLK_ESCAPE] = isDown ? 1 : 0;
    input.handleEvent(fake::keyEvent(SDLK_ESCAPE, isDown));
}

// One character per frame: '.' up, 'T' triggered, 'P' held, 'R' released, '?' anything else.
char frameFlags(InputMgrImpl& input, int id)
{
    // Turns the three flags into one letter and lets only consistent combinations through:
    // triggered needs pressed, and released excludes both. A mixture such as pressed and released
    // together shows as '?', which no expected trace contains.
    const bool p = input.isPressed(id);
    const bool t = input.isTriggered(id);
    const bool r = input.isReleased(id);
    if (!p && !t && !r) {
        return '.';
    }
    if (p && !r) {
        return t ? 'T' : 'P';
    }
    return !p && !t && r ? 'R' : '?';
}

struct KeyFramesCase {
    const char* name;
    // Each frame's key events ('d', 'u'), then 'S' when the frame is a screen's, which drops
    // the presses it owes to the next.
    std::vector<std::string> frames;
    const char* expected;
};

// For "d", "ud", "", "u", "" the second frame shows the release and owes the new press to the
// third: T, R, T, R, then up. With 'S' after "udu" the owed press is gone and the key stays up.
// After "ud" the key is still held, so it is triggered in the next frame even though the owed
// press was dropped.
const KeyFramesCase KEY_FRAMES_CASES[] = {
    {"held over frames", {"d", "", "u", ""}, "TPR."},
    {"tapped inside one frame", {"du", "", ""}, "TR."},
    {"let go and pressed again inside one frame", {"d", "ud", "", "u", ""}, "TRTR."},
    {"let go, pressed and let go inside one frame", {"d", "udu", "", ""}, "TRTR"},
    {"a screen's frame drops the press it owes", {"d", "uduS", "", ""}, "TR.."},
    {"a screen's frame keeps a key still held", {"d", "udS", "", "u"}, "TRTR"},
};

class KeyFrames : public SeamInput, public testing::WithParamInterface<KeyFramesCase> {};

TEST_P(KeyFrames, AreBuiltFromEveryPressAsTheMouseButtonsAre)
{
    InputMgrImpl input;
    std::string trace;
    for (const std::string& frame : GetParam().frames) {
        for (char event : frame) {
            // 'S' is no key event; it acts only after the frame has been sampled.
            if (event != 'S') {
                handleKeyEvent(input, event);
            }
        }
        input.update();
        trace += frameFlags(input, K_ESC);
        if (frame.find('S') != std::string::npos) {
            // Called after update(), because only sampling decides which presses are owed to the
            // next frame.
            input.dropDeferredPresses();
        }
    }
    EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyFrames, testing::ValuesIn(KEY_FRAMES_CASES), rig::nameOfCase<KeyFramesCase>);

TEST_F(SeamInput, AKeyPressedBeforeAReplayedFrameDoesNotComeAfterIt)
{
    InputMgrImpl input;
    // Pressed and let go before any frame: the key state is up again, so only the remembered press
    // could put Escape down.
    handleKeyEvent(input, 'd');
    handleKeyEvent(input, 'u');
    const unsigned char physical[InputMgrImpl::FRAME_INPUT_COUNT] = {};
    // The replayed frame has nothing down, and taking it in must also forget the presses that came
    // before it.
    input.updateFrom(physical, MouseAndText());
    input.update();
    EXPECT_FALSE(input.isPressed(K_ESC));
}

TEST_F(SeamInput, KeyEventsOfKeysThatDriveNothingPressNothing)
{
    InputMgrImpl input;
    // SDLK_LAST is one past the highest key code, so the event must be turned away before it is
    // used as an index. No key state is set, so a press could come only from the events.
    for (int keyCode : {0, int{SDLK_UNDO}, int{SDLK_LAST}}) {
        input.handleEvent(fake::keyEvent(keyCode, true));
    }
    input.update();
    EXPECT_EQ(pressedIds(input), std::vector<int>{});
}

}
