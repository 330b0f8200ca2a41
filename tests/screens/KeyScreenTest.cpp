// The key-assignment screen under real keys and a software pad, with each frame read back
// and compared with the screen drawn from its layout.
#include "ScreenGame.h"
#include "ScreenPictures.h"
#include "rig/CaseNames.h"
#include "rig/VirtualJoystick.h"
#include "text/ReferenceText.h"
#include "text/TestFonts.h"

#include "Impl/GraphicMgrImpl.h"
#include "Impl/ScreenLayout.h"

#include "Impl/Base/SettingsSections.h"
#include "Settings/Settings.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

// Passed to ScreenGame, which compares it with the volume screen's function to choose the key that
// opens the screen, here F1.
constexpr ScreenGame::Screen KEY_SCREEN = &Tamo::SystemImpl::keyConfig;

// Controller 1 labels rows 0, 2, 4 and 7 and leaves the others grey; controller 2 labels
// nothing. Row 0 starts with K_Z in its first slot, row 4 with J1_BTN1 in its second, and
// controller 2's grey row 19 holds K_P in its last.
class KeyScreen : public testing::Test {
protected:
    // Each assignment made here has its counterpart in the expected views, so a change to one
    // needs the same change in the other. The four numbers after a label fill the row's slots from
    // left to right; a 0 leaves the slot empty, shown as "-".
    KeyScreen()
    {
        input().setVirtualButton(Tamo::VC1_LEFT, "Move left", Tamo::K_Z, 0, 0, 0);
        input().setVirtualButton(Tamo::VC1_UP, "Move up", 0, 0, 0, 0);
        input().setVirtualButton(Tamo::VC1_BTN1, "Fire", 0, Tamo::J1_BTN1, 0, 0);
        input().setVirtualButton(Tamo::VC1_BTN4, "Bomb", 0, 0, 0, 0);
        input().setAssign(Tamo::VC2_BTN16, 3, Tamo::K_P);
        firstController_.labels[0] = "Move left";
        firstController_.labels[2] = "Move up";
        firstController_.labels[4] = "Fire";
        firstController_.labels[7] = "Bomb";
        firstController_.cells[0][0] = "K_Z";
        firstController_.cells[4][1] = "J1_BTN1";
        secondController_.cells[19][3] = "K_P";
    }

    Tamo::InputMgrImpl& input() { return game_.input(); }

    // Gives each key a press of its own, with one frame down and one frame up. A failed assertion
    // leaves only this helper, so the test that called it still runs on, already marked as failed.
    void pressAll(const std::vector<Key>& keys)
    {
        for (const Key& key : keys) {
            ASSERT_TRUE(game_.press({key}, KEY_SCREEN)) << key.name << " closed the screen";
        }
    }

    // An empty result means that the frame just shown matches the picture exactly, which is why
    // the tests compare it with "".
    std::string differencesFrom(const KeySelection& selection, const ControllerView& shown, const std::string& name)
    {
        return keyPicture(selection, shown).differencesFrom(rig::Frame::readFront(), name);
    }

    // Assignments from earlier tests stay out of this one.
    static bool clearAssignments()
    {
        Tamo::settings.removeSection(Tamo::SettingsSections::INPUT);
        return true;
    }

    // One pad for all the tests, attached before the first System starts SDL, so that it
    // is pad 1 in each: an attached pad stays attached to the end of the process.
    static rig::VirtualJoystick& pad()
    {
        static rig::VirtualJoystick pad;
        return pad;
    }

    // Members are initialised in the order of their declaration, and the tests rely on it: the
    // saved assignments go first, then the pad is attached, and only then does game_ start the
    // System that reads both.
    bool isCleared_ = clearAssignments();
    rig::VirtualJoystick& pad_ = pad();
    ScreenGame game_{"Tamo key screen test"};
    // What each controller's page should show. A test that changes an assignment or a label
    // changes its view here too before it compares.
    ControllerView firstController_;
    ControllerView secondController_;
};

// The empty braces stand for KeySelection's defaults: controller 1, row 0, column 0, not waiting.
TEST_F(KeyScreen, TheFirstFrameShowsControllerOneWithRowZeroSelected)
{
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    EXPECT_EQ(differencesFrom({}, firstController_, "first-frame"), "");
}

// The keys are pressed one after another from the freshly opened screen, and `selection` is where
// they should end. The name serves both as the test's name and as that of the picture saved on a
// mismatch.
struct NavigationCase {
    const char* name;
    std::vector<Key> keys;
    KeySelection selection;
};

