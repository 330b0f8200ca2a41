#ifndef TAMO_IMPL_TASKIMPL_H
#define TAMO_IMPL_TASKIMPL_H

#include <Tamo/Task.h>

#include <set>

namespace Tamo {

// Everything a task knows about its scheduling. The task manager reads and changes it
// directly; index 0 of the per-pass arrays is the update pass, index 1 the render pass.
class TaskImpl {
public:
    static constexpr int NEW_ = 0;
    static constexpr int ACTIVE_ = 1;
    static constexpr int ERASED_ = 2;
    static constexpr int UPDATE_PASS_ = 0;
    static constexpr int RENDER_PASS_ = 1;

    TaskImpl(int updatePriority, int renderPriority);

    static TaskImpl& of(Task& task) { return *task.pImpl_; }

    void markSubtreeErased();
    void setSubtreePaused(int pass, bool isPaused);

    int state_;
    int priorities_[2];
    bool isPriorityChanged_[2];
    bool isPaused_[2];
    Task* parent_;
    std::set<Task*> children_;
    // Set once the task manager owns the task, so that a second insertion cannot make a
    // second owner, and so that only owned tasks, whose lifetime the manager knows, become
    // parents.
    bool isInserted_;
};

}

#endif
