#include "Impl/SystemImpl.h"

#include "Impl/Audio/SilentAudio.h"
#include "Impl/Base/Messages.h"
#include "Impl/Base/Precondition.h"
#include "Impl/Base/PrintableText.h"
#include "Impl/Base/RunReport.h"
#include "Impl/Graphics/FramePacer.h"
#include "Impl/MusicMgrImpl.h"
#include "Settings/KeepSettings.h"
#include "Settings/Settings.h"

#include <SDL.h>
#include <cstring>

namespace Tamo {

namespace {

constexpr Uint32 FRAME_BUDGET = 16;

// A recording numbers the assignment slots 0 ... 159: virtual input by virtual input, four
// slots each.
int virtualInputOfSlot(int index) { return VC1_LEFT + index / InputMgrImpl::SLOT_COUNT; }
int slotWithinInput(int index) { return index % InputMgrImpl::SLOT_COUNT; }

// The input manager sees only where the screen lies, asked anew as full screen moves it.
std::function<InputMgrImpl::ScreenPlacement()> placementOf(GraphicMgrImpl& graphics)
{
    return [&graphics] {
        const Vector2i origin = graphics.getScreenOrigin();
        return InputMgrImpl::ScreenPlacement{graphics.getScreenWidth(), graphics.getScreenHeight(), origin.x, origin.y};
    };
}

}

SystemImpl::SystemImpl()
    : isInitialized_(false), frameCount_(0), isVolumeConfigOpen_(false), isKeyConfigOpen_(false), nextScreenshot_(0)
{
}

SystemImpl::~SystemImpl() = default;

// Once the graphic manager exists, SDL and the window are up; a second start would make a
// second window owner, whose end would shut the video down under the first. Only a start
// that failed before creating any manager may be tried again.
// From the first call on, the process is a game's, whose settings are saved at unload even
// when the start fails, as the managers that came up stored theirs; a replay turns that off.
void SystemImpl::initialize(bool isFullScreen, int width, int height, const char* caption)
{
    if (!TAMO_CHECK(!graphicMgr_, u"!graphicMgr_ && \"System は初期化済みです。\"", "System is already initialized")) {
        return;
    }
    settings.setSavedAtDestruction(true);
    readRunOptions();
    GraphicMgrImpl::prepareVideo();
    InputMgrImpl::prepareMouse();
    startSdl();
    SDL_WM_SetCaption(caption, nullptr);
    SDL_ShowCursor(SDL_DISABLE);
    graphicMgr_ =
        std::make_unique<GraphicMgrImpl>(isFullScreen, width, height, !runOptions_.isUnpaced, runOptions_.depthBits);
    audioMgr_ = std::make_unique<AudioMgrImpl>();
    inputMgr_ = std::make_unique<InputMgrImpl>(placementOf(*graphicMgr_));
    // The run is described as the settings left it, before the game sets its defaults.
    if (replay_) {
        startReplay(width, height, caption);
    }
    if (!runOptions_.recordFile.empty()) {
        recorder_ = std::make_unique<InputRecorder>(runOptions_.recordFile, describeRun(width, height, caption));
    }
    taskMgr_ = std::make_unique<TaskMgrImpl>();
    isInitialized_ = true;
}

// An audio part that does not start leaves the rest to start without it, and the audio to
// SDL's dummy driver. sdl12-compat counts the parts of a failed SDL_Init as started and would
// skip them in the next one, so they are quit first.
void SystemImpl::startSdl()
{
    constexpr Uint32 PARTS_BUT_AUDIO = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
    if (SDL_Init(SDL_INIT_AUDIO | PARTS_BUT_AUDIO) == 0) {
        return;
    }
    const std::string error = SDL_GetError();
    if (!isAudioDeviceRequired()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO | PARTS_BUT_AUDIO);
        if (SDL_Init(PARTS_BUT_AUDIO) == 0 && startSilentAudio(error)) {
            return;
        }
    }
    throw EnvironmentError(Messages::SDL_INIT_FAILED, Messages::SDL_INIT_FAILED_EXPLANATION, error);
}

// A replay is read whole before anything starts, so that a file that is no recording is
// refused before the first frame. The player's settings file is kept from then on, even when
// the replay is refused.
void SystemImpl::readRunOptions()
{
    runOptions_ = RunOptions::fromEnvironment();
    if (!runOptions_.replayFile.empty()) {
        settings.setSavedAtDestruction(false);
        replay_ = std::make_unique<InputRecording>(InputRecording::read(runOptions_.replayFile));
    }
}

