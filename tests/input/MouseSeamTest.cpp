// The mouse through its events: frames built from the presses, the wheel and focus, the
// pointer mapped into the game's screen, the cursor, the typed text and the reports.
#include "SeamInput.h"

#include "Impl/Base/SettingsSections.h"
#include "Impl/InputMgrImpl.h"
#include "Settings/Settings.h"
#include "fakes/FakeLog.h"
#include "fakes/FakeSdlCore.h"
#include "fakes/FakeSdlInput.h"
#include "fakes/FakeSdlVideo.h"
#include "rig/CaseNames.h"
#include "rig/Reports.h"
#include "rig/StderrCapture.h"
#include "system/SystemTestSupport.h"

#include <Tamo/InputMgr.h>
#include <Tamo/TaskMgr.h>
#include <Tamo/Vector2DTemplate.h>

#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using input::SeamInput;

using namespace Tamo;

using Events = std::vector<SDL_Event>;

// down and up take SDL's own button numbers, not the MOUSE_ constants. The cases below pair 1, 2,
// 3, 6 and 7 with left, middle, right, X1 and X2, and use 4 and 5 for the wheel.
SDL_Event down(int sdlButton) { return fake::mouseButtonEvent(sdlButton, true); }
SDL_Event up(int sdlButton) { return fake::mouseButtonEvent(sdlButton, false); }
// Has to be defined above BUTTON_CASES: that table copies it during dynamic initialization, which
// runs in order of definition within a source file.
const SDL_Event LOST_FOCUS = fake::focusEvent(false, SDL_APPINPUTFOCUS);

// One character per frame: '.' up, 'T' triggered, 'P' held, 'R' released, '?' anything else.
char frameFlags(InputMgrImpl& input, int button)
{
    const bool p = input.isMousePressed(button);
    const bool t = input.isMouseTriggered(button);
    const bool r = input.isMouseReleased(button);
    if (!p && !t && !r) {
        return '.';
    }
    // A button that is pressed and released in the same sample falls through to '?', as does one
    // triggered without being pressed. No expected trace holds a '?', so such a mix fails the
    // comparison.
    if (p && !r) {
        return t ? 'T' : 'P';
    }
    return !p && !t && r ? 'R' : '?';
}

// Each frame's events handled, then the frame sampled; the traces of every button.
std::map<int, std::string> traces(const std::vector<Events>& frames)
{
    // A new manager for each call, so that a button left down by one case cannot reach the next.
    InputMgrImpl input;
    std::map<int, std::string> result;
    for (const Events& events : frames) {
        for (const SDL_Event& event : events) {
            input.handleEvent(event);
        }
        // The update comes after the frame's whole batch of events, which is how a press and its
        // release can fall inside one frame. An empty batch still gets its update and so adds a
        // character to the traces.
        input.update();
        for (int button = MOUSE_LEFT; button <= MOUSE_X2; ++button) {
            result[button] += frameFlags(input, button);
        }
    }
    return result;
}

struct ButtonCase {
    const char* name;
    // One inner list for each frame, holding the events handled before that frame's update; an
    // empty list is a frame in which nothing arrives.
    std::vector<Events> frames;
    // The traces of the buttons named; every other button stays up.
    std::map<int, std::string> expected;
};

