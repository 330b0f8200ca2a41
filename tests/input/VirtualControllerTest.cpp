// Virtual inputs derived from their assigned inputs, their labels and slots, and the
// assignments kept in the settings document.
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "Settings/Settings.h"
#include "fakes/FakeSdlInput.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

// The three answers for one input after one update, compared together so that a failure shows the
// whole state.
struct Flags {
    bool isPressed;
    bool isTriggered;
    bool isReleased;
    bool operator==(const Flags& o) const
    {
        return isPressed == o.isPressed && isTriggered == o.isTriggered && isReleased == o.isReleased;
    }
};

// Lets GoogleTest print the flags by name in a failure message.
std::ostream& operator<<(std::ostream& out, const Flags& f)
{
    return out << "{pressed " << f.isPressed << ", triggered " << f.isTriggered << ", released " << f.isReleased << "}";
}

// The usual course of a press: DOWN on its first frame, HELD while it lasts, UP on the frame of
// the release and IDLE afterwards.
const Flags DOWN{true, true, false};
const Flags HELD{true, false, false};
const Flags UP{false, false, true};
const Flags IDLE{false, false, false};

// One frame: the complete set of keys held, then the flags expected after the update that reads
// them.
struct Step {
    std::vector<int> keysDown;
    Flags expected;
};

struct Derivation {
    const char* name;
    // Runs on a new manager before its first update.
    std::function<void(InputMgrImpl&)> assign;
    int vcButtonID;
    std::vector<Step> steps;
};

TEST_F(SeamInput, AVirtualInputIsTheOrOfItsAssignedInputsFrameByFrame)
{
    // In the first case Z triggers the input, X joins and Z is let go. The OR stays true
    // throughout, so there is neither a second trigger nor an early release; only the empty key
    // set gives UP, and one frame later IDLE.
    const Derivation derivations[] = {
        {"two assigned keys: triggered once, released when both are up",
         [](InputMgrImpl& i) { i.setVirtualButton(VC1_BTN1, "Shot", K_Z, K_X, 0, 0); },
         VC1_BTN1,
         {{{SDLK_z}, DOWN}, {{SDLK_z, SDLK_x}, HELD}, {{SDLK_x}, HELD}, {{}, UP}, {{}, IDLE}}},
        {"empty label with a slot still works",
         [](InputMgrImpl& i) { i.setAssign(VC1_LEFT, 2, K_LEFT); },
         VC1_LEFT,
         {{{SDLK_LEFT}, DOWN}, {{SDLK_LEFT}, HELD}, {{}, UP}}},
        {"a key in the fourth slot",
         [](InputMgrImpl& i) { i.setVirtualButton(VC2_BTN16, "Menu", 0, 0, 0, K_TAB); },
         VC2_BTN16,
         {{{SDLK_TAB}, DOWN}, {{}, UP}}},
        {"the same key twice",
         [](InputMgrImpl& i) { i.setVirtualButton(VC2_UP, "Up", K_W, K_W, K_W, K_W); },
         VC2_UP,
         {{{SDLK_w}, DOWN}, {{}, UP}}},
        {"no slot filled",
         [](InputMgrImpl& i) { i.setVirtualButton(VC1_DOWN, "Down", 0, 0, 0, 0); },
         VC1_DOWN,
         {{{SDLK_DOWN}, IDLE}}},
        {"an unassigned key",
         [](InputMgrImpl& i) { i.setVirtualButton(VC1_UP, "Up", K_UP, 0, 0, 0); },
         VC1_UP,
         {{{SDLK_w}, IDLE}}},
    };
    for (const Derivation& derivation : derivations) {
        // A new manager has no earlier frame to compare with, so the first step of each case can
        // expect a trigger.
        InputMgrImpl input;
        derivation.assign(input);
        int frame = 0;
        for (const Step& step : derivation.steps) {
            // Replaces the whole key set, so a key missing from this step is released. It has to
            // precede update, which reads the keyboard.
            holdKeys(step.keysDown);
            input.update();
            const int id = derivation.vcButtonID;
            EXPECT_EQ((Flags{input.isPressed(id), input.isTriggered(id), input.isReleased(id)}), step.expected)
                << derivation.name << ", frame " << frame++;
        }
    }
}

TEST_F(SeamInput, OneKeyAssignedToSeveralVirtualInputsDrivesThemAllTogether)
{
    InputMgrImpl input;
    // The key sits in the first slot of two inputs and the second slot of another, across both
    // controllers.
    input.setVirtualButton(VC1_UP, "Up", K_UP, 0, 0, 0);
    input.setVirtualButton(VC2_UP, "Up", 0, K_UP, 0, 0);
    input.setVirtualButton(VC2_BTN2, "Jump", K_UP, 0, 0, 0);
    holdKeys({SDLK_UP});
    input.update();
    EXPECT_TRUE(input.isTriggered(VC1_UP));
    EXPECT_TRUE(input.isTriggered(VC2_UP));
    EXPECT_TRUE(input.isTriggered(VC2_BTN2));
}

