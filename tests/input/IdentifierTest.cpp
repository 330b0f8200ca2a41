// The identifier formulas, the display names and the precondition reports of the
// identifier operations.
#include "MoreKeys.h"
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "rig/CaseNames.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

// Checks the arithmetic behind input identifiers, their display names, and what happens when a
// game passes numbers outside the ranges. Tables pair a call with its expected value, and
// parameterised tests run each row on a fresh manager while standard error is captured. A valid
// call must print nothing; a misused one must print a report for each failed check and still
// return the plain result of its formula. That fall-through is part of the contract, so the
// expected values for bad arguments are exact.
struct Formula {
    const char* name;
    std::function<int(InputMgrImpl&)> compute;
    int expected;
};

// Each controller takes 20 identifiers: left, right, up, down, then 16 buttons. Pad inputs start
// at 94, so button b of pad p is 97 + b + 20 * (p - 1), and (2, 16) gives 97 + 16 + 20 = 133.
// Virtual inputs follow at 134 in the same layout, which makes their (2, 16) 137 + 16 + 20 = 173.
const Formula FORMULAS[] = {
    {"getJoystickLeft(1)", [](InputMgrImpl& i) { return i.getJoystickLeft(1); }, J1_LEFT},
    {"getJoystickRight(1)", [](InputMgrImpl& i) { return i.getJoystickRight(1); }, J1_RIGHT},
    {"getJoystickUp(2)", [](InputMgrImpl& i) { return i.getJoystickUp(2); }, J2_UP},
    {"getJoystickDown(2)", [](InputMgrImpl& i) { return i.getJoystickDown(2); }, J2_DOWN},
    {"getJoystickButton(1, 1)", [](InputMgrImpl& i) { return i.getJoystickButton(1, 1); }, J1_BTN1},
    {"getJoystickButton(2, 16)", [](InputMgrImpl& i) { return i.getJoystickButton(2, 16); }, 133},
    {"getVirtualLeft(1)", [](InputMgrImpl& i) { return i.getVirtualLeft(1); }, 134},
    {"getVirtualRight(2)", [](InputMgrImpl& i) { return i.getVirtualRight(2); }, VC2_RIGHT},
    {"getVirtualUp(1)", [](InputMgrImpl& i) { return i.getVirtualUp(1); }, VC1_UP},
    {"getVirtualDown(2)", [](InputMgrImpl& i) { return i.getVirtualDown(2); }, VC2_DOWN},
    {"getVirtualButton(1, 3)", [](InputMgrImpl& i) { return i.getVirtualButton(1, 3); }, VC1_BTN3},
    {"getVirtualButton(2, 16)", [](InputMgrImpl& i) { return i.getVirtualButton(2, 16); }, 173},

};

class IdentifierFormula : public SeamInput, public testing::WithParamInterface<Formula> {};

TEST_P(IdentifierFormula, ReturnsItsValueWithoutAReport)
{
    InputMgrImpl input;
    // Starts after the manager is built, so that only what the call itself prints is compared.
    rig::StderrCapture capture;
    EXPECT_EQ(GetParam().compute(input), GetParam().expected);
    EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Identifiers, IdentifierFormula, testing::ValuesIn(FORMULAS), rig::nameOfCase<Formula>);

TEST_F(SeamInput, DisplayNamesAreTheConstantsNamesAndADashForNone)
{
    // Constants and bare numbers are mixed on purpose: K_L and 22 must be the same identifier, and
    // 133, 134, 173 and 174 stand at the borders between pads, virtual controllers and the keys
    // added after them.
    const std::pair<int, const char*> names[] = {
        {INPUT_NONE, "-"},
        {K_0, "K_0"},
        {K_L, "K_L"},
        {22, "K_L"},
        {K_Z, "K_Z"},
        {K_NUMENTER, "K_NUMENTER"},
        {K_F24, "K_F24"},
        {J1_LEFT, "J1_LEFT"},
        {J1_BTN16, "J1_BTN16"},
        {J2_LEFT, "J2_LEFT"},
        {133, "J2_BTN16"},
        {134, "VC1_LEFT"},
        {VC1_BTN10, "VC1_BTN10"},
        {VC2_DOWN, "VC2_DOWN"},
        {173, "VC2_BTN16"},
        {174, "K_BACKSPACE"},
        {202, "K_NUMEQUALS"},
    };
    InputMgrImpl input;
    for (auto [id, name] : names) {
        EXPECT_STREQ(input.getInputName(id), name) << "identifier " << id;
    }
}