// A frame shows one change of a button at most, and a further change waits for a later frame. With
// {down}, {up, down}, {}, {up}, {} the second frame shows the release, the third the press that
// came with it, and the fourth the last release: "TRTR.". A click inside one frame likewise gives
// 'T', then 'R' in the frame after, even when that frame has no events.
const ButtonCase BUTTON_CASES[] = {
    {"held over frames", {{down(1)}, {}, {up(1)}, {}}, {{MOUSE_LEFT, "TPR."}}},
    {"click inside one frame", {{down(1), up(1)}, {}, {}}, {{MOUSE_LEFT, "TR."}}},
    {"release and press inside one frame", {{down(1)}, {up(1), down(1)}, {}, {up(1)}, {}}, {{MOUSE_LEFT, "TRTR."}}},
    {"release, press and release inside one frame",
     {{down(1)}, {up(1), down(1), up(1)}, {}, {}},
     {{MOUSE_LEFT, "TRTR"}}},
    {"a click, then a press in the next frame", {{down(1), up(1)}, {down(1)}, {}, {up(1)}}, {{MOUSE_LEFT, "TRTR"}}},
    {"two buttons overlapping",
     {{down(1)}, {down(3)}, {up(1)}, {up(3)}},
     {{MOUSE_LEFT, "TPR."}, {MOUSE_RIGHT, ".TPR"}}},
    {"two buttons clicked in one frame",
     {{down(1), down(2), up(1), up(2)}, {}},
     {{MOUSE_LEFT, "TR"}, {MOUSE_MIDDLE, "TR"}}},
    {"the side buttons are SDL's 6 and 7",
     {{down(6)}, {down(7), up(6)}, {up(7)}},
     {{MOUSE_X1, "TR."}, {MOUSE_X2, ".TR"}}},
    {"the wheel and unknown buttons press nothing", {{down(4), up(4), down(5), up(5), down(8), up(8), down(0)}}, {}},
    {"focus loss releases every held button",
     {{down(1), down(6)}, {LOST_FOCUS}, {}, {up(1)}},
     {{MOUSE_LEFT, "TR.."}, {MOUSE_X1, "TR.."}}},
    {"focus loss still shows a click of that frame", {{down(1), up(1), LOST_FOCUS}, {}}, {{MOUSE_LEFT, "TR"}}},
    {"a gain of focus or a loss of the pointer only releases nothing",
     {{down(1)}, {fake::focusEvent(true, SDL_APPINPUTFOCUS), fake::focusEvent(false, SDL_APPMOUSEFOCUS)}, {}},
     {{MOUSE_LEFT, "TPP"}}},
};

class MouseButtonFrames : public SeamInput, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtonFrames, AreBuiltFromEveryPressAndRelease)
{
    const ButtonCase& c = GetParam();
    std::map<int, std::string> expected;
    // Buttons the case does not name get a row of dots as long as the run, for example "...." for
    // four frames. Comparing whole maps then also catches an event that drives a wrong button.
    for (int button = MOUSE_LEFT; button <= MOUSE_X2; ++button) {
        const auto found = c.expected.find(button);
        expected[button] = found != c.expected.end() ? found->second : std::string(c.frames.size(), '.');
    }
    EXPECT_EQ(traces(c.frames), expected);
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseButtonFrames, testing::ValuesIn(BUTTON_CASES), rig::nameOfCase<ButtonCase>);

TEST_F(SeamInput, TheWheelCountsTheNotchesOfOneFrameAwayFromThePlayerPositive)
{
    InputMgrImpl input;
    // The count is of presses, less those the other way: three of button 4 and one of button 5
    // give 2. Releases add nothing, as the last frame shows with its lone up(5), and the empty
    // second frame shows that the count does not carry over.
    const std::vector<std::pair<Events, int>> frames = {
        {{down(4), up(4), down(4), up(4), down(4), up(4), down(5), up(5)}, 2},
        {{}, 0},
        {{down(5), down(5)}, -2},
        {{up(5)}, 0},
    };
    for (const auto& [events, notches] : frames) {
        for (const SDL_Event& event : events) {
            input.handleEvent(event);
        }
        input.update();
        EXPECT_EQ(input.getMouseWheel(), notches);
    }
}

// A screen of 320 by 240 without an offset, so that window pixels and screen pixels agree: motion
// to (30, 40) reads back as 30 and 40, and the centre is (160, 120).
InputMgrImpl::ScreenPlacement WINDOW = {320, 240, 0, 0};

TEST_F(SeamInput, ThePointerIsSampledOncePerFrameAndStartsAtTheScreensCentre)
{
    InputMgrImpl::ScreenPlacement placement = WINDOW;
    // The callback holds a reference to the local placement, which therefore has to be declared
    // before the manager so that it outlives it.
    InputMgrImpl input([&placement] { return placement; });
    EXPECT_EQ(input.getMouseX(), 160);
    EXPECT_EQ(input.getMouseY(), 120);
    input.update();
    EXPECT_EQ(input.getMouseX(), 160) << "a frame without a pointer event";
    input.handleEvent(fake::mouseMotionEvent(10, 20));
    // Two motions before one update: the later one wins, and the position (10, 20) is never seen.
    input.handleEvent(fake::mouseMotionEvent(30, 40));
    EXPECT_EQ(input.getMouseX(), 160) << "seen before the frame sampled it";
    input.update();
    EXPECT_EQ(input.getMouseX(), 30);
    EXPECT_EQ(input.getMouseY(), 40);
    input.handleEvent(fake::mouseButtonEvent(1, true, 50, 60));
    input.update();
    EXPECT_EQ(input.getMouseX(), 50) << "a button event carries the pointer too";
    EXPECT_EQ(input.getMouseY(), 60);
}

