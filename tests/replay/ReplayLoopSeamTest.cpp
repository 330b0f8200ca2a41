// The loop under the run variables, against the fakes: what an unpaced run leaves out, where
// a screenshot is taken, when a cut-short or replayed run ends, and what a replay gives a game.
#include "replay/RecordingFiles.h"

#include "fakes/FakeLog.h"
#include "fakes/FakeSdl2.h"
#include "fakes/FakeSdlCore.h"
#include "fakes/FakeSdlInput.h"
#include "rig/Environment.h"
#include "rig/Files.h"
#include "rig/StderrCapture.h"
#include "system/SystemTestSupport.h"

#include "Impl/InputMgrImpl.h"
#include "Settings/Settings.h"

#include <Tamo/AudioMgr.h>
#include <Tamo/InputMgr.h>
#include <Tamo/MusicMgr.h>
#include <Tamo/TaskMgr.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using systemtest::pressKeysByFrame;
using systemtest::Scripted;

class RunVariables : public systemtest::SeamTest {
protected:
    // Runs a started System; the task notes, for every frame, what `note` says.
    std::vector<std::string> runNoting(Tamo::System* system, std::function<std::string()> note, int quitFrame = 0)
    {
        std::vector<std::string> notes;
        system->getTaskMgr()->insert(0, new Scripted([&notes, note, system, quitFrame] {
                                         notes.push_back(note());
                                         if (system->getFrameCount() + 1 == quitFrame) {
                                             system->quit();
                                         }
                                     }),
                                     nullptr);
        system->run();
        return notes;
    }

    void restart()
    {
        Tamo::System::getInstance()->deleteInstance();
        fake::resetAll();
    }

    rig::TemporaryDirectory dir_;
};

std::size_t countOf(const std::string& prefix) { return fake::log().callsOf(prefix).size(); }

TEST_F(RunVariables, AnUnpacedRunNeverSleepsAndAsksForNoSwapControl)
{
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    Tamo::System* system = initializedSystem();
    runNoting(
        system, [] { return std::string(); }, 4);
    system->wait(10);
    EXPECT_EQ(system->getFrameCount(), 4);
    EXPECT_EQ(countOf("SDL_Delay("), 0u);
    EXPECT_EQ(countOf("SDL_GetTicks("), 0u);
    EXPECT_TRUE(fake::log().contains("SDL_GL_SetAttribute(16, 0)"));
    EXPECT_FALSE(fake::log().contains("SDL_GL_SetAttribute(16, 1)"));
}

TEST_F(RunVariables, QuitAfterEndsTheRunAfterThatManyFrames)
{
    rig::ScopedVariable quitAfter("TAMO_QUIT_AFTER", "5");
    Tamo::System* system = initializedSystem();
    runNoting(system, [] { return std::string(); });
    EXPECT_EQ(system->getFrameCount(), 5);
    EXPECT_EQ(countOf("SDL_GL_SwapBuffers"), 5u);
}

// Frame n is the one in which getFrameCount returns n; its picture is read before its swap.
TEST_F(RunVariables, AScreenshotIsReadInItsFrameBeforeTheSwap)
{
    rig::ScopedVariable quitAfter("TAMO_QUIT_AFTER", "6");
    rig::ScopedVariable screenshots("TAMO_SCREENSHOTS", dir_.path() + ":4,1,9,4,6");
    Tamo::System* system = initializedSystem();
    rig::StderrCapture stderrText;
    runNoting(system, [] { return std::string(); });
    const std::vector<std::string>& calls = fake::log().calls();
    std::vector<int> swapsBeforeReads;
    int swaps = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].rfind("glReadPixels(", 0) == 0) {
            swapsBeforeReads.push_back(swaps);
            EXPECT_EQ(calls[i], "glReadPixels(0, 0, 640, 480, 6407, 5121)");
            std::size_t next = i + 1;
            while (next < calls.size() && calls[next] != "SDL_GL_SwapBuffers()") {
                EXPECT_EQ(calls[next].rfind("gl", 0), std::string::npos) << "drawn after the read: " << calls[next];
                ++next;
            }
            EXPECT_LT(next, calls.size()) << "no swap after the read";
        }
        swaps += calls[i] == "SDL_GL_SwapBuffers()" ? 1 : 0;
    }
    EXPECT_EQ(swapsBeforeReads, (std::vector<int>{1, 4}));
    // The fake libpng refuses to write, as a full disk would: said, and no empty file left.
    EXPECT_NE(stderrText.text().find("\"" + dir_.path("frame-1.png") + "\" cannot be written"), std::string::npos)
        << stderrText.text();
    EXPECT_EQ(dir_.entries(), std::vector<std::string>{});
    EXPECT_NE(stderrText.text().find(
                  "Tamo: TAMO_SCREENSHOTS: the run ended after 6 frames, so no screenshot was taken of frame 6, 9\n"),
              std::string::npos)
        << stderrText.text();
}

