// The identifier formulas, the display names and the precondition reports of the
// identifier operations.
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

struct Formula {
    const char* call;
    std::function<int(InputMgrImpl&)> compute;
    int expected;
};

TEST_F(SeamInput, EveryIdentifierOperationReturnsItsFormulasValueWithoutAReport)
{
    const Formula formulas[] = {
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
    InputMgrImpl input;
    for (const Formula& formula : formulas) {
        rig::StderrCapture capture;
        EXPECT_EQ(formula.compute(input), formula.expected) << formula.call;
        EXPECT_EQ(capture.text(), "") << formula.call;
    }
}

TEST_F(SeamInput, DisplayNamesAreTheConstantsNamesAndADashForNone)
{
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
    };
    InputMgrImpl input;
    for (auto [id, name] : names) {
        EXPECT_STREQ(input.getInputName(id), name) << "identifier " << id;
    }
}

TEST_F(SeamInput, AnIdentifierOutsideTheNumberingIsNamedLikeNoInput)
{
    InputMgrImpl input;
    for (int id : {-1, 174, 1000, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(input.getInputName(id), "-") << "identifier " << id;
    }
}

struct Misuse {
    const char* call;
    std::function<int(InputMgrImpl&)> compute;
    int expected;
    std::vector<const char*> reports;
};

const char* const PAD_NO =
    "padNo >= 1 && padNo <= J_COUNT_ && \"コントローラ番号が不正です。\" (pad number must be 1 or 2)";
const char* const PAD_BUTTON =
    "buttonNo >= 1 && buttonNo <= J_BTN_COUNT_ && \"ボタン番号が不正です。\" (button number must be 1 to 16)";
const char* const VC_NO =
    "padNo >= 1 && padNo <= VC_COUNT_ && \"コントローラ番号が不正です。\" (virtual controller number must be 1 or 2)";
const char* const VC_BUTTON =
    "buttonNo >= 1 && buttonNo <= VC_BTN_COUNT_ && \"ボタン番号が不正です。\" (button number must be 1 to 16)";
const char* const VC_ID =
    "vcButtonID >= VC1_LEFT && \"vcButtonID が不正です。\" (vcButtonID must be a virtual input, VC1_LEFT or above)";
const char* const ASSIGN = "assign[i] < VC1_LEFT && \"assign1 - assign4 が不正です。\" (assign1 to assign4 must be "
                           "keys or pad inputs, below VC1_LEFT)";

TEST_F(SeamInput, AMisusedIdentifierOperationReportsEachFailedCheckAndStillReturnsItsFormula)
{
    const Misuse misuses[] = {
        {"getJoystickLeft(0)", [](InputMgrImpl& i) { return i.getJoystickLeft(0); }, 74, {PAD_NO}},
        {"getJoystickRight(3)", [](InputMgrImpl& i) { return i.getJoystickRight(3); }, 135, {PAD_NO}},
        {"getJoystickUp(-1)", [](InputMgrImpl& i) { return i.getJoystickUp(-1); }, 56, {PAD_NO}},
        {"getJoystickDown(0)", [](InputMgrImpl& i) { return i.getJoystickDown(0); }, 77, {PAD_NO}},
        {"getJoystickButton(1, 0)", [](InputMgrImpl& i) { return i.getJoystickButton(1, 0); }, 97, {PAD_BUTTON}},
        {"getJoystickButton(2, 17)", [](InputMgrImpl& i) { return i.getJoystickButton(2, 17); }, 134, {PAD_BUTTON}},
        {"getJoystickButton(3, 0)",
         [](InputMgrImpl& i) { return i.getJoystickButton(3, 0); },
         137,
         {PAD_NO, PAD_BUTTON}},
        {"getVirtualLeft(0)", [](InputMgrImpl& i) { return i.getVirtualLeft(0); }, 114, {VC_NO}},
        {"getVirtualRight(3)", [](InputMgrImpl& i) { return i.getVirtualRight(3); }, 175, {VC_NO}},
        {"getVirtualUp(0)", [](InputMgrImpl& i) { return i.getVirtualUp(0); }, 116, {VC_NO}},
        {"getVirtualDown(3)", [](InputMgrImpl& i) { return i.getVirtualDown(3); }, 177, {VC_NO}},
        {"getVirtualButton(1, 0)", [](InputMgrImpl& i) { return i.getVirtualButton(1, 0); }, 137, {VC_BUTTON}},
        {"getVirtualButton(2, 17)", [](InputMgrImpl& i) { return i.getVirtualButton(2, 17); }, 174, {VC_BUTTON}},
        {"getVirtualButton(0, 20)", [](InputMgrImpl& i) { return i.getVirtualButton(0, 20); }, 137, {VC_NO, VC_BUTTON}},
        // Where the formula leaves the int range its value wraps around as in unsigned arithmetic.
        {"getJoystickLeft(INT_MAX)", [](InputMgrImpl& i) { return i.getJoystickLeft(INT_MAX); }, 54, {PAD_NO}},
        {"getJoystickRight(INT_MIN)", [](InputMgrImpl& i) { return i.getJoystickRight(INT_MIN); }, 75, {PAD_NO}},
        {"getJoystickUp(INT_MAX)", [](InputMgrImpl& i) { return i.getJoystickUp(INT_MAX); }, 56, {PAD_NO}},
        {"getJoystickDown(INT_MIN)", [](InputMgrImpl& i) { return i.getJoystickDown(INT_MIN); }, 77, {PAD_NO}},
        {"getJoystickButton(INT_MAX, INT_MAX)",
         [](InputMgrImpl& i) { return i.getJoystickButton(INT_MAX, INT_MAX); },
         -2147483592,
         {PAD_NO, PAD_BUTTON}},
        {"getJoystickButton(1, INT_MAX)",
         [](InputMgrImpl& i) { return i.getJoystickButton(1, INT_MAX); },
         -2147483552,
         {PAD_BUTTON}},
        {"getVirtualLeft(INT_MIN)", [](InputMgrImpl& i) { return i.getVirtualLeft(INT_MIN); }, 114, {VC_NO}},
        {"getVirtualRight(INT_MAX)", [](InputMgrImpl& i) { return i.getVirtualRight(INT_MAX); }, 95, {VC_NO}},
        {"getVirtualUp(INT_MIN)", [](InputMgrImpl& i) { return i.getVirtualUp(INT_MIN); }, 116, {VC_NO}},
        {"getVirtualDown(INT_MAX)", [](InputMgrImpl& i) { return i.getVirtualDown(INT_MAX); }, 97, {VC_NO}},
        {"getVirtualButton(INT_MIN, INT_MIN)",
         [](InputMgrImpl& i) { return i.getVirtualButton(INT_MIN, INT_MIN); },
         -2147483531,
         {VC_NO, VC_BUTTON}},
        {"getVirtualButton(2, INT_MAX)",
         [](InputMgrImpl& i) { return i.getVirtualButton(2, INT_MAX); },
         -2147483492,
         {VC_BUTTON}},
        {"setVirtualButton(133, ...)",
         [](InputMgrImpl& i) { return i.setVirtualButton(133, "x", 0, 0, 0, 0), 0; },
         0,
         {VC_ID}},
        {"setVirtualButton(VC1_LEFT, ..., 134, 1, 200, VC2_BTN16)",
         [](InputMgrImpl& i) { return i.setVirtualButton(VC1_LEFT, "x", 134, 1, 200, VC2_BTN16), 0; },
         0,
         {ASSIGN, ASSIGN, ASSIGN}},
        {"setVirtualButton(0, ..., 134, ...)",
         [](InputMgrImpl& i) { return i.setVirtualButton(0, "x", 134, 0, 0, 0), 0; },
         0,
         {VC_ID, ASSIGN}},
    };
    InputMgrImpl input;
    for (const Misuse& misuse : misuses) {
        rig::StderrCapture capture;
        EXPECT_EQ(misuse.compute(input), misuse.expected) << misuse.call;
        EXPECT_EQ(rig::reportsIn(capture.text(), "Impl/InputMgrImpl.cpp"),
                  std::vector<std::string>(misuse.reports.begin(), misuse.reports.end()))
            << misuse.call;
    }
}

}
