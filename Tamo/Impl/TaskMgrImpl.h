#ifndef TAMO_IMPL_TASKMGRIMPL_H
#define TAMO_IMPL_TASKMGRIMPL_H

#include <Tamo/TaskMgr.h>

namespace Tamo {

class TaskMgrImpl : public TaskMgr {
public:
    TaskMgrImpl();
    ~TaskMgrImpl() override;

    void eraseAll() override;
    void insert(unsigned int group, Task* task, Task* parent) override;
    unsigned int getTaskCount(unsigned int group) override;
    Task* getTask(unsigned int group, unsigned int index) override;

    void execute();
    void refresh();
};

}

#endif