// A game that draws depth-tested GL of its own asks for a depth buffer in the environment.
TEST_F(RunVariables, TheDepthVariableAsksTheWindowForADepthBuffer)
{
    for (const char* bits : {"24", "16", "32", "0"}) {
        SCOPED_TRACE(bits);
        rig::ScopedVariable depth("TAMO_GL_DEPTH_SIZE", bits);
        initializedSystem();
        EXPECT_TRUE(
            fake::log().contains("SDL_GL_SetAttribute(" + std::to_string(SDL_GL_DEPTH_SIZE) + ", " + bits + ")"));
        restart();
    }
}

// What the task sees in a frame: the physical inputs down and the first virtual input.
std::string inputsSeen(Tamo::InputMgr* input)
{
    std::string seen;
    for (int id = 1; id < Tamo::VC1_LEFT; ++id) {
        if (input->isPressed(id)) {
            seen += std::to_string(id) + (input->isTriggered(id) ? "t " : " ");
        }
    }
    return seen + (input->isPressed(Tamo::VC1_LEFT) ? "left" : "");
}

// Recorded with K_A assigned to the first virtual input in the player's settings; replayed
// with nothing assigned there and no key down: the game sees the same frames all the same.
TEST_F(RunVariables, AReplayGivesTheGameTheRecordedFramesAndEndsWithThem)
{
    const std::string fileName = dir_.path("run.rec");
    Tamo::settings.setValue("Input", "VC1_LEFT_0", "11");
    std::vector<std::string> recorded;
    {
        rig::ScopedVariable record("TAMO_RECORD", fileName);
        Tamo::System* system = initializedSystem();
        pressKeysByFrame(system, [](int frame) {
            return frame == 2 || frame == 3 ? std::vector<SDLKey>{SDLK_a, SDLK_LEFT} : std::vector<SDLKey>{SDLK_z};
        });
        Tamo::InputMgr* input = system->getInputMgr();
        recorded = runNoting(
            system, [input] { return inputsSeen(input); }, 5);
    }
    restart();
    Tamo::settings.setValue("Input", "VC1_LEFT_0", "0");
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    Tamo::System* system = initializedSystem();
    Tamo::InputMgr* input = system->getInputMgr();
    const std::vector<std::string> replayed = runNoting(system, [input] { return inputsSeen(input); });
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(system->getFrameCount(), 5);
    EXPECT_NE(recorded.at(1).find("left"), std::string::npos) << recorded.at(1);
    EXPECT_EQ(countOf("SDL_GetKeyState("), 0u);
    EXPECT_EQ(countOf("SDL_JoystickUpdate("), 0u);
}

std::string mouseSeen(Tamo::InputMgr* input)
{
    std::string seen = std::to_string(input->getMouseX()) + "," + std::to_string(input->getMouseY()) + " wheel "
        + std::to_string(input->getMouseWheel());
    for (int button = Tamo::MOUSE_LEFT; button <= Tamo::MOUSE_X2; ++button) {
        seen += input->isMousePressed(button) ? " P" : " -";
        seen += input->isMouseTriggered(button) ? "T" : "-";
        seen += input->isMouseReleased(button) ? "R" : "-";
    }
    return seen;
}

// The events that frame `frame` polls, during a recorded drag: pressed at (100, 50), moved
// to (300, 400) with a click of the right button and the wheel, released there.
std::vector<SDL_Event> dragEvents(int frame)
{
    switch (frame) {
    case 2:
        return {fake::mouseMotionEvent(100, 50), fake::mouseButtonEvent(SDL_BUTTON_LEFT, true, 100, 50)};
    case 3:
        return {fake::mouseMotionEvent(300, 400), fake::mouseButtonEvent(SDL_BUTTON_RIGHT, true, 300, 400),
                fake::mouseButtonEvent(SDL_BUTTON_RIGHT, false, 300, 400),
                fake::mouseButtonEvent(SDL_BUTTON_WHEELUP, true, 300, 400)};
    case 5:
        return {fake::mouseButtonEvent(SDL_BUTTON_LEFT, false, 300, 400)};
    default:
        return {};
    }
}

