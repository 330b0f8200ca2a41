#ifndef TAMO_SYSTEM_H
#define TAMO_SYSTEM_H

#include <Tamo/Export.h>

#include <exception>

namespace Tamo {

class AudioMgr;
class GraphicMgr;
class InputMgr;
class TaskMgr;

// The library's one entry object: get it, initialize it, register tasks, run, delete it.
class TAMO_API System {
public:
    System() = default;
    virtual ~System() = default;
    virtual void initialize(bool isFullScreen, int width, int height, const char* caption) = 0;
    virtual void run() = 0;
    virtual void quit() = 0;
    virtual int getFrameCount() = 0;
    virtual void wait(int milliseconds) = 0;
    virtual bool pollEvents() = 0;
    virtual GraphicMgr* getGraphicMgr() = 0;
    virtual AudioMgr* getAudioMgr() = 0;
    virtual InputMgr* getInputMgr() = 0;
    virtual TaskMgr* getTaskMgr() = 0;

    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static System* getInstance();
    void deleteInstance();

private:
    static System* pSystem_;
};

// Shows the message of an exception thrown by the library in a modal box captioned "TAMOLIB".
TAMO_API void showError(const std::exception& error);

}

#endif
