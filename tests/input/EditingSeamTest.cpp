// What editing reads beside the keys, through a stand-in for the SDL2 beneath sdl12-compat:
// the text an input method composes, the system's key repeat, the clipboard, turning text
// input on and off and where the input method's window goes.
#include "SeamInput.h"

#include "Impl/InputMgrImpl.h"
#include "fakes/FakeSdl2.h"
#include "fakes/FakeSdlInput.h"
#include "rig/CaseNames.h"

#include <string>

namespace {

using input::SeamInput;

using namespace Tamo;

// Feeds a real input manager with events from fake SDL layers and checks what it answers after the
// next update(). Each test starts from a fresh fake SDL2, constructs its manager, sends events and
// then calls update(), since composed text and repeats show only in the frame that follows them.
// Clipboard, text input and the input method's area pass straight through, so they are checked in
// the fake without a frame.
class Editing : public SeamInput {
protected:
    void SetUp() override
    {
        // The base fixture comes first; the SDL2 fake is then reset because its state is global
        // and would carry a clipboard or composed text from one test into the next.
        SeamInput::SetUp();
        fake::sdl2() = fake::Sdl2();
    }

    // Escape pressed by its event and held by the key state.
    static void pressEscape(InputMgrImpl& input)
    {
        // Both are needed: the event makes the press, while the key state is what keeps the key
        // down in later frames.
        fake::sdlInput().keys[SDLK_ESCAPE] = 1;
        input.handleEvent(fake::keyEvent(SDLK_ESCAPE, true));
    }
};

TEST_F(Editing, TheWatchStartsTextInputAndEndsWithTheManager)
{
    {
        InputMgrImpl input;
        // Constructing the manager is enough to add the watch and turn text input on; no update()
        // is involved.
        EXPECT_EQ(fake::sdl2().watchCount, 1);
        EXPECT_TRUE(fake::sdl2().isTextInputOn);
        input.setTextInputActive(false);
        EXPECT_FALSE(fake::sdl2().isTextInputOn);
        input.setTextInputActive(true);
        EXPECT_TRUE(fake::sdl2().isTextInputOn);
    }
    EXPECT_EQ(fake::sdl2().watchCount, 0);
}

// The cursor goes in as a count of characters and comes out as a byte offset into the UTF-8 text.
struct ComposingCase {
    const char* name;
    const char* sent;
    int cursorInCharacters;
    const char* composing;
    int cursorInBytes;
};

// Each kana or kanji here takes three bytes in UTF-8, so a cursor after two of them is at byte 6.
// A cursor of 9 in "ab" is held to its length, 2. The tab is dropped from the text, and the cursor
// of 2 is then the end of "ab".
const ComposingCase COMPOSING_CASES[] = {
    {"nothing composed", "", 0, "", 0},
    {"ASCII with the cursor inside", "abc", 1, "abc", 1},
    {"kana with the cursor after two characters", "にほん", 2, "にほん", 6},
    {"the cursor at the end", "日本", 2, "日本", 6},
    {"a cursor past the end stops there", "ab", 9, "ab", 2},
    {"a control character is left out", "a\tb", 2, "ab", 2},
};

class ComposingText : public Editing, public testing::WithParamInterface<ComposingCase> {};

TEST_P(ComposingText, ComesInTheNextFrameWithItsCursorInBytes)
{
    const ComposingCase& c = GetParam();
    InputMgrImpl input;
    fake::sendTextEditing(c.sent, c.cursorInCharacters);
    EXPECT_STREQ(input.getComposingText(), "") << "before the frame";
    input.update();
    EXPECT_STREQ(input.getComposingText(), c.composing);
    EXPECT_EQ(input.getComposingCursor(), c.cursorInBytes);
    EXPECT_STREQ(input.getTypedText(), "");
}

INSTANTIATE_TEST_SUITE_P(Editing, ComposingText, testing::ValuesIn(COMPOSING_CASES), rig::nameOfCase<ComposingCase>);

TEST_F(Editing, ComposingTextStaysUntilItIsCommittedAsTypedText)
{
    InputMgrImpl input;
    fake::sendTextEditing("にほ", 2);
    input.update();
    // A second frame without an editing event must leave the composed text as it is.
    input.update();
    EXPECT_STREQ(input.getComposingText(), "にほ");
    // A commit comes as an empty composition followed by the finished text; both take effect in
    // the same frame.
    fake::sendTextEditing("", 0);
    fake::sendTextInput("日本");
    input.update();
    EXPECT_STREQ(input.getComposingText(), "");
    EXPECT_STREQ(input.getTypedText(), "日本");
}

TEST_F(Editing, TheSystemsRepeatIsTheLastPressedKeysWhileItIsHeld)
{
    InputMgrImpl input;
    pressEscape(input);
    input.update();
    EXPECT_FALSE(input.isRepeated(K_ESC)) << "the press itself";
    // The repeat names no key, so the manager gives it to the key pressed last. Two in one frame
    // still make a single flag.
    fake::sendKeyRepeat();
    fake::sendKeyRepeat();
    input.update();
    EXPECT_TRUE(input.isRepeated(K_ESC));
    EXPECT_TRUE(input.isPressed(K_ESC));
    EXPECT_FALSE(input.isTriggered(K_ESC)) << "a repeat is no press";
    EXPECT_FALSE(input.isRepeated(K_A));
    input.update();
    EXPECT_FALSE(input.isRepeated(K_ESC)) << "a frame without a repeat";
    fake::sdlInput().keys[SDLK_ESCAPE] = 0;
    input.handleEvent(fake::keyEvent(SDLK_ESCAPE, false));
    // With Escape let go there is no held key left to take the repeat.
    fake::sendKeyRepeat();
    input.update();
    EXPECT_FALSE(input.isRepeated(K_ESC)) << "after the release";
}

// As the browser repeats a key: its press comes again while it is down.
TEST_F(Editing, APressOfAKeyAlreadyDownIsARepeatAndNoNewPress)
{
    InputMgrImpl input;
    pressEscape(input);
    input.update();
    // No release came in between, so this must not be taken for a key let go and pressed again,
    // which would show the key up for a frame.
    input.handleEvent(fake::keyEvent(SDLK_ESCAPE, true));
    input.update();
    EXPECT_TRUE(input.isRepeated(K_ESC));
    EXPECT_TRUE(input.isPressed(K_ESC));
    EXPECT_FALSE(input.isReleased(K_ESC));
}

TEST_F(Editing, OnlyKeysRepeat)
{
    InputMgrImpl input;
    // One identifier from each group that cannot repeat: none, pad, virtual, and the numbers just
    // past either end of the numbering.
    for (int id : {INPUT_NONE, J1_BTN1, VC1_LEFT, K_NUMEQUALS + 1, -1}) {
        EXPECT_FALSE(input.isRepeated(id)) << id;
    }
}

TEST_F(Editing, TheClipboardIsSdl2s)
{
    InputMgrImpl input;
    fake::sdl2().clipboard = "Zoé 日本";
    EXPECT_STREQ(input.getClipboardText(), "Zoé 日本");
    EXPECT_TRUE(input.setClipboardText("copied"));
    EXPECT_EQ(fake::sdl2().clipboard, "copied");
    // Null is refused with false, and the text copied before stays.
    EXPECT_FALSE(input.setClipboardText(nullptr));
    EXPECT_EQ(fake::sdl2().clipboard, "copied");
}

TEST_F(Editing, TheInputMethodsAreaIsMovedByTheScreensPlacement)
{
    // The last two values are the offset: 10 + 80 = 90 across and 30 + 20 = 50 down. Width and
    // height go through unchanged.
    InputMgrImpl input([] { return InputMgrImpl::ScreenPlacement{640, 480, 80, 20}; });
    input.setTextInputArea(10, 30, 200, 24);
    EXPECT_EQ(fake::sdl2().areaX, 90);
    EXPECT_EQ(fake::sdl2().areaY, 50);
    EXPECT_EQ(fake::sdl2().areaWidth, 200);
    EXPECT_EQ(fake::sdl2().areaHeight, 24);
}

}