TEST_F(SeamInput, APadInputDrivesTheVirtualInputItIsAssignedTo)
{
    fake::sdlInput().joystickCount = 1;
    // Well beyond the limit of 1000, so J1_RIGHT is down while no key is. The trigger arrives in
    // the same update, which means virtual inputs are derived after the pads have been read.
    fake::sdlInput().axes[0][0] = 20000;
    InputMgrImpl input;
    input.setVirtualButton(VC1_RIGHT, "Right", K_RIGHT, K_D, J1_RIGHT, 0);
    input.update();
    EXPECT_TRUE(input.isTriggered(VC1_RIGHT));
}

// The assignments in slot order, with 0 for an empty slot.
std::vector<int> slotsOf(InputMgrImpl& input, int vcButtonID)
{
    std::vector<int> slots;
    for (int slot = 0; slot < InputMgrImpl::SLOT_COUNT; ++slot) {
        slots.push_back(input.getAssign(vcButtonID, slot));
    }
    return slots;
}

TEST_F(SeamInput, DefaultsFillOnlyTheSlotsThatTheSettingsLeftEmpty)
{
    // The number ending the settings key is the slot index counted from 0. "46" in slot 1 is
    // K_LSHIFT and keeps K_A out, while "0" in slot 2 counts as empty and lets the default J1_LEFT
    // in.
    settings.setValue("Input", "VC1_LEFT_1", "46");
    settings.setValue("Input", "VC1_LEFT_2", "0");
    InputMgrImpl input;
    input.setVirtualButton(VC1_LEFT, "Left", K_LEFT, K_A, J1_LEFT, K_J);
    EXPECT_EQ(slotsOf(input, VC1_LEFT), (std::vector<int>{K_LEFT, K_LSHIFT, J1_LEFT, K_J}));
}

TEST_F(SeamInput, ASecondSetVirtualButtonReplacesTheLabelAndFillsOnlyEmptySlots)
{
    InputMgrImpl input;
    input.setVirtualButton(VC2_BTN3, "Bomb", K_B, 0, 0, 0);
    // Slot 0 already holds K_B, so K_S is dropped; slot 1 is empty and takes K_D. The label has no
    // such protection and is replaced.
    input.setVirtualButton(VC2_BTN3, "Special", K_S, K_D, 0, 0);
    EXPECT_STREQ(input.getLabel(VC2_BTN3), "Special");
    EXPECT_EQ(slotsOf(input, VC2_BTN3), (std::vector<int>{K_B, K_D, 0, 0}));
}

TEST_F(SeamInput, LabelsStartEmptyAndAreKeptPerVirtualInput)
{
    InputMgrImpl input;
    input.setVirtualButton(VC1_BTN1, "Shot", 0, 0, 0, 0);
    EXPECT_STREQ(input.getLabel(VC1_BTN1), "Shot");
    // The neighbouring button and the same button of the other controller show that the label went
    // to one input only.
    EXPECT_STREQ(input.getLabel(VC1_BTN2), "");
    EXPECT_STREQ(input.getLabel(VC2_BTN1), "");
}

