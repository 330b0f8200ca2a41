#ifndef TAMO_TASKMGR_H
#define TAMO_TASKMGR_H

#include <Tamo/Export.h>

namespace Tamo {

class Task;

/// Owns the registered tasks and runs each frame the update of every task, then the render
/// of every task, each pass in ascending priority.
class TAMO_API TaskMgr {
public:
    virtual ~TaskMgr() = default;
    /// Erases every task at the end of this frame.
    virtual void eraseAll() = 0;
    /// Hands `task` to Tamo, which owns it from then on and deletes it with `delete` once it
    /// is erased: make it with `new` and never delete it yourself. A task on the calling
    /// thread's stack or in static storage is refused with a precondition report and not
    /// inserted (AddressSanitizer's fake stacks, when turned on, hide the stack from this
    /// check); one inside another object still crashes when Tamo deletes it. `group` is
    /// below 65536; `parent`, an inserted task or null, takes the task with it when it is
    /// erased. The task runs from the next frame.
    virtual void insert(unsigned int group, Task* task, Task* parent) = 0;
    /// The number of tasks in `group`, which getTask numbers from 0 in the order of insertion.
    virtual unsigned int getTaskCount(unsigned int group) = 0;
    /// Null when `index` is not below getTaskCount(group).
    virtual Task* getTask(unsigned int group, unsigned int index) = 0;
};

}

#endif
