#ifndef TAMO_IMPL_TASKMGRIMPL_H
#define TAMO_IMPL_TASKMGRIMPL_H

#include "Impl/TaskImpl.h"

#include <Tamo/TaskMgr.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Tamo {

class TaskMgrImpl : public TaskMgr {
public:
    // Group numbers run from 0 to GROUP_COUNT_MAX_ - 1; the table of groups grows to the
    // highest number used, so a bound keeps a stray number from asking for gigabytes.
    // Its name stays as the precondition report has always printed it.
    static constexpr unsigned int GROUP_COUNT_MAX_ = 65536;

    TaskMgrImpl();
    ~TaskMgrImpl() override;

    void eraseAll() override;
    void insert(unsigned int group, Task* task, Task* parent) override;
    unsigned int getTaskCount(unsigned int group) override;
    Task* getTask(unsigned int group, unsigned int index) override;

    void execute();
    void refresh();

private:
    static void dispatch(int pass, Task& task);
    using TaskPtr = std::shared_ptr<Task>;
    using Order = std::multimap<int, TaskPtr>;

    // One entry of a pass as the pass reads it: the task and a copy of whether it runs,
    // which its record keeps up to date.
    struct Runner {
        Task* task;
        bool isRunnable;
    };

    static bool isInsertable(Task* task);
    static void linkToParent(Task& task, Task* parent);
    void addToGroup(unsigned int group, const TaskPtr& task);
    void addToOrder(int pass, const TaskPtr& task);
    void executePass(int pass);
    void removeFromOrders(const TaskImpl::Changes& changes);
    void removeFromGroups();
    void destroyOrActivate();
    void reorder(const TaskPtr& task);
    void copyOrdersToPasses();

    std::list<TaskPtr> tasks_;
    std::vector<std::vector<TaskPtr>> groups_;
    Order orders_[TaskImpl::PASS_COUNT];
    // The orderings copied into flat arrays, which the passes walk far faster than a tree.
    // Between two refreshes the orderings only gain entries of new tasks, which a pass
    // skips anyway, so walking the copy runs exactly the tasks the ordering would.
    std::vector<Runner> passes_[TaskImpl::PASS_COUNT];
    // What game code changed since the last refresh, which then does only what is needed.
    TaskImpl::Changes changes_;
    bool areOrdersChanged_ = false;
    bool areTasksInserted_ = false;
};

}

#endif