InputRecording::Header SystemImpl::describeRun(int width, int height, const char* caption) const
{
    InputRecording::Header header;
    header.isFullScreen = graphicMgr_->isFullScreen();
    header.width = width;
    header.height = height;
    header.caption = caption != nullptr ? caption : "";
    header.masterVolume = audioMgr_->getMasterVolume();
    for (int i = 0; i < InputRecording::ASSIGNMENT_COUNT; ++i) {
        header.assignments[i] =
            static_cast<std::uint8_t>(inputMgr_->getAssign(virtualInputOfSlot(i), slotWithinInput(i)));
    }
    return header;
}

// The recorded settings replace the player's; another game or screen size is only noted,
// since a programmer may replay an older recording on purpose. The recorder keeps only the
// first bytes of a long caption, so only those are compared. A recording may come from
// anyone: its caption is printed made safe for the terminal.
void SystemImpl::startReplay(int width, int height, const char* caption)
{
    const InputRecording::Header& recorded = replay_->getHeader();
    const std::string currentCaption =
        std::string(caption != nullptr ? caption : "").substr(0, InputRecording::CAPTION_SIZE_MAX);
    if (recorded.caption != currentCaption || recorded.width != width || recorded.height != height) {
        reportRunProblem("TAMO_REPLAY: \"" + printableText(runOptions_.replayFile) + "\" was recorded from \""
                         + printableText(recorded.caption) + "\" " + std::to_string(recorded.width) + "x"
                         + std::to_string(recorded.height) + ", this is \"" + printableText(currentCaption) + "\" "
                         + std::to_string(width) + "x" + std::to_string(height) + "; the replay goes on");
    }
    if (recorded.isFullScreen != graphicMgr_->isFullScreen()) {
        graphicMgr_->toggleFullScreen();
    }
    audioMgr_->setMasterVolume(recorded.masterVolume);
    for (int i = 0; i < InputRecording::ASSIGNMENT_COUNT; ++i) {
        inputMgr_->setAssign(virtualInputOfSlot(i), slotWithinInput(i), recorded.assignments[i]);
    }
}

bool SystemImpl::checkInitialized() const
{
    return TAMO_CHECK(isInitialized_, u"isInitialized_ && \"System が初期化されていません。\"",
                      "System is not initialized");
}

// The loop needs every manager, so without them it reports and does nothing. The window goes
// as soon as the loop ends: the managers' shut-down that follows (the audio device's close
// above all) can take from tens of milliseconds to seconds, and the player should not watch a
// finished game for that long. A later run shows it again.
void SystemImpl::run()
{
    if (!checkInitialized()) {
        return;
    }
    graphicMgr_->setWindowShown(true);
    isVolumeConfigOpen_ = false;
    isKeyConfigOpen_ = false;
    while (pollEvents() && !isRunOver()) {
        if (runOptions_.isUnpaced) {
            runFrame();
            continue;
        }
        const Uint32 frameStart = SDL_GetTicks();
        runFrame();
        FramePacer::finishFrame(frameStart, FRAME_BUDGET);
    }
    graphicMgr_->setWindowShown(false);
    reportRunEnd();
}

// A replay that has run out of frames ends like a closed window.
bool SystemImpl::isRunOver() const
{
    return (replay_ && !replay_->hasFrameLeft())
        || (runOptions_.hasFrameLimit && static_cast<std::uint32_t>(frameCount_) >= runOptions_.frameLimit);
}

// What the person who set the run variables asked for and did not get: the frames of a
// recording that a killed game cut short, and screenshots of frames the run never reached.
void SystemImpl::reportRunEnd() const
{
    if (replay_ && !replay_->hasFrameLeft() && replay_->isCutShort()) {
        reportRunProblem("TAMO_REPLAY: \"" + printableText(runOptions_.replayFile) + "\" was cut short after "
                         + std::to_string(replay_->getFrameCount()) + " complete frames; the replay ended with them");
    }
    const auto reached = static_cast<std::uint32_t>(frameCount_);
    std::string missed;
    for (const std::uint32_t frame : runOptions_.screenshotFrames) {
        if (frame >= reached) {
            missed += (missed.empty() ? "" : ", ") + std::to_string(frame);
        }
    }
    if (!missed.empty()) {
        reportRunProblem("TAMO_SCREENSHOTS: the run ended after " + std::to_string(reached)
                         + " frames, so no screenshot was taken of frame " + missed);
    }
}

