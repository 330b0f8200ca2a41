#include "Impl/SystemImpl.h"

#include "Impl/KeyConfigState.h"
#include "Impl/Messages.h"
#include "Impl/Precondition.h"

#include <SDL.h>
#include <cstring>

namespace Tamo {

namespace {

constexpr Uint32 FRAME_BUDGET_ = 16;

}

SystemImpl::SystemImpl() : isInitialized_(false), frameCount_(0), isVolumeConfigOpen_(false), isKeyConfigOpen_(false) {}

SystemImpl::~SystemImpl() = default;

// Once the graphic manager exists, SDL and the window are up; a second start would make a
// second window owner, whose end would shut the video down under the first. Only a start
// that failed before creating any manager may be tried again.
void SystemImpl::initialize(bool isFullScreen, int width, int height, const char* caption)
{
    TAMO_PRECONDITION(!graphicMgr_ && "System は初期化済みです。", "System is already initialized");
    if (graphicMgr_) {
        return;
    }
    GraphicMgrImpl::prepareVideo();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        throw EnvironmentError(Messages::SDL_INIT_FAILED, Messages::SDL_INIT_FAILED_EXPLANATION, SDL_GetError());
    }
    SDL_WM_SetCaption(caption, nullptr);
    SDL_ShowCursor(SDL_DISABLE);
    graphicMgr_ = std::make_unique<GraphicMgrImpl>(isFullScreen, width, height);
    audioMgr_ = std::make_unique<AudioMgrImpl>();
    inputMgr_ = std::make_unique<InputMgrImpl>();
    taskMgr_ = std::make_unique<TaskMgrImpl>();
    isInitialized_ = true;
}

bool SystemImpl::checkInitialized() const
{
    TAMO_PRECONDITION(isInitialized_ && "System が初期化されていません。", "System is not initialized");
    return isInitialized_;
}

// The loop needs every manager, so without them it reports and does nothing.
void SystemImpl::run()
{
    if (!checkInitialized()) {
        return;
    }
    isVolumeConfigOpen_ = false;
    isKeyConfigOpen_ = false;
    while (pollEvents()) {
        const Uint32 frameStart = SDL_GetTicks();
        runFrame();
        SDL_Delay(1);
        waitOutBudget(frameStart);
    }
}

void SystemImpl::runFrame()
{
    inputMgr_->update();
    if (inputMgr_->isTriggered(K_F11)) {
        graphicMgr_->toggleFullScreen();
    }
    graphicMgr_->beginFrame();
    if (isVolumeConfigOpen_) {
        isVolumeConfigOpen_ = volumeConfig();
    } else if (isKeyConfigOpen_) {
        isKeyConfigOpen_ = keyConfig();
    } else {
        runGameFrame();
    }
    graphicMgr_->drawBorders();
    graphicMgr_->endFrame();
    countFrame();
}

void SystemImpl::runGameFrame()
{
    if (inputMgr_->isTriggered(K_ESC)) {
        quit();
    }
    if (inputMgr_->isTriggered(K_F1)) {
        // A key screen that was open when an earlier run ended left its state behind; every
        // opening starts afresh.
        keyConfigState_.reset();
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
void SystemImpl::countFrame()
{
    frameCount_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(frameCount_) + 1u);
}

// A frame that overran gets a zero or negative wait, which returns at once: time lost is
// never made up.
void SystemImpl::waitOutBudget(Uint32 frameStart)
{
    const Uint32 elapsed = SDL_GetTicks() - frameStart;
    wait(static_cast<std::int32_t>(FRAME_BUDGET_ - elapsed));
}

void SystemImpl::quit()
{
    checkInitialized();
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

int SystemImpl::getFrameCount() { return frameCount_; }

// The elapsed time is compared, not the end time, so that a wait across the wrap of the
// 32-bit tick counter ends on time instead of after 49 days.
void SystemImpl::wait(int milliseconds)
{
    checkInitialized();
    if (milliseconds <= 0) {
        return;
    }
    const Uint32 start = SDL_GetTicks();
    do {
        SDL_Delay(1);
    } while (SDL_GetTicks() - start < static_cast<Uint32>(milliseconds));
}

// Events behind a quit event stay queued; every other event is dropped, as input is read
// from the keyboard state and the joysticks directly.
bool SystemImpl::pollEvents()
{
    checkInitialized();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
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