// Queues, during the wait before frame n, the events that `eventsOf(n)` gives. A frame's wait
// sleeps many times; its events are queued at the first.
void queueEventsByFrame(Tamo::System* system, std::function<std::vector<SDL_Event>(int frame)> eventsOf)
{
    fake::sdlCore().onDelay = [system, eventsOf, queuedFor = 0](Uint32) mutable {
        const int frame = system->getFrameCount() + 1;
        for (const SDL_Event& event : frame != queuedFor ? eventsOf(frame) : std::vector<SDL_Event>()) {
            fake::sdlCore().events.push_back(event);
        }
        queuedFor = frame;
    };
}

TEST_F(RunVariables, AReplayAnswersTheMouseFromTheFileAndNeverFromThePointer)
{
    const std::string fileName = dir_.path("run.rec");
    std::vector<std::string> recorded;
    {
        rig::ScopedVariable record("TAMO_RECORD", fileName);
        Tamo::System* system = initializedSystem();
        queueEventsByFrame(system, dragEvents);
        Tamo::InputMgr* input = system->getInputMgr();
        recorded = runNoting(
            system, [input] { return mouseSeen(input); }, 7);
    }
    restart();
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    Tamo::System* system = initializedSystem();
    for (int i = 0; i < 3; ++i) {
        fake::sdlCore().events.push_back(fake::mouseMotionEvent(7, 7));
        fake::sdlCore().events.push_back(fake::mouseButtonEvent(SDL_BUTTON_MIDDLE, true, 7, 7));
        fake::sdlCore().events.push_back(fake::mouseButtonEvent(SDL_BUTTON_WHEELDOWN, true, 7, 7));
    }
    Tamo::InputMgr* input = system->getInputMgr();
    const std::vector<std::string> replayed = runNoting(system, [input] { return mouseSeen(input); });
    EXPECT_EQ(replayed, recorded);
    // The task's first update is in frame 2.
    ASSERT_EQ(recorded.size(), 6u);
    EXPECT_EQ(recorded.at(0), "100,50 wheel 0 PT- --- --- --- ---");
    EXPECT_EQ(recorded.at(1), "300,400 wheel 1 P-- --- PT- --- ---");
    EXPECT_EQ(recorded.at(2), "300,400 wheel 0 P-- --- --R --- ---");
    EXPECT_EQ(recorded.at(3), "300,400 wheel 0 --R --- --- --- ---");
}

std::string keysSeen(Tamo::InputMgr* input)
{
    std::string seen;
    for (int id : {Tamo::K_Z, Tamo::K_X}) {
        seen += input->isPressed(id) ? " P" : " -";
        seen += input->isTriggered(id) ? "T" : "-";
        seen += input->isReleased(id) ? "R" : "-";
    }
    return seen;
}

// Z tapped inside frame 2; X held from frame 3, let go and pressed again inside frame 4, and
// let go inside frame 6. The key state is what the events leave.
std::vector<SDL_Event> tapEvents(int frame)
{
    Uint8* keys = fake::sdlInput().keys;
    keys[SDLK_x] = frame >= 3 && frame < 6 ? 1 : 0;
    switch (frame) {
    case 2:
        return {fake::keyEvent(SDLK_z, true), fake::keyEvent(SDLK_z, false)};
    case 3:
        return {fake::keyEvent(SDLK_x, true)};
    case 4:
        return {fake::keyEvent(SDLK_x, false), fake::keyEvent(SDLK_x, true)};
    case 6:
        return {fake::keyEvent(SDLK_x, false)};
    default:
        return {};
    }
}

TEST_F(RunVariables, KeysTappedInsideAFrameReplayAsTheRunSawThem)
{
    const std::string fileName = dir_.path("run.rec");
    std::vector<std::string> recorded;
    {
        rig::ScopedVariable record("TAMO_RECORD", fileName);
        Tamo::System* system = initializedSystem();
        queueEventsByFrame(system, tapEvents);
        Tamo::InputMgr* input = system->getInputMgr();
        recorded = runNoting(
            system, [input] { return keysSeen(input); }, 8);
    }
    restart();
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    Tamo::System* system = initializedSystem();
    Tamo::InputMgr* input = system->getInputMgr();
    const std::vector<std::string> replayed = runNoting(system, [input] { return keysSeen(input); });
    EXPECT_EQ(replayed, recorded);
    // The task's first update is in frame 2.
    const std::vector<std::string> expected = {" PT- ---", " --R PT-", " --- --R", " --- PT-",
                                               " --- --R", " --- ---", " --- ---"};
    EXPECT_EQ(recorded, expected);
}