void SystemImpl::runFrame()
{
    sampleInput();
    if (graphicMgr_->isFullScreenSwitchDue(inputMgr_->isTriggered(K_F11))) {
        graphicMgr_->toggleFullScreen();
    }
    graphicMgr_->beginFrame();
    if (isConfigScreenOpen()) {
        runScreenFrame();
    } else {
        runGameFrame();
    }
    graphicMgr_->drawBorders();
    requestScreenshot();
    graphicMgr_->endFrame();
    audioMgr_->passFrame(FRAME_BUDGET);
    countFrame();
}

// The music answer is taken at the start of the frame, before any task can command the music.
void SystemImpl::sampleInput()
{
    MusicMgrImpl& music = audioMgr_->getMusicMgrImpl();
    if (replay_) {
        unsigned char inputs[InputMgrImpl::FRAME_INPUT_COUNT] = {};
        bool isMusicPlaying = false;
        MouseAndText mouse;
        replay_->readFrame(inputs, isMusicPlaying, mouse);
        inputMgr_->updateFrom(inputs, mouse);
        music.answerPlayingFromRecording(isMusicPlaying);
    } else {
        inputMgr_->update();
    }
    if (recorder_) {
        recorder_->writeFrame(inputMgr_->getPhysicalInputs(), music.isMusicPlaying(), inputMgr_->getMouseAndText());
    }
}

void SystemImpl::requestScreenshot()
{
    const std::vector<std::uint32_t>& frames = runOptions_.screenshotFrames;
    const auto frame = static_cast<std::uint32_t>(frameCount_);
    while (nextScreenshot_ < frames.size() && frames[nextScreenshot_] < frame) {
        ++nextScreenshot_;
    }
    if (nextScreenshot_ < frames.size() && frames[nextScreenshot_] == frame) {
        graphicMgr_->requestScreenshot(runOptions_.screenshotDirectory + "/frame-" + std::to_string(frame) + ".png");
    }
}

// A click in a screen's frame is the screen's: one it had to leave to the next frame would
// reach the game.
void SystemImpl::runScreenFrame()
{
    if (isVolumeConfigOpen_) {
        isVolumeConfigOpen_ = volumeConfig();
        if (!isVolumeConfigOpen_) {
            audioMgr_->storeVolume();
            keepSettings();
        }
    } else {
        isKeyConfigOpen_ = keyConfig();
        if (!isKeyConfigOpen_) {
            inputMgr_->storeAssignments();
            keepSettings();
        }
    }
    inputMgr_->dropDeferredPresses();
}

void SystemImpl::runGameFrame()
{
    if (inputMgr_->isTriggered(K_ESC)) {
        quit();
    }
    if (inputMgr_->isTriggered(K_F1)) {
        // A key screen that was open when an earlier run ended left its state behind; every
        // opening starts afresh.
        configScreens_.resetKeyConfig();
        isKeyConfigOpen_ = true;
    }
    if (inputMgr_->isTriggered(K_F2)) {
        isVolumeConfigOpen_ = true;
    }
    taskMgr_->execute();
    taskMgr_->refresh();
}

// The counter wraps after 2^31 frames (a year at 62.5 frames a second) instead of
// overflowing a signed integer.
void SystemImpl::countFrame() { frameCount_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(frameCount_) + 1u); }

void SystemImpl::quit()
{
    checkInitialized();
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

int SystemImpl::getFrameCount() { return frameCount_; }

void SystemImpl::wait(int milliseconds)
{
    checkInitialized();
    if (milliseconds <= 0 || runOptions_.isUnpaced) {
        return;
    }
    FramePacer::sleepFor(static_cast<std::uint32_t>(milliseconds));
}

// Events behind a quit event stay queued. The pads are read from their state at the frame's
// start; the keys' presses and the mouse come from their events, which the input manager takes
// here.
bool SystemImpl::pollEvents()
{
    checkInitialized();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (inputMgr_) {
            inputMgr_->handleEvent(event);
        }
    }
    return true;
}

GraphicMgr* SystemImpl::getGraphicMgr()
{
    checkInitialized();
    return graphicMgr_.get();
}

AudioMgr* SystemImpl::getAudioMgr()
{
    checkInitialized();
    return audioMgr_.get();
}

InputMgr* SystemImpl::getInputMgr()
{
    checkInitialized();
    return inputMgr_.get();
}

TaskMgr* SystemImpl::getTaskMgr()
{
    checkInitialized();
    return taskMgr_.get();
}

}
