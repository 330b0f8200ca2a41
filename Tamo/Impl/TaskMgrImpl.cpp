#include "Impl/TaskMgrImpl.h"

#include "Impl/Precondition.h"
#include "Impl/TaskImpl.h"

#include <algorithm>

namespace Tamo {

namespace {

constexpr int PASS_COUNT_ = 2;

bool isErased(const std::shared_ptr<Task>& task)
{
    return TaskImpl::of(*task).state_ == TaskImpl::ERASED_;
}

}

TaskMgrImpl::TaskMgrImpl() = default;

// Tasks destroyed here may register new tasks from their destructors; those are erased
// and destroyed too, while the other managers still exist.
TaskMgrImpl::~TaskMgrImpl()
{
    while (!tasks_.empty()) {
        eraseAll();
        refresh();
    }
}

void TaskMgrImpl::eraseAll()
{
    for (const TaskPtr& task : tasks_) {
        TaskImpl::of(*task).state_ = TaskImpl::ERASED_;
    }
}

void TaskMgrImpl::insert(unsigned int group, Task* task, Task* parent)
{
    if (!isInsertable(task)) {
        return;
    }
    TaskImpl& impl = TaskImpl::of(*task);
    impl.isInserted_ = true;
    const TaskPtr owner(task);
    tasks_.push_back(owner);
    TAMO_PRECONDITION(group < GROUP_COUNT_MAX_ && "グループ番号が大きすぎます。");
    if (group >= GROUP_COUNT_MAX_) {
        // Owned all the same, as the caller handed it over: it goes at the end of the frame.
        impl.state_ = TaskImpl::ERASED_;
        return;
    }
    addToGroup(group, owner);
    for (int pass = 0; pass < PASS_COUNT_; ++pass) {
        addToOrder(pass, owner);
    }
    linkToParent(*task, parent);
}

// A second owner of the same task would destroy it twice.
bool TaskMgrImpl::isInsertable(Task* task)
{
    TAMO_PRECONDITION(task != nullptr && "タスクが指定されていません。");
    if (task == nullptr) {
        return false;
    }
    TAMO_PRECONDITION(!TaskImpl::of(*task).isInserted_ && "指定されたタスクは登録済みです。");
    return !TaskImpl::of(*task).isInserted_;
}

// Only a task the manager owns can be a parent: its children's links to it are then
// known to end no later than it does. A child of a parent erased in this frame goes with it.
void TaskMgrImpl::linkToParent(Task& task, Task* parent)
{
    if (parent == nullptr) {
        return;
    }
    TaskImpl& parentImpl = TaskImpl::of(*parent);
    TAMO_PRECONDITION(parentImpl.isInserted_ && "親のタスクが登録されていません。");
    if (!parentImpl.isInserted_) {
        return;
    }
    TaskImpl& impl = TaskImpl::of(task);
    impl.parent_ = parent;
    parentImpl.children_.insert(&task);
    if (parentImpl.state_ == TaskImpl::ERASED_) {
        impl.state_ = TaskImpl::ERASED_;
    }
}

void TaskMgrImpl::addToGroup(unsigned int group, const TaskPtr& task)
{
    if (groups_.size() <= group) {
        groups_.resize(group + 1);
    }
    groups_[group].push_back(task);
}

// A multimap inserts behind the entries of equal key, which is the tie-break of the passes.
void TaskMgrImpl::addToOrder(int pass, const TaskPtr& task)
{
    const int priority = TaskImpl::of(*task).priorities_[pass];
    if (priority != Task::NOT_INSERT_) {
        orders_[pass].emplace(priority, task);
    }
}

unsigned int TaskMgrImpl::getTaskCount(unsigned int group)
{
    return group < groups_.size() ? static_cast<unsigned int>(groups_[group].size()) : 0;
}

Task* TaskMgrImpl::getTask(unsigned int group, unsigned int index)
{
    if (group >= groups_.size() || index >= groups_[group].size()) {
        return nullptr;
    }
    return groups_[group][index].get();
}

void TaskMgrImpl::execute()
{
    for (int pass = 0; pass < PASS_COUNT_; ++pass) {
        executePass(pass);
    }
}

// Tasks may insert into the ordering being walked (the map keeps positions valid), so the
// end is read afresh at every step; nothing else reshapes it before refresh.
void TaskMgrImpl::executePass(int pass)
{
    for (auto entry = orders_[pass].begin(); entry != orders_[pass].end(); ++entry) {
        Task& task = *entry->second;
        const TaskImpl& impl = TaskImpl::of(task);
        if (impl.state_ == TaskImpl::ACTIVE_ && !impl.isPaused_[pass]) {
            dispatch(pass, task);
        }
    }
}

void TaskMgrImpl::dispatch(int pass, Task& task)
{
    switch (pass) {
    case TaskImpl::UPDATE_PASS_:
        task.update();
        break;
    case TaskImpl::RENDER_PASS_:
        task.render();
        break;
    default:
        TAMO_PRECONDITION(0 && "そんな実行関数はない！");
        break;
    }
}

void TaskMgrImpl::refresh()
{
    removeFromOrders();
    removeFromGroups();
    destroyOrActivate();
}

void TaskMgrImpl::removeFromOrders()
{
    for (int pass = 0; pass < PASS_COUNT_; ++pass) {
        Order& order = orders_[pass];
        for (auto entry = order.begin(); entry != order.end();) {
            const TaskImpl& impl = TaskImpl::of(*entry->second);
            if (impl.state_ == TaskImpl::ERASED_ || impl.isPriorityChanged_[pass]) {
                entry = order.erase(entry);
            } else {
                ++entry;
            }
        }
    }
}

void TaskMgrImpl::removeFromGroups()
{
    for (std::vector<TaskPtr>& group : groups_) {
        group.erase(std::remove_if(group.begin(), group.end(), isErased), group.end());
    }
}

// The list's copy is the last owner of an erased task. The task is destroyed before its
// node leaves the list, so that a destructor registering a new task appends it where this
// walk still reaches it; its children, erased with it and destroyed later in this walk,
// lose their link to it first.
void TaskMgrImpl::destroyOrActivate()
{
    for (auto entry = tasks_.begin(); entry != tasks_.end();) {
        TaskImpl& impl = TaskImpl::of(**entry);
        if (impl.state_ == TaskImpl::ERASED_) {
            for (Task* child : impl.children_) {
                TaskImpl::of(*child).parent_ = nullptr;
            }
            entry->reset();
            entry = tasks_.erase(entry);
        } else {
            reorder(*entry);
            if (impl.state_ == TaskImpl::NEW_) {
                impl.state_ = TaskImpl::ACTIVE_;
            }
            ++entry;
        }
    }
}

void TaskMgrImpl::reorder(const TaskPtr& task)
{
    TaskImpl& impl = TaskImpl::of(*task);
    for (int pass = 0; pass < PASS_COUNT_; ++pass) {
        if (impl.isPriorityChanged_[pass]) {
            impl.isPriorityChanged_[pass] = false;
            addToOrder(pass, task);
        }
    }
}

}
