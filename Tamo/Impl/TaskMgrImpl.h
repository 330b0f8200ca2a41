#ifndef TAMO_IMPL_TASKMGRIMPL_H
#define TAMO_IMPL_TASKMGRIMPL_H

#include <Tamo/TaskMgr.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Tamo {

class TaskImpl;

class TaskMgrImpl : public TaskMgr {
public:
    // Group numbers run from 0 to GROUP_COUNT_MAX_ - 1; the table of groups grows to the
    // highest number used, so a bound keeps a stray number from asking for gigabytes.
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
    using TaskPtr = std::shared_ptr<Task>;
    using Order = std::multimap<int, TaskPtr>;

    static bool isInsertable(Task* task);
    static void linkToParent(Task& task, Task* parent);
    void addToGroup(unsigned int group, const TaskPtr& task);
    void addToOrder(int pass, const TaskPtr& task);
    void executePass(int pass);
    static void dispatch(int pass, Task& task);
    void removeFromOrders();
    void removeFromGroups();
    void destroyOrActivate();
    void reorder(const TaskPtr& task);

    std::list<TaskPtr> tasks_;
    std::vector<std::vector<TaskPtr>> groups_;
    Order orders_[2];
};

}

#endif