class KeyScreenNavigation : public KeyScreen, public testing::WithParamInterface<NavigationCase> {};

// The expected rows follow from the labels on controller 1: from row 0, DOWN goes to 2, 4, 7 and
// then 20, which is Apply. Controller 2 has no labelled row, so DOWN from its selector, row -1,
// lands on 20 at once.
const NavigationCase NAVIGATION_CASES[] = {
    {"DownSkipsAGreyRow", {DOWN}, {1, 2, 0, false}},
    {"DownSkipsTwoGreyRows", {DOWN, DOWN, DOWN}, {1, 7, 0, false}},
    {"DownAfterTheLastLabelledRowReachesApply", {DOWN, DOWN, DOWN, DOWN}, {1, 20, 0, false}},
    {"DownOnApplyStays", {DOWN, DOWN, DOWN, DOWN, DOWN}, {1, 20, 0, false}},
    {"UpFromApplyReachesTheLastLabelledRow", {DOWN, DOWN, DOWN, DOWN, UP}, {1, 7, 0, false}},
    {"UpFromRowZeroReachesTheSelector", {UP}, {1, -1, 0, false}},
    {"UpOnTheSelectorStays", {UP, UP}, {1, -1, 0, false}},
    {"RightOnTheSelectorShowsControllerTwo", {UP, RIGHT, RIGHT}, {2, -1, 0, false}},
    {"LeftOnTheSelectorShowsControllerOne", {UP, RIGHT, LEFT}, {1, -1, 0, false}},
    {"DownWithNoLabelledRowGoesStraightToApply", {UP, RIGHT, DOWN}, {2, 20, 0, false}},
    {"RightMovesToTheNextCellUpToTheLast", {RIGHT, RIGHT, RIGHT, RIGHT}, {1, 0, 3, false}},
    {"LeftMovesBackDownToTheFirstCell", {RIGHT, LEFT, LEFT}, {1, 0, 0, false}},
    {"TheColumnStaysWhenTheRowChanges", {RIGHT, RIGHT, DOWN}, {1, 2, 2, false}},
    {"LeftAndRightOnApplyDoNothing", {DOWN, DOWN, DOWN, DOWN, RIGHT, LEFT}, {1, 20, 0, false}},
    {"EnterOnARowWaitsForAnInput", {RIGHT, ENTER}, {1, 0, 1, true}},
    {"EnterOnTheSelectorDoesNothing", {UP, ENTER}, {1, -1, 0, false}},
};