TEST_F(SeamInput, WithoutAPlacementThePointerIsInWindowPixels)
{
    InputMgrImpl input;
    // With no placement there is no screen size to take a centre from, so the pointer starts at 0
    // instead.
    EXPECT_EQ(input.getMouseX(), 0);
    input.handleEvent(fake::mouseMotionEvent(7, 9));
    input.update();
    EXPECT_EQ(input.getMouseX(), 7);
    EXPECT_EQ(input.getMouseY(), 9);
}

std::string mouseButtonReport(int button)
{
    // The whole report has to match to the byte: the condition as written in the source, the
    // Japanese message, then the English note with the value passed in.
    return "isMouseButton(button) && \"マウスのボタン番号が不正です。\" (mouse button " + std::to_string(button)
        + " must be 1 to 5)";
}

TEST_F(SeamInput, AMouseButtonOutsideOneToFiveIsReportedAndNeverDown)
{
    InputMgrImpl input;
    // These are the SDL numbers of the five valid buttons. With all five held, a query that
    // clamped or wrapped a bad number into the range would return true and fail below.
    for (int sdlButton : {1, 2, 3, 6, 7}) {
        input.handleEvent(down(sdlButton));
    }
    input.update();
    for (int button : {0, 6, -1, 8, INT_MIN, INT_MAX}) {
        // A capture of its own for each number, so that the reports counted are those of the three
        // queries that follow.
        rig::StderrCapture capture;
        EXPECT_FALSE(input.isMousePressed(button)) << button;
        EXPECT_FALSE(input.isMouseTriggered(button)) << button;
        EXPECT_FALSE(input.isMouseReleased(button)) << button;
        // One report for each of the three queries, none merged or left out.
        const std::vector<std::string> expected(3, mouseButtonReport(button));
        EXPECT_EQ(rig::reportsIn(capture.text(), "Impl/InputMgrImpl.cpp"), expected) << button;
    }
    // The counterpart: the numbers 1 to 5 are answered without writing a report.
    rig::StderrCapture capture;
    for (int button = MOUSE_LEFT; button <= MOUSE_X2; ++button) {
        EXPECT_TRUE(input.isMousePressed(button) && input.isMouseTriggered(button)) << button;
    }
    EXPECT_EQ(capture.text(), "");
}

TEST_F(SeamInput, TypedTextIsThatOfTheLastFrameWithoutControlCharacters)
{
    InputMgrImpl input;
    EXPECT_STREQ(input.getTypedText(), "");
    input.receiveTypedText("a\xC3\xA9");
    // Nothing of this call may survive. Besides the ASCII controls it holds C2 85, the UTF-8 form
    // of the control character U+0085, which a filter looking at single bytes below 0x20 would let
    // through.
    input.receiveTypedText("\b\r\n\t\x7F\xC2\x85");
    input.receiveTypedText("\xF0\x9F\x98\x80");
    EXPECT_STREQ(input.getTypedText(), "") << "seen before the frame sampled it";
    input.update();
    EXPECT_STREQ(input.getTypedText(), "a\xC3\xA9\xF0\x9F\x98\x80");
    input.update();
    EXPECT_STREQ(input.getTypedText(), "");
}

// `count` characters of one to four bytes in turn, so that frames end inside characters.
std::vector<std::string> mixedCharacters(std::size_t count)
{
    // The four take 1, 2, 3 and 4 bytes, so a full round is 10 bytes; 2,000 characters are 500
    // rounds, the 5,000 bytes the flood case expects.
    const char* characters[] = {"a", "\xC3\xA9", "\xE3\x81\x82", "\xF0\x9F\x98\x80"};
    std::vector<std::string> typed;
    for (std::size_t i = 0; i < count; ++i) {
        typed.emplace_back(characters[i % 4]);
    }
    return typed;
}

