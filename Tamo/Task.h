#ifndef TAMO_TASK_H
#define TAMO_TASK_H

#include <Tamo/Export.h>

#include <memory>

namespace Tamo {

class TaskImpl;

/// The base of everything a game runs each frame. Create a task with `new` and hand it to
/// TaskMgr::insert; from then on Tamo owns it, and `erase` ends its life at the end of the
/// frame.
class TAMO_API Task {
public:
    /// A priority with this value keeps the task out of that pass.
    static constexpr int NOT_INSERT_ = 32768;

    /// Lower priorities run first in each pass; equal ones in the order they were inserted.
    Task(int updatePriority = NOT_INSERT_, int renderPriority = NOT_INSERT_);
    virtual ~Task();
    /// Once a frame, in the update pass, before any render.
    virtual void update();
    /// Once a frame, in the render pass; draw here.
    virtual void render();

    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    int getUpdatePriority() const;
    int getRenderPriority() const;
    /// Takes effect at the end of the frame; the task then runs behind those of equal priority.
    void setUpdatePriority(int priority);
    void setRenderPriority(int priority);
    /// Ends the task and all its children at the end of this frame.
    void erase();
    /// Pausing and resuming act on the task and all its children.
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