// The expected view follows the controller the case ends on, since the page shown changes with the
// selector.
TEST_P(KeyScreenNavigation, MovesTheSelectionAndRedrawsTheMarkers)
{
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    pressAll(GetParam().keys);
    const ControllerView& shown = GetParam().selection.controller == 1 ? firstController_ : secondController_;
    EXPECT_EQ(differencesFrom(GetParam().selection, shown, GetParam().name), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyScreenNavigation, testing::ValuesIn(NAVIGATION_CASES),
                         [](const testing::TestParamInfo<NavigationCase>& info) {
                             return std::string(info.param.name);
                         });

// A padButton of -1 presses no pad button, and a padHorizontal of 0 leaves the stick centred.
// `assigned` is the identifier that must be stored, `shown` the text its cell must then display.
struct AssignmentCase {
    const char* name;
    std::vector<Key> keys;
    int padButton;
    short padHorizontal;
    int assigned;
    const char* shown;
};

class KeyScreenAssignment : public KeyScreen, public testing::WithParamInterface<AssignmentCase> {};

// Pad buttons count from 0 here and from 1 in the identifiers, so button 2 is stored as J1_BTN3.
// The cases with two inputs settle which one stays when both go down in the same frame.
const AssignmentCase ASSIGNMENT_CASES[] = {
    {"AKeyIsAssigned", {A}, -1, 0, Tamo::K_A, "K_A"},
    {"EscClearsTheCell", {ESC}, -1, 0, Tamo::INPUT_NONE, "-"},
    {"OfTwoKeysTheLowerIdentifierRemains", {A, B}, -1, 0, Tamo::K_A, "K_A"},
    {"APadButtonIsAssigned", {}, 2, 0, Tamo::J1_BTN3, "J1_BTN3"},
    {"APadPushedLeftIsAssigned", {}, -1, -20000, Tamo::J1_LEFT, "J1_LEFT"},
    {"OfAKeyAndAPadButtonTheKeyRemains", {B}, 0, 0, Tamo::K_B, "K_B"},
};

// Row 0, slot 0 holds K_Z; ENTER starts waiting there, the case's inputs go down together
// in one frame.
TEST_P(KeyScreenAssignment, StoresTheTriggeredInputInTheSelectedCell)
{
    const AssignmentCase& c = GetParam();
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    // This press includes a frame with ENTER up again, so the screen is already waiting with no
    // key held when the case's inputs arrive.
    pressAll({ENTER});
    if (c.padButton >= 0) {
        pad_.setButton(c.padButton, true);
    }
    pad_.setAxis(0, c.padHorizontal);
    // With an empty key list nothing is sent to the window, but the two frames still run, and the
    // first of them sees the pad's input. The pad stays pushed through both frames, while keys are
    // released before the second.
    ASSERT_TRUE(game_.press(c.keys, KEY_SCREEN));
    if (c.padButton >= 0) {
        pad_.setButton(c.padButton, false);
    }
    // The pad is shared by all the tests, so a button or an axis left pushed would reach the next
    // one.
    pad_.setAxis(0, 0);

    EXPECT_EQ(input().getAssign(Tamo::VC1_LEFT, 0), c.assigned);
    firstController_.cells[0][0] = c.shown;
    // The default selection also checks that the screen stopped waiting: the marker is back to
    // blue on the same cell.
    EXPECT_EQ(differencesFrom({}, firstController_, c.name), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, KeyScreenAssignment, testing::ValuesIn(ASSIGNMENT_CASES),
                         [](const testing::TestParamInfo<AssignmentCase>& info) {
                             return std::string(info.param.name);
                         });

// A label on row 5 (button 2), cut to its room: `fontRun` is what the reference draws with its
// own FreeType (the Gothic font that the library's fallback finds, at 16 pixels), and `cells`
// the ASCII after it, in the built-in font's cells.
struct LabelCase {
    const char* name;
    const char* label;
    std::string fontRun;
    std::string cells;
};

// The room is sixteen cells, and a Japanese character takes two of them. Eight of the twelve
// characters in the long Japanese label therefore fit, and three characters with the ten cells of
// " Next line" fill it exactly (3 x 2 + 10 = 16), so the comma after them is cut.
const LabelCase LABEL_CASES[] = {
    {"ALatinLabelShowsSixteenCharactersInCells", "Shoot with the big gun", "", "Shoot with the b"},
    {"AJapaneseLabel", "つぎへ", "つぎへ", ""},
    {"AJapaneseAndLatinLabel", "つぎへ Next line", "つぎへ", " Next line"},
    {"AJapaneseLabelIsCutBeforeTheKeyColumn", "日本語の設定日本語の設定", "日本語の設定日本", ""},
    {"AMixedLabelIsCutBeforeTheKeyColumnInWholeCharacters", "つぎへ Next line, go", "つぎへ", " Next line"},
};

class KeyScreenLabel : public KeyScreen, public testing::WithParamInterface<LabelCase> {
protected:
    // The frame of the label's run alone, drawn on a cleared screen by the reference.
    static rig::Frame fontRunFrame(Tamo::GraphicMgrImpl& graphics, const std::string& run, long& pen)
    {
        // Line height doubles as the font's pixel size, and the baseline lies ASCENDER pixels
        // below the top of the row. `pen` returns the width of the run in 64ths of a pixel.
        const text::ReferenceFont gothic(text::japaneseFont(), Tamo::ScreenLayout::LINE_HEIGHT);
        graphics.beginFrame();
        pen = gothic.drawRun(run, Tamo::ScreenLayout::LABEL_X, Tamo::ScreenLayout::rowY(ROW) + ASCENDER, 0, WHITE);
        graphics.endFrame();
        return rig::Frame::readFront();
    }

    // The fixture leaves this row of controller 1 without a label, so the case's label is the only
    // one on it.
    static constexpr int ROW = 5;
    // The built-in font's, on whose baseline fallback glyphs stand.
    static constexpr int ASCENDER = 12;
};

TEST_P(KeyScreenLabel, IsDrawnInItsRoomAndNeverUnderTheKeyColumn)
{
    using namespace Tamo::ScreenLayout;
    const LabelCase& c = GetParam();
    input().setVirtualButton(Tamo::VC1_BTN2, c.label, 0, 0, 0, 0);
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    // Read before the reference run is drawn, because fontRunFrame() replaces the picture on the
    // screen.
    const rig::Frame shown = rig::Frame::readFront();
    // The flag turns the row white even though its label stays empty in the view; the run and the
    // cells after it are added below.
    firstController_.isLabelInFont[ROW] = !c.fontRun.empty();
    if (c.fontRun.empty()) {
        firstController_.labels[ROW] = c.cells;
    }
    ReferenceScreen picture = keyPicture({}, firstController_);
    long pen = 0;
    // Without a run, `shown` only fills the place: pen stays 0, runEnd equals LABEL_X, and no
    // pixel counts as part of the run.
    const rig::Frame run = c.fontRun.empty()
        ? shown
        : fontRunFrame(*static_cast<Tamo::GraphicMgrImpl*>(game_.system().getGraphicMgr()), c.fontRun, pen);
    // Adding 32 before the division rounds to the nearest pixel: a pen of 3072 gives 48, and one
    // of 3110 gives 49.
    const int runEnd = LABEL_X + static_cast<int>((pen + 32) / 64);
    if (!c.fontRun.empty()) {
        picture.drawString(runEnd, rowY(ROW), c.cells, WHITE);
    }
    // A glyph of the run may reach above its line.
    const auto isInRun = [&](int x, int y) { return x >= LABEL_X && x < runEnd && run.at(x, y) != rig::Rgb{0, 0, 0}; };
    EXPECT_EQ(shown.differencesFrom(SCREEN_WIDTH, SCREEN_HEIGHT,
                                    [&](int x, int y) { return isInRun(x, y) ? run.at(x, y) : picture.at(x, y); }),
              "");
}

INSTANTIATE_TEST_SUITE_P(Labels, KeyScreenLabel, testing::ValuesIn(LABEL_CASES), rig::nameOfCase<LabelCase>);

// ENTER stays down for two frames: the first starts the waiting, and the second must not take the
// same key as the input. After the release the cell still holds K_Z and is still marked as
// waiting.
TEST_F(KeyScreen, TheEnterThatStartedWaitingIsNotAssignedWhileHeld)
{
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    game_.holdKeys({ENTER});
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    game_.releaseKeys({ENTER});
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    EXPECT_EQ(input().getAssign(Tamo::VC1_LEFT, 0), Tamo::K_Z);
    EXPECT_EQ(differencesFrom({1, 0, 0, true}, firstController_, "enter-held"), "");
}

// RIGHT moves to slot 1, which is empty, so finding K_F1 there can only come from this press. The
// same press must also close the screen, which is what the false result says.
TEST_F(KeyScreen, F1WhileWaitingIsAssignedAndClosesTheScreen)
{
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    pressAll({RIGHT, ENTER});
    EXPECT_FALSE(game_.press({F1}, KEY_SCREEN));
    EXPECT_EQ(input().getAssign(Tamo::VC1_LEFT, 1), Tamo::K_F1);
}

// The label makes row 1 the first that DOWN can reach on controller 2. The keys go to the
// selector, over to controller 2, down to that row, start the waiting and assign K_A; the same
// button of controller 1 must stay empty.
TEST_F(KeyScreen, AnAssignmentOnControllerTwoGoesToControllerTwo)
{
    input().setVirtualButton(Tamo::VC2_RIGHT, "P2 right", 0, 0, 0, 0);
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    pressAll({UP, RIGHT, DOWN, ENTER, A});
    EXPECT_EQ(input().getAssign(Tamo::VC2_RIGHT, 0), Tamo::K_A);
    EXPECT_EQ(input().getAssign(Tamo::VC1_RIGHT, 0), Tamo::INPUT_NONE);
    secondController_.labels[1] = "P2 right";
    secondController_.cells[1][0] = "K_A";
    EXPECT_EQ(differencesFrom({2, 1, 0, false}, secondController_, "controller-two"), "");
}

struct ClosingCase {
    const char* name;
    Key key;
};

class KeyScreenClosing : public KeyScreen, public testing::WithParamInterface<ClosingCase> {};

// Both keys are pressed while Apply is selected: F1 closes the screen by itself, ENTER because of
// where the selection stands.
const ClosingCase CLOSING_CASES[] = {
    {"F1", F1},
    {"EnterOnApply", ENTER},
};

// Closed on controller 2's Apply; the next opening starts again at controller 1, row 0,
// column 0, not waiting.
TEST_P(KeyScreenClosing, ClosesAndTheNextOpeningStartsAfresh)
{
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    pressAll({UP, RIGHT, DOWN});
    EXPECT_FALSE(game_.press({GetParam().key}, KEY_SCREEN));

    // The screen is closed by now, so this frame first opens it again with F1, and the picture
    // must show none of the earlier moves.
    ASSERT_TRUE(game_.frame(KEY_SCREEN));
    EXPECT_EQ(differencesFrom({}, firstController_, GetParam().name), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyScreenClosing, testing::ValuesIn(CLOSING_CASES),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

}
}