// The texts of the frames until one is empty, each checked: whole characters, and but for the
// last as many as fit.
std::string textOfFrames(InputMgrImpl& input, const char* name)
{
    std::vector<std::string> frames;
    // The update runs before each test of the text, so an empty text means the backlog has run
    // out. The bound of 200 frames ends a run in which the text never empties.
    for (input.update(); *input.getTypedText() != '\0' && frames.size() < 200; input.update()) {
        frames.emplace_back(input.getTypedText());
    }
    std::string given;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        TypedText rechecked;
        // TypedText takes in whole characters, so a frame that began or ended inside one would
        // come back different.
        rechecked.append(frames[i].data(), frames[i].size());
        EXPECT_EQ(rechecked.text(), frames[i]) << name << ": frame " << i << " cuts a character";
        // A character has up to four bytes, so a frame may stop up to three bytes short of full
        // when the next one does not fit. The last frame is exempt, as it takes whatever is left.
        EXPECT_TRUE(i + 1 == frames.size() || frames[i].size() > TypedText::SIZE_MAX_ - 4)
            << name << ": frame " << i << " holds only " << frames[i].size() << " bytes";
        given += frames[i];
    }
    return given;
}

// How many bytes at the start of `a` and `b` are the same.
std::size_t bytesAlike(const std::string& a, const std::string& b)
{
    // Serves the failure message: it shows where the text went wrong without printing thousands of
    // bytes.
    std::size_t alike = 0;
    while (alike < a.size() && alike < b.size() && a[alike] == b[alike]) {
        ++alike;
    }
    return alike;
}

struct FloodCase {
    const char* name;
    // As SDL2 gives them: one text event for each key.
    std::vector<std::string> characters;
    // The first bytes of them that the frames give.
    std::size_t kept;
};

TEST_F(SeamInput, TextBeyondOneFrameComesInTheFramesAfterInOrderAndInWholeCharacters)
{
    const FloodCase cases[] = {
        {"2,000 characters at once", mixedCharacters(2000), 5000},
        {"more than the manager keeps", std::vector<std::string>(TypedBacklog::SIZE_MAX_ + 1000, "x"),
         TypedBacklog::SIZE_MAX_},
    };
    for (const FloodCase& c : cases) {
        InputMgrImpl input;
        std::string typed;
        // No update runs between these calls, so the whole flood has to wait in the manager. In
        // the second case the last 1,000 characters exceed what it keeps and are dropped, while
        // the earlier ones stay.
        for (const std::string& character : c.characters) {
            input.receiveTypedText(character.c_str());
            typed += character;
        }
        const std::string given = textOfFrames(input, c.name);
        const std::string expected = typed.substr(0, c.kept);
        EXPECT_TRUE(given == expected) << c.name << ": " << given.size() << " bytes came of " << expected.size()
                                       << ", the first " << bytesAlike(given, expected) << " as typed";
        // Typing after the flood has to arrive by itself in the next frame, with no remainder of
        // the backlog before it and no lasting refusal of text.
        input.receiveTypedText("ok");
        input.update();
        EXPECT_STREQ(input.getTypedText(), "ok") << c.name << ": what is typed afterwards";
    }
}

// The cursor calls of the fakes' log, in order.
std::vector<std::string> cursorCalls()
{
    std::vector<std::string> calls;
    for (const std::string& line : fake::log().calls()) {
        if (line.find("Cursor") != std::string::npos) {
            calls.push_back(line);
        }
    }
    return calls;
}

