#ifndef TAMO_TASKMGR_H
#define TAMO_TASKMGR_H

#include <Tamo/Export.h>

namespace Tamo {

class Task;

// Owns the registered tasks and runs them each frame in priority order.
class TAMO_API TaskMgr {
public:
    virtual ~TaskMgr() = default;
    virtual void eraseAll() = 0;
    virtual void insert(unsigned int group, Task* task, Task* parent) = 0;
    virtual unsigned int getTaskCount(unsigned int group) = 0;
    virtual Task* getTask(unsigned int group, unsigned int index) = 0;
};

}

#endif
