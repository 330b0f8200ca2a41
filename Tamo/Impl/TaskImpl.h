#ifndef TAMO_IMPL_TASKIMPL_H
#define TAMO_IMPL_TASKIMPL_H

#include <Tamo/Task.h>

#include <set>

namespace Tamo {

// Everything a task knows about its scheduling. The task manager reads and changes it
// directly; index 0 of the per-pass arrays is the update pass, index 1 the render pass.
class TaskImpl {
public:
    enum class State { NEW, ACTIVE, ERASED };
    static constexpr int UPDATE_PASS = 0;
    static constexpr int RENDER_PASS = 1;
    static constexpr int PASS_COUNT = 2;

    // What changed among a manager's tasks since its last refresh. Each owned task reports
    // its changes to its manager's record, so that a steady frame need not look over every
    // task to learn that nothing changed.
    struct Changes {
        bool isErased = false;
        bool isPriorityChanged[PASS_COUNT] = {false, false};
    };

    TaskImpl(int updatePriority, int renderPriority);

    static TaskImpl& of(Task& task) { return *task.pImpl_; }

    // Also reports what changed before the task was handed over.
    void reportChangesTo(Changes& changes);
    void markErased();
    void markPriorityChanged(int pass);
    void markSubtreeErased();
    void setSubtreePaused(int pass, bool isPaused);
    void activate();
    bool isRunnable(int pass) const { return state_ == State::ACTIVE && !isPaused_[pass]; }

    State state_;
    int priorities_[PASS_COUNT];
    bool isPriorityChanged_[PASS_COUNT];
    // Whether the task has an entry in the pass's ordering. A changed priority is applied
    // only to a task without one, so that a priority changed by a destructor during
    // refresh, after the old entry was kept, waits for the next refresh instead of making
    // a second entry.
    bool isInOrder_[PASS_COUNT];
    // Whether the task has an entry in its group. Every task in an ordering has one too, so
    // an erased task without one is held by the manager's list alone and may be destroyed;
    // one that still has it was erased during this refresh, after the groups were swept.
    bool isInGroup_;
    bool isPaused_[PASS_COUNT];
    Task* parent_;
    std::set<Task*> children_;
    // Set once the task manager owns the task, so that a second insertion cannot make a
    // second owner, and so that only owned tasks, whose lifetime the manager knows, become
    // parents.
    bool isInserted_;
    Changes* changes_;
    // The task's flag in the manager's copy of each pass, kept equal to isRunnable so that
    // a pass reads it beside the task instead of here; null while the task has no entry.
    bool* runFlags_[PASS_COUNT];

private:
    void showRunnable(int pass);
};

}

#endif