// sdl12-compat turns a cursor hidden with SDL_ShowCursor into relative motion in full screen,
// where the position stops following the pointer; a transparent cursor hides it instead.
TEST_F(SeamInput, TheCursorIsHiddenAsATransparentCursorThatSdlShows)
{
    // Stands for an open window and has to be set before the manager is made, since its
    // constructor already sets and shows the cursor.
    fake::sdlVideo().hasSurface = true;
    {
        InputMgrImpl input;
        EXPECT_FALSE(input.isMouseCursorVisible());
        EXPECT_EQ(cursorCalls(),
                  (std::vector<std::string>{"SDL_CreateCursor(8, 8, 0, 0)", "SDL_GetCursor()", "SDL_SetCursor(made)",
                                            "SDL_ShowCursor(1)"}));
        // An 8 by 8 cursor has 8 bytes of data and 8 of mask; in SDL a pixel with both bits zero
        // is transparent.
        EXPECT_EQ(fake::sdlInput().cursorBits, std::vector<Uint8>(16, 0)) << "not transparent";
        fake::log().clear();
        input.setMouseCursorVisible(true);
        EXPECT_TRUE(input.isMouseCursorVisible());
        input.setMouseCursorVisible(false);
        EXPECT_FALSE(input.isMouseCursorVisible());
        // Switching swaps the cursor shown and leaves SDL_ShowCursor alone.
        EXPECT_EQ(cursorCalls(), (std::vector<std::string>{"SDL_SetCursor(default)", "SDL_SetCursor(made)"}));
        fake::log().clear();
    }
    // Read after the manager is destroyed. The default cursor goes back before the made one is
    // freed, so that SDL is not left using a freed cursor.
    EXPECT_EQ(cursorCalls(),
              (std::vector<std::string>{"SDL_ShowCursor(0)", "SDL_SetCursor(default)", "SDL_FreeCursor(made)"}));
}

TEST_F(SeamInput, WithoutAWindowTheCursorIsOnlyNoted)
{
    {
        InputMgrImpl input;
        input.setMouseCursorVisible(true);
        EXPECT_TRUE(input.isMouseCursorVisible());
    }
    EXPECT_EQ(cursorCalls(), std::vector<std::string>{"SDL_CreateCursor(8, 8, 0, 0)"});
}

}