std::string editingSeen(Tamo::InputMgr* input)
{
    return std::string(input->isRepeated(Tamo::K_BACKSPACE) ? "repeat " : "") + "[" + input->getComposingText() + "@"
        + std::to_string(input->getComposingCursor()) + "] " + input->getTypedText();
}

// Backspace pressed in frame 2 and repeated by the system in frames 3 and 4; text composed in
// frames 4 and 5 and committed in frame 6. The stand-in's events reach the watch at once.
std::vector<SDL_Event> editingEvents(int frame)
{
    fake::sdlInput().keys[SDLK_BACKSPACE] = frame >= 2 && frame < 5 ? 1 : 0;
    if (frame == 3 || frame == 4) {
        fake::sendKeyRepeat();
    }
    if (frame == 4 || frame == 5) {
        fake::sendTextEditing(frame == 4 ? "に" : "にほ", frame - 3);
    }
    if (frame == 6) {
        fake::sendTextEditing("", 0);
        fake::sendTextInput("日本");
    }
    switch (frame) {
    case 2:
        return {fake::keyEvent(SDLK_BACKSPACE, true)};
    case 5:
        return {fake::keyEvent(SDLK_BACKSPACE, false)};
    default:
        return {};
    }
}

TEST_F(RunVariables, RepeatsAndComposingTextReplayAsTheRunSawThem)
{
    const std::string fileName = dir_.path("run.rec");
    std::vector<std::string> recorded;
    {
        rig::ScopedVariable record("TAMO_RECORD", fileName);
        Tamo::System* system = initializedSystem();
        queueEventsByFrame(system, editingEvents);
        Tamo::InputMgr* input = system->getInputMgr();
        recorded = runNoting(
            system, [input] { return editingSeen(input); }, 8);
    }
    restart();
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    Tamo::System* system = initializedSystem();
    fake::sendTextEditing("live", 1);
    Tamo::InputMgr* input = system->getInputMgr();
    const std::vector<std::string> replayed = runNoting(system, [input] { return editingSeen(input); });
    EXPECT_EQ(replayed, recorded);
    const std::vector<std::string> expected = {"[@0] ",     "repeat [@0] ", "repeat [に@3] ", "[にほ@6] ",
                                               "[@0] 日本", "[@0] ",        "[@0] "};
    EXPECT_EQ(recorded, expected);
}

// 2,000 characters typed between two frames, more than one frame gives: the frames after it
// give the rest, and the replay gives each frame's part in the same frame.
TEST_F(RunVariables, TextGivenOverSeveralFramesReplaysFrameByFrame)
{
    std::string typed;
    for (int i = 0; i < 500; ++i) {
        typed += "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80";
    }
    const std::string fileName = dir_.path("run.rec");
    const auto typedSeen = [] { return std::string(Tamo::System::getInstance()->getInputMgr()->getTypedText()); };
    std::vector<std::string> recorded;
    {
        rig::ScopedVariable record("TAMO_RECORD", fileName);
        Tamo::System* system = initializedSystem();
        auto* input = static_cast<Tamo::InputMgrImpl*>(system->getInputMgr());
        fake::sdlCore().onDelay = [system, input, &typed, isTyped = false](Uint32) mutable {
            if (system->getFrameCount() == 2 && !isTyped) {
                input->receiveTypedText(typed.c_str());
                isTyped = true;
            }
        };
        recorded = runNoting(system, typedSeen, 40);
    }
    restart();
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    rig::ScopedVariable unpaced("TAMO_UNPACED", "1");
    const std::vector<std::string> replayed = runNoting(initializedSystem(), typedSeen);
    EXPECT_EQ(replayed, recorded);
    std::string given;
    for (const std::string& text : recorded) {
        given += text;
    }
    EXPECT_TRUE(given == typed) << given.size() << " bytes of " << typed.size() << " were given";
    EXPECT_GE(std::count_if(recorded.begin(), recorded.end(), [](const std::string& t) { return !t.empty(); }), 20);
}