TEST_F(SeamInput, ALabelKeepsItsFirst255BytesAndANullLabelIsEmpty)
{
    // 300 bytes are cut to 255, while the label of exactly 255 below survives whole, so the
    // terminating NUL is not counted in the limit.
    const std::string longLabel(300, 'x');
    InputMgrImpl input;
    input.setVirtualButton(VC1_BTN5, longLabel.c_str(), 0, 0, 0, 0);
    // The temporary string is gone after this statement, so the later check holds only if the
    // manager copies the label.
    input.setVirtualButton(VC1_BTN6, std::string(255, 'y').c_str(), 0, 0, 0, 0);
    input.setVirtualButton(VC1_BTN7, "before", 0, 0, 0, 0);
    // Null clears the label set just before; it does not leave the old one standing.
    input.setVirtualButton(VC1_BTN7, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(std::string(input.getLabel(VC1_BTN5)), std::string(255, 'x'));
    EXPECT_EQ(std::string(input.getLabel(VC1_BTN6)), std::string(255, 'y'));
    EXPECT_STREQ(input.getLabel(VC1_BTN7), "");
}

TEST_F(SeamInput, ALabelCanBeSetFromItsOwnField)
{
    InputMgrImpl input;
    input.setVirtualButton(VC1_BTN1, "Shot", 0, 0, 0, 0);
    // The source is the pointer that getLabel returned, so emptying the label before copying could
    // destroy the text being copied.
    input.setVirtualButton(VC1_BTN1, input.getLabel(VC1_BTN1), 0, 0, 0, 0);
    EXPECT_STREQ(input.getLabel(VC1_BTN1), "Shot");
}

TEST_F(SeamInput, SetAssignStoresAnyPhysicalInputOrNoneAndGetAssignReadsItBack)
{
    InputMgrImpl input;
    input.setVirtualButton(VC1_UP, "Up", K_UP, K_W, 0, 0);
    // Unlike setVirtualButton, setAssign overwrites a filled slot, and INPUT_NONE empties it. Slot
    // 1 is not touched and keeps K_W.
    input.setAssign(VC1_UP, 0, INPUT_NONE);
    input.setAssign(VC1_UP, 2, J2_BTN16);
    input.setAssign(VC1_UP, 3, K_0);
    EXPECT_EQ(slotsOf(input, VC1_UP), (std::vector<int>{INPUT_NONE, K_W, J2_BTN16, K_0}));
}

// Every virtual input's label and slots, to show that a call changed none of them.
std::vector<std::string> everyLabelAndSlot(InputMgrImpl& input)
{
    std::vector<std::string> all;
    // Relies on the identifiers of both virtual controllers being consecutive.
    for (int id = VC1_LEFT; id <= VC2_BTN16; ++id) {
        all.push_back(input.getLabel(id));
        for (int slot : slotsOf(input, id)) {
            all.push_back(std::to_string(slot));
        }
    }
    return all;
}

TEST_F(SeamInput, CallsOutsideTheVirtualInputsSlotsAndPhysicalInputsChangeNothing)
{
    // Each call has one argument out of range and the others valid, so a failure points at a
    // single check. As a slot's value even a virtual input is refused, because slots take physical
    // inputs only.
    const std::pair<const char*, std::function<void(InputMgrImpl&)>> calls[] = {
        {"setVirtualButton(174)", [](InputMgrImpl& i) { i.setVirtualButton(174, "x", K_A, 0, 0, 0); }},
        {"setVirtualButton(INT_MAX)", [](InputMgrImpl& i) { i.setVirtualButton(INT_MAX, "x", K_A, 0, 0, 0); }},
        {"setVirtualButton(J2_BTN16)", [](InputMgrImpl& i) { i.setVirtualButton(J2_BTN16, "x", K_A, 0, 0, 0); }},
        {"setVirtualButton(-1)", [](InputMgrImpl& i) { i.setVirtualButton(-1, "x", K_A, 0, 0, 0); }},
        {"setAssign(133, 0, K_A)", [](InputMgrImpl& i) { i.setAssign(133, 0, K_A); }},
        {"setAssign(174, 0, K_A)", [](InputMgrImpl& i) { i.setAssign(174, 0, K_A); }},
        {"setAssign(VC1_LEFT, -1, K_A)", [](InputMgrImpl& i) { i.setAssign(VC1_LEFT, -1, K_A); }},
        {"setAssign(VC1_LEFT, 4, K_A)", [](InputMgrImpl& i) { i.setAssign(VC1_LEFT, 4, K_A); }},
        {"setAssign(VC1_RIGHT, 0, -1)", [](InputMgrImpl& i) { i.setAssign(VC1_RIGHT, 0, -1); }},
        {"setAssign(VC1_RIGHT, 0, VC1_LEFT)", [](InputMgrImpl& i) { i.setAssign(VC1_RIGHT, 0, VC1_LEFT); }},
        {"setAssign(VC1_RIGHT, 0, 174)", [](InputMgrImpl& i) { i.setAssign(VC1_RIGHT, 0, 174); }},
    };
    InputMgrImpl input;
    // Gives the input a label and a key, so that a refused call which cleared slot 0 would be
    // noticed.
    input.setVirtualButton(VC1_RIGHT, "Right", K_RIGHT, 0, 0, 0);
    const std::vector<std::string> before = everyLabelAndSlot(input);
    // All calls share one manager, as each must leave it exactly as it was.
    for (const auto& [name, call] : calls) {
        call(input);
        EXPECT_EQ(everyLabelAndSlot(input), before) << name;
    }
}

TEST_F(SeamInput, DefaultsThatAreNoPhysicalInputAreNotStored)
{
    InputMgrImpl input;
    // The first three defaults are refused one by one and their slots stay 0; K_P is still stored,
    // so a bad default does not void the rest.
    input.setVirtualButton(VC1_BTN4, "Pause", -3, VC1_LEFT, 1000, K_P);
    EXPECT_EQ(slotsOf(input, VC1_BTN4), (std::vector<int>{0, 0, 0, K_P}));
}

TEST_F(SeamInput, QueriesOfLabelsAndSlotsOutsideTheVirtualInputsAnswerEmpty)
{
    InputMgrImpl input;
    // Fills all four slots, so that INPUT_NONE for a bad slot index cannot come from a slot that
    // was merely empty.
    input.setVirtualButton(VC1_LEFT, "Left", K_LEFT, K_A, K_H, J1_LEFT);
    for (int id : {-1, INPUT_NONE, J2_BTN16, 174, INT_MAX}) {
        char* label = input.getLabel(id);
        // Stops the test on null, since the lines below read and write through the pointer.
        ASSERT_NE(label, nullptr) << id;
        EXPECT_STREQ(label, "") << id;
        // A caller that writes into the answer does not change the next one.
        label[0] = 'x';
        EXPECT_STREQ(input.getLabel(id), "") << id;
        EXPECT_EQ(input.getAssign(id, 0), INPUT_NONE) << id;
    }
    // The indices on either side of 0 to 3, and the lowest int.
    for (int slot : {-1, 4, INT_MIN}) {
        EXPECT_EQ(input.getAssign(VC1_LEFT, slot), INPUT_NONE) << "slot " << slot;
    }
}

}