// The pointer through the main loop: events polled, mapped with the screen's place in the
// mode the graphic manager chose, and sampled by the frame.
namespace {

using namespace Tamo;
using systemtest::Scripted;
using systemtest::SeamTest;

struct MappingCase {
    const char* name;
    bool isFullScreen;
    int width;
    int height;
    // Modes the fake video turns down, which pushes full screen to a larger one: with 640 by 480
    // refused, a screen of that size lands in 800 by 600.
    std::set<std::pair<int, int>> refusedModes;
    int windowX;
    int windowY;
    int x;
    int y;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

class MouseMapping : public SeamTest, public testing::WithParamInterface<MappingCase> {};

// The pointer as the first frame saw it, after `events`.
Vector2i pointerOfFirstFrame(const MappingCase& c, const std::vector<SDL_Event>& events)
{
    settings.setValue(SettingsSections::SYSTEM, "isFullScreen", c.isFullScreen ? "1" : "0");
    fake::sdlVideo().refusedModes = c.refusedModes;
    System* system = System::getInstance();
    system->initialize(c.isFullScreen, c.width, c.height, "seam");
    fake::sdlCore().events.assign(events.begin(), events.end());
    // A value no case expects, so a run in which the task never gets its turn fails instead of
    // passing by chance.
    Vector2i seen(INT_MIN, INT_MIN);
    InputMgr* input = system->getInputMgr();
    // The lambda refers to locals of this function, which is sound because run() returns before
    // they go. Quitting in the first update keeps later frames from overwriting the sample.
    system->getTaskMgr()->insert(0, new Scripted([&] {
                                     seen = Vector2i(input->getMouseX(), input->getMouseY());
                                     system->quit();
                                 }),
                                 nullptr);
    system->run();
    // The settings outlive this function, so full screen is switched off again for the tests that
    // follow.
    settings.setValue(SettingsSections::SYSTEM, "isFullScreen", "0");
    return seen;
}

// The margin is half of what the mode has over the screen, and is subtracted from the window
// position. A 320 by 240 screen in 640 by 480 has margins of 160 and 120, so (0, 0) becomes (-160,
// -120) and (639, 479) becomes (479, 359): positions over the margins are not clamped.
TEST_P(MouseMapping, ThePointerIsInTheGamesScreenPixelsWithTheMarginsOutside)
{
    const MappingCase& c = GetParam();
    const Vector2i seen = pointerOfFirstFrame(c, {fake::mouseMotionEvent(c.windowX, c.windowY)});
    EXPECT_EQ(seen.x, c.x);
    EXPECT_EQ(seen.y, c.y);
}

TEST_P(MouseMapping, BeforeAnyPointerEventThePointerIsAtTheScreensCentre)
{
    const MappingCase& c = GetParam();
    const Vector2i seen = pointerOfFirstFrame(c, {});
    EXPECT_EQ(seen.x, c.width / 2);
    EXPECT_EQ(seen.y, c.height / 2);
}

// F2 in frame 3 opens the volume screen for frames 4 and 5 (ENTER leaves it). Clicks of the
// middle button in both and a press of the left one in frame 4, held on, are the screen's: the
// game, back in frame 6, sees the left button held but not triggered, and no click.
TEST_F(SeamTest, WhileAConfigurationScreenIsOpenTheGameSeesNoClick)
{
    System* system = System::getInstance();
    system->initialize(false, 640, 480, "seam");
    InputMgr* input = system->getInputMgr();
    const auto flags = [input](int button) {
        // Triggered is asked first because a button just pressed also counts as pressed, and would
        // otherwise show as "P".
        return input->isMouseTriggered(button) ? "T"
            : input->isMouseReleased(button)   ? "R"
            : input->isMousePressed(button)    ? "P"
                                               : ".";
    };
    std::string notes;
    system->getTaskMgr()->insert(0, new Scripted([&] {
                                     const int frame = system->getFrameCount() + 1;
                                     // An entry is the frame number, then the left and the middle
                                     // flag. The task is not updated while the screen is open, so
                                     // frames 4 and 5 leave no entry.
                                     notes += " " + std::to_string(frame) + flags(MOUSE_LEFT) + flags(MOUSE_MIDDLE);
                                     if (frame == 7) {
                                         system->quit();
                                     }
                                 }),
                                 nullptr);
    // A frame's wait sleeps many times; its events are queued at the first.
    fake::sdlCore().onDelay = [system, queuedFor = 0](Uint32) mutable {
        const int frame = system->getFrameCount() + 1;
        // Cleared on each wait, so that F2 is down in frame 3 alone and ENTER in frame 5 alone.
        std::memset(fake::sdlInput().keys, 0, sizeof fake::sdlInput().keys);
        fake::sdlInput().keys[SDLK_F2] = frame == 3 ? 1 : 0;
        fake::sdlInput().keys[SDLK_RETURN] = frame == 5 ? 1 : 0;
        // queuedFor keeps its value between calls and lets the events in once a frame; otherwise
        // each of a frame's many sleeps would add another click.
        if (frame != queuedFor && (frame == 4 || frame == 5)) {
            fake::sdlCore().events.push_back(fake::mouseButtonEvent(SDL_BUTTON_MIDDLE, true));
            fake::sdlCore().events.push_back(fake::mouseButtonEvent(SDL_BUTTON_MIDDLE, false));
        }
        if (frame != queuedFor && frame == 4) {
            // No release is ever queued for the left button, hence the "P" in frames 6 and 7.
            fake::sdlCore().events.push_back(fake::mouseButtonEvent(SDL_BUTTON_LEFT, true));
        }
        queuedFor = frame;
    };
    system->run();
    // A click normally shows its release one frame later, so the click of frame 5 could surface as
    // "R" in frame 6; the "." there shows that the game does not get even that.
    EXPECT_EQ(notes, " 2.. 3.. 6P. 7P.");
}

// Full screen takes the smallest listed mode that holds the screen and centres it there.
INSTANTIATE_TEST_SUITE_P(
    Modes, MouseMapping,
    testing::Values(MappingCase{"WindowTopLeft", false, 320, 240, {}, 0, 0, 0, 0},
                    MappingCase{"WindowBottomRight", false, 320, 240, {}, 319, 239, 319, 239},
                    MappingCase{"FullScreen640TopLeftOfTheScreen", true, 320, 240, {}, 160, 120, 0, 0},
                    MappingCase{"FullScreen640OverTheTopLeftMargin", true, 320, 240, {}, 0, 0, -160, -120},
                    MappingCase{"FullScreen640OverTheBottomRightMargin", true, 320, 240, {}, 639, 479, 479, 359},
                    MappingCase{"FullScreen800LastPixelOfTheScreen", true, 640, 480, {{640, 480}}, 719, 539, 639, 479},
                    MappingCase{
                        "FullScreen800FirstPixelPastTheScreen", true, 640, 480, {{640, 480}}, 720, 540, 640, 480},
                    MappingCase{"FullScreenOfTheModesOwnSize", true, 1024, 768, {}, 1023, 0, 1023, 0}));

}
