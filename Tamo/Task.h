#ifndef TAMO_TASK_H
#define TAMO_TASK_H

#include <Tamo/Export.h>

#include <memory>

namespace Tamo {

class TaskImpl;

// The base of everything a game runs each frame. Create a task with `new`, hand it to the
// task manager, and from then on the manager owns it; `erase` ends its life at the end
// of the frame.
class TAMO_API Task {
public:
    // A priority with this value keeps the task out of that pass.
    static constexpr int NOT_INSERT_ = 32768;

    Task(int updatePriority = NOT_INSERT_, int renderPriority = NOT_INSERT_);
    virtual ~Task();
    virtual void update();
    virtual void render();

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    int getUpdatePriority() const;
    int getRenderPriority() const;
    void setUpdatePriority(int priority);
    void setRenderPriority(int priority);
    void erase();
    void pauseUpdate();
    void resumeUpdate();
    void pauseRender();
    void resumeRender();

private:
    friend class TaskImpl;
    friend class TaskMgrImpl;

    std::unique_ptr<TaskImpl> pImpl_;
};

}

#endif