// A killed game leaves its last frame record cut short: the replay plays the complete frames
// and then says how many there were, since the run ended earlier than the game did.
TEST_F(RunVariables, AReplayOfACutRecordingSaysHowManyFramesItHeldWhenItEnds)
{
    for (const bool isCut : {false, true}) {
        SCOPED_TRACE(isCut ? "cut" : "whole");
        const std::string fileName = dir_.path("cut.rec");
        const std::string whole =
            replay::recordingBytes(fileName, replay::seamHeader(), {{{}, false}, {{Tamo::K_A}, false}});
        rig::writeFile(fileName, isCut ? whole + std::string("\x00\x02\x0b", 3) : whole);
        rig::ScopedVariable replay("TAMO_REPLAY", fileName);
        rig::StderrCapture stderrText;
        Tamo::System* system = initializedSystem();
        runNoting(system, [] { return std::string(); });
        EXPECT_EQ(system->getFrameCount(), 2);
        const std::string line = "Tamo: TAMO_REPLAY: \"" + fileName
            + "\" was cut short after 2 complete frames; the replay ended with them\n";
        EXPECT_EQ(stderrText.text().find(line) != std::string::npos, isCut) << stderrText.text();
        restart();
    }
}

// A recording may come from anyone: its caption reaches the terminal with no byte that acts
// there. A game's caption longer than the recorder keeps is the same game all the same.
TEST_F(RunVariables, ARecordedCaptionIsPrintedSafelyAndComparedOnTheBytesKept)
{
    const struct {
        std::string recorded;
        std::string game;
        std::string line;
    } cases[] = {
        {std::string("\x1b]0;owned\x07\x1b[2J\0cut", 18), "seam",
         "recorded from \"\\x1b]0;owned\\x07\\x1b[2J\\x00cut\""},
        {std::string(4096, 'c'), std::string(5000, 'c'), ""},
    };
    for (const auto& c : cases) {
        Tamo::InputRecording::Header header = replay::seamHeader();
        header.caption = c.recorded;
        const std::string fileName = dir_.path("caption.rec");
        replay::recordingBytes(fileName, header, {{{}, false}});
        rig::ScopedVariable replay("TAMO_REPLAY", fileName);
        rig::StderrCapture stderrText;
        Tamo::System::getInstance()->initialize(false, 640, 480, c.game.c_str());
        const std::string text = stderrText.text();
        if (c.line.empty()) {
            EXPECT_EQ(text.find("was recorded from"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        }
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
        restart();
    }
}

// The mixer's own idea of the music follows its thread; a replay answers as the run did.
TEST_F(RunVariables, AReplayAnswersIsMusicPlayingAsRecordedUntilTheGameCommandsTheMusic)
{
    const std::string fileName = dir_.path("music.rec");
    replay::recordingBytes(fileName, replay::seamHeader(), {{{}, false}, {{}, true}, {{}, true}, {{}, false}});
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    Tamo::System* system = initializedSystem();
    Tamo::MusicMgr* music = system->getAudioMgr()->getMusicMgr();
    const std::vector<std::string> answers = runNoting(system, [music, system] {
        std::string answer = music->isMusicPlaying() ? "on" : "off";
        if (system->getFrameCount() == 2) {
            music->stopMusic();
            answer += music->isMusicPlaying() ? " on" : " off";
        }
        return answer;
    });
    // The task runs from the second frame on: the first only activated it.
    EXPECT_EQ(answers, (std::vector<std::string>{"on", "on off", "off"}));
}

// The recorded start replaces the player's settings: full screen, volume and assignments. A
// recording of another game is only noted.
TEST_F(RunVariables, AReplayStartsFromTheRecordedSettingsAndNotesAnotherGame)
{
    Tamo::InputRecording::Header header = replay::seamHeader();
    header.caption = "another game";
    header.isFullScreen = true;
    header.masterVolume = 0.5f;
    header.assignments[0] = Tamo::K_B;
    const std::string fileName = dir_.path("other.rec");
    replay::recordingBytes(fileName, header, {{{}, false}, {{Tamo::K_B}, false}});
    Tamo::settings.setValue("Input", "VC1_LEFT_0", "0");
    rig::ScopedVariable replay("TAMO_REPLAY", fileName);
    rig::StderrCapture stderrText;
    Tamo::System* system = initializedSystem();
    EXPECT_NE(stderrText.text().find("was recorded from \"another game\" 640x480, this is \"seam\" 640x480; the replay "
                                     "goes on"),
              std::string::npos)
        << stderrText.text();
    EXPECT_TRUE(fake::log().contains("SDL_SetVideoMode(640, 480, 16, 2147483650)")) << "not in full screen";
    EXPECT_TRUE(fake::log().contains("Mix_VolumeMusic(64)"));
    Tamo::InputMgr* input = system->getInputMgr();
    const std::vector<std::string> seen = runNoting(system, [input] { return inputsSeen(input); });
    EXPECT_EQ(seen, (std::vector<std::string>{"12t left"}));
}

}
