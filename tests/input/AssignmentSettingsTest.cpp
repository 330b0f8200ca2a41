// The 160 "Input" keys: read when the input manager is created, written when it is destroyed.
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "Settings/Settings.h"

#include <string>

namespace {

using input::SeamInput;

using namespace Tamo;

// Runs managers one after another over one shared settings object, so that what one stores the
// next reads. A manager's scope is the session: its constructor takes the assignments in, its
// destructor puts them out, and the inner braces place that moment before the checks. Tests that
// need a particular stored value set it before they construct the manager.
TEST_F(SeamInput, AfterARunAll160KeysAreWrittenWithZerosForEmptySlots)
{
    {
        InputMgrImpl input;
        input.setVirtualButton(VC1_LEFT, "Left", K_LEFT, K_A, 0, J1_LEFT);
        input.setAssign(VC2_BTN16, 3, J2_BTN16);
    }
    const CIniFileA::CIniSectionA* section = settings.findSection("Input");
    ASSERT_NE(section, nullptr);
    // Two virtual controllers of 20 inputs, four directions and 16 buttons, with four slots each:
    // 2 * 20 * 4 = 160.
    EXPECT_EQ(section->getKeys().size(), 160u);
    const std::pair<const char*, const char*> values[] = {
        {"VC1_LEFT_0", "37"}, {"VC1_LEFT_1", "11"}, {"VC1_LEFT_2", "0"},  {"VC1_LEFT_3", "94"},
        {"VC1_RIGHT_0", "0"}, {"VC1_BTN1_0", "0"},  {"VC2_BTN16_2", "0"}, {"VC2_BTN16_3", "133"},
    };
    for (auto [key, value] : values) {
        EXPECT_EQ(settings.getValue("Input", key, "missing"), value) << key;
    }
}

TEST_F(SeamInput, StoredValuesAreReadAsAtoiReadsThemAndAnythingButAPhysicalInputIsCleared)
{
    // Parsing stops at the first character that is no digit, so "0x1F" gives 0. 133 is the last
    // pad input and 134 the first virtual one; 174 is a real key, yet as a stored value it is
    // cleared too.
    const std::pair<const char*, int> values[] = {
        {"12abc", 12}, {"abc", 0},       {"", 0},    {"  7", 7}, {"+5", 5},          {"-5", 0},           {"0", 0},
        {"133", 133},  {"134", 0},       {"173", 0}, {"174", 0}, {"99999999999", 0}, {"-99999999999", 0}, {"1 2", 1},
        {"0x1F", 0},   {"\t\n 42z", 42},
    };
    for (auto [text, expected] : values) {
        // The lower-case key must reach the slot that is written as VC2_BTN9_1.
        settings.setValue("Input", "vc2_btn9_1", text);
        InputMgrImpl input;
        EXPECT_EQ(input.getAssign(VC2_BTN9, 1), expected) << '"' << text << '"';
    }
}

TEST_F(SeamInput, AClearedSlotComesBackEmptyAndTheGamesDefaultFillsItAgain)
{
    {
        InputMgrImpl input;
        input.setVirtualButton(VC1_BTN2, "Bomb", K_X, K_C, 0, 0);
        input.setAssign(VC1_BTN2, 0, INPUT_NONE);
        input.setAssign(VC1_BTN2, 1, K_V);
    }
    InputMgrImpl input;
    EXPECT_EQ(input.getAssign(VC1_BTN2, 0), INPUT_NONE);
    // Defaults fill only empty slots: slot 0 takes K_X again, while slot 1 keeps the stored K_V
    // instead of K_C.
    input.setVirtualButton(VC1_BTN2, "Bomb", K_X, K_C, 0, 0);
    EXPECT_EQ(input.getAssign(VC1_BTN2, 0), K_X);
    EXPECT_EQ(input.getAssign(VC1_BTN2, 1), K_V);
}

TEST_F(SeamInput, AStoredVirtualIdentifierDoesNotMakeOneVirtualInputFollowAnother)
{
    // 138 is VC1_BTN1 itself, the input that Z drives below.
    settings.setValue("Input", "VC1_BTN2_0", "138");
    InputMgrImpl input;
    input.setVirtualButton(VC1_BTN1, "Shot", K_Z, 0, 0, 0);
    holdKeys({SDLK_z});
    input.update();
    EXPECT_TRUE(input.isPressed(VC1_BTN1));
    EXPECT_FALSE(input.isPressed(VC1_BTN2));
}

}