TEST_F(SeamInput, TheKeysAfterTheVirtualControllersCountOnFrom174UnderTheirConstantsNames)
{
    InputMgrImpl input;
    // Walks the table with a running count from INPUT_COUNT_, so MORE_KEYS must be in identifier
    // order without a gap; a key inserted in the middle would shift the ones behind it and fail
    // here.
    int expectedId = InputMgr::INPUT_COUNT_;
    for (const input::MoreKey& key : input::MORE_KEYS) {
        EXPECT_EQ(key.id, expectedId++) << key.name;
        EXPECT_STREQ(input.getInputName(key.id), key.name);
    }
}

TEST_F(SeamInput, AnIdentifierOutsideTheNumberingIsNamedLikeNoInput)
{
    InputMgrImpl input;
    // 202, K_NUMEQUALS, is the last identifier, so 203 is the first without a name. The extremes
    // of int must be turned away before they index a table.
    for (int id : {-1, 203, 1000, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(input.getInputName(id), "-") << "identifier " << id;
    }
}

// The reports are listed in the order in which the checks run, and each must match as a whole.
struct Misuse {
    const char* name;
    std::function<int(InputMgrImpl&)> compute;
    int expected;
    std::vector<std::string> reports;
};

// The reports, whose English glosses name the number the game passed.
std::string padNo(int n)
{
    // The text is the failed condition as written in the source, Japanese message included, then
    // the English gloss with the number passed. Rewording or renaming anything in that condition
    // changes the report and fails these tests.
    return "padNo >= 1 && padNo <= J_COUNT_ && \"コントローラ番号が不正です。\" (pad number " + std::to_string(n)
        + " must be 1 or 2)";
}
std::string padButton(int n)
{
    return "buttonNo >= 1 && buttonNo <= J_BTN_COUNT_ && \"ボタン番号が不正です。\" (button number " + std::to_string(n)
        + " must be 1 to 16)";
}
std::string vcNo(int n)
{
    // The condition also calls its number padNo, but its limit is VC_COUNT_ and its gloss speaks
    // of a virtual controller.
    return "padNo >= 1 && padNo <= VC_COUNT_ && \"コントローラ番号が不正です。\" (virtual controller number "
        + std::to_string(n) + " must be 1 or 2)";
}
std::string vcButton(int n)
{
    return "buttonNo >= 1 && buttonNo <= VC_BTN_COUNT_ && \"ボタン番号が不正です。\" (button number "
        + std::to_string(n) + " must be 1 to 16)";
}
std::string vcId(int n)
{
    // Only the lower bound is stated in this condition.
    return "vcButtonID >= VC1_LEFT && \"vcButtonID が不正です。\" (vcButtonID " + std::to_string(n)
        + " must be a virtual input, VC1_LEFT or above)";
}
// The slot counts from 1, as in the names assign1 to assign4, although the condition shows the
// index i.
std::string assign(int slot, int value)
{
    return "assign[i] < VC1_LEFT && \"assign1 - assign4 が不正です。\" (assign" + std::to_string(slot) + " is "
        + std::to_string(value) + "; assign1 to assign4 must be keys or pad inputs, below VC1_LEFT)";
}

// Out-of-range numbers run through the same formulas: getJoystickLeft(0) is 94 - 20 = 74, and
// getJoystickButton(2, 17) is 134, already a virtual input. For INT_MAX the product 20 * (INT_MAX
// - 1) wraps to -40, so getJoystickLeft gives 94 - 40 = 54. setVirtualButton returns nothing, so
// its rows yield 0 through the comma operator. There slot 2, holding the key 1, draws no report,
// and a bad vcButtonID does not keep the assignments from being checked.
const Misuse MISUSES[] = {
    {"getJoystickLeft(0)", [](InputMgrImpl& i) { return i.getJoystickLeft(0); }, 74, {padNo(0)}},
    {"getJoystickRight(3)", [](InputMgrImpl& i) { return i.getJoystickRight(3); }, 135, {padNo(3)}},
    {"getJoystickUp(-1)", [](InputMgrImpl& i) { return i.getJoystickUp(-1); }, 56, {padNo(-1)}},
    {"getJoystickDown(0)", [](InputMgrImpl& i) { return i.getJoystickDown(0); }, 77, {padNo(0)}},
    {"getJoystickButton(1, 0)", [](InputMgrImpl& i) { return i.getJoystickButton(1, 0); }, 97, {padButton(0)}},
    {"getJoystickButton(2, 17)", [](InputMgrImpl& i) { return i.getJoystickButton(2, 17); }, 134, {padButton(17)}},
    {"getJoystickButton(3, 0)",
     [](InputMgrImpl& i) { return i.getJoystickButton(3, 0); },
     137,
     {padNo(3), padButton(0)}},
    {"getVirtualLeft(0)", [](InputMgrImpl& i) { return i.getVirtualLeft(0); }, 114, {vcNo(0)}},
    {"getVirtualRight(3)", [](InputMgrImpl& i) { return i.getVirtualRight(3); }, 175, {vcNo(3)}},
    {"getVirtualUp(0)", [](InputMgrImpl& i) { return i.getVirtualUp(0); }, 116, {vcNo(0)}},
    {"getVirtualDown(3)", [](InputMgrImpl& i) { return i.getVirtualDown(3); }, 177, {vcNo(3)}},
    {"getVirtualButton(1, 0)", [](InputMgrImpl& i) { return i.getVirtualButton(1, 0); }, 137, {vcButton(0)}},
    {"getVirtualButton(2, 17)", [](InputMgrImpl& i) { return i.getVirtualButton(2, 17); }, 174, {vcButton(17)}},
    {"getVirtualButton(0, 20)",
     [](InputMgrImpl& i) { return i.getVirtualButton(0, 20); },
     137,
     {vcNo(0), vcButton(20)}},
    // Where the formula leaves the int range its value wraps around as in unsigned arithmetic.
    {"getJoystickLeft(INT_MAX)", [](InputMgrImpl& i) { return i.getJoystickLeft(INT_MAX); }, 54, {padNo(INT_MAX)}},
    {"getJoystickRight(INT_MIN)", [](InputMgrImpl& i) { return i.getJoystickRight(INT_MIN); }, 75, {padNo(INT_MIN)}},
    {"getJoystickUp(INT_MAX)", [](InputMgrImpl& i) { return i.getJoystickUp(INT_MAX); }, 56, {padNo(INT_MAX)}},
    {"getJoystickDown(INT_MIN)", [](InputMgrImpl& i) { return i.getJoystickDown(INT_MIN); }, 77, {padNo(INT_MIN)}},
    {"getJoystickButton(INT_MAX, INT_MAX)",
     [](InputMgrImpl& i) { return i.getJoystickButton(INT_MAX, INT_MAX); },
     -2147483592,
     {padNo(INT_MAX), padButton(INT_MAX)}},
    {"getJoystickButton(1, INT_MAX)",
     [](InputMgrImpl& i) { return i.getJoystickButton(1, INT_MAX); },
     -2147483552,
     {padButton(INT_MAX)}},
    {"getVirtualLeft(INT_MIN)", [](InputMgrImpl& i) { return i.getVirtualLeft(INT_MIN); }, 114, {vcNo(INT_MIN)}},
    {"getVirtualRight(INT_MAX)", [](InputMgrImpl& i) { return i.getVirtualRight(INT_MAX); }, 95, {vcNo(INT_MAX)}},
    {"getVirtualUp(INT_MIN)", [](InputMgrImpl& i) { return i.getVirtualUp(INT_MIN); }, 116, {vcNo(INT_MIN)}},
    {"getVirtualDown(INT_MAX)", [](InputMgrImpl& i) { return i.getVirtualDown(INT_MAX); }, 97, {vcNo(INT_MAX)}},
    {"getVirtualButton(INT_MIN, INT_MIN)",
     [](InputMgrImpl& i) { return i.getVirtualButton(INT_MIN, INT_MIN); },
     -2147483531,
     {vcNo(INT_MIN), vcButton(INT_MIN)}},
    {"getVirtualButton(2, INT_MAX)",
     [](InputMgrImpl& i) { return i.getVirtualButton(2, INT_MAX); },
     -2147483492,
     {vcButton(INT_MAX)}},
    {"setVirtualButton(133, ...)",
     [](InputMgrImpl& i) { return i.setVirtualButton(133, "x", 0, 0, 0, 0), 0; },
     0,
     {vcId(133)}},
    {"setVirtualButton(VC1_LEFT, ..., 134, 1, 200, VC2_BTN16)",
     [](InputMgrImpl& i) { return i.setVirtualButton(VC1_LEFT, "x", 134, 1, 200, VC2_BTN16), 0; },
     0,
     {assign(1, 134), assign(3, 200), assign(4, VC2_BTN16)}},
    {"setVirtualButton(0, ..., 134, ...)",
     [](InputMgrImpl& i) { return i.setVirtualButton(0, "x", 134, 0, 0, 0), 0; },
     0,
     {vcId(0), assign(1, 134)}},

};

class MisusedIdentifierOperation : public SeamInput, public testing::WithParamInterface<Misuse> {};

// Compares the whole list, so a missing report, an extra one or a changed order fails. Two bad
// arguments give two reports, pad number before button number.
TEST_P(MisusedIdentifierOperation, ReportsEachFailedCheckAndStillReturnsItsFormula)
{
    InputMgrImpl input;
    rig::StderrCapture capture;
    EXPECT_EQ(GetParam().compute(input), GetParam().expected);
    // Reports are picked out by the source file they name, so moving the checks to another file
    // would leave this list empty.
    EXPECT_EQ(rig::reportsIn(capture.text(), "Impl/InputMgrImpl.cpp"), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, MisusedIdentifierOperation, testing::ValuesIn(MISUSES), rig::nameOfCase<Misuse>);

}
