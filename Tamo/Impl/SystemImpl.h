#ifndef TAMO_IMPL_SYSTEMIMPL_H
#define TAMO_IMPL_SYSTEMIMPL_H

#include <Tamo/System.h>

#include "Impl/AudioMgrImpl.h"
#include "Impl/ConfigScreens.h"
#include "Impl/GraphicMgrImpl.h"
#include "Impl/InputMgrImpl.h"
#include "Impl/Replay/InputRecorder.h"
#include "Impl/Replay/InputRecording.h"
#include "Impl/Replay/RunOptions.h"
#include "Impl/TaskMgrImpl.h"

#include <cstdint>
#include <memory>

namespace Tamo {

class SystemImpl : public System {
public:
    SystemImpl();
    ~SystemImpl() override;

    void initialize(bool isFullScreen, int width, int height, const char* caption) override;
    void run() override;
    void quit() override;
    int getFrameCount() override;
    void wait(int milliseconds) override;
    bool pollEvents() override;
    GraphicMgr* getGraphicMgr() override;
    AudioMgr* getAudioMgr() override;
    InputMgr* getInputMgr() override;
    TaskMgr* getTaskMgr() override;

    // One frame of a built-in configuration screen; false once the player has left it.
    bool volumeConfig() { return configScreens_.volumeConfig(*graphicMgr_, *audioMgr_, *inputMgr_); }
    bool keyConfig() { return configScreens_.keyConfig(*graphicMgr_, *inputMgr_); }
    // One whole frame after the event poll: input, function keys, drawing of a screen or of
    // the tasks, presentation and the frame count. The pacing is run's.
    void runFrame();
    // Whether the next frame is a configuration screen's rather than the tasks'.
    bool isConfigScreenOpen() const { return isVolumeConfigOpen_ || isKeyConfigOpen_; }

private:
    bool checkInitialized() const;
    void startSdl();
    void readRunOptions();
    InputRecording::Header describeRun(int width, int height, const char* caption) const;
    void startReplay(int width, int height, const char* caption);
    bool isRunOver() const;
    void reportRunEnd() const;
    void sampleInput();
    void requestScreenshot();
    void runScreenFrame();
    void runGameFrame();
    void countFrame();

    // Declared in start-up order: destruction in reverse is the shut-down order.
    std::unique_ptr<GraphicMgrImpl> graphicMgr_;
    std::unique_ptr<AudioMgrImpl> audioMgr_;
    std::unique_ptr<InputMgrImpl> inputMgr_;
    std::unique_ptr<TaskMgrImpl> taskMgr_;
    bool isInitialized_;
    std::int32_t frameCount_;
    // The screens open in the frame after the one that asked for them; run starts with both shut.
    bool isVolumeConfigOpen_;
    bool isKeyConfigOpen_;
    ConfigScreens configScreens_;
    RunOptions runOptions_;
    std::unique_ptr<InputRecording> replay_;
    std::unique_ptr<InputRecorder> recorder_;
    // Index of the first screenshot frame not yet passed.
    std::size_t nextScreenshot_;
};

}

#endif
