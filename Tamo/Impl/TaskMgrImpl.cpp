#include "Impl/TaskMgrImpl.h"

#include "Impl/Base/FormatString.h"
#include "Impl/Base/Precondition.h"
#include "Impl/Base/Storage.h"
#include "Impl/TaskImpl.h"

#include <algorithm>

namespace Tamo {

namespace {

bool isErased(const std::shared_ptr<Task>& task) { return TaskImpl::of(*task).state_ == TaskImpl::State::ERASED; }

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
        TaskImpl::of(*task).markErased();
    }
}

void TaskMgrImpl::insert(unsigned int group, Task* task, Task* parent)
{
    if (!isInsertable(task)) {
        return;
    }
    TaskImpl& impl = TaskImpl::of(*task);
    impl.isInserted_ = true;
    impl.reportChangesTo(changes_);
    const TaskPtr owner(task);
    tasks_.push_back(owner);
    areTasksInserted_ = true;
    if (!TAMO_CHECK(group < GROUP_COUNT_MAX_, u"group < GROUP_COUNT_MAX_ && \"グループ番号が大きすぎます。\"",
                    formatString("group number %u must be below 65536", group).c_str())) {
        // Owned all the same, as the caller handed it over: it goes at the end of the frame.
        impl.markErased();
        return;
    }
    addToGroup(group, owner);
    for (int pass = 0; pass < TaskImpl::PASS_COUNT; ++pass) {
        addToOrder(pass, owner);
    }
    linkToParent(*task, parent);
}

// A second owner of the same task would destroy it twice.
bool TaskMgrImpl::isInsertable(Task* task)
{
    if (!TAMO_CHECK(task != nullptr, u"task != nullptr && \"タスクが指定されていません。\"", "task is null")
        || !TAMO_CHECK(!TaskImpl::of(*task).isInserted_,
                       u"!TaskImpl::of(*task).isInserted_ && \"指定されたタスクは登録済みです。\"",
                       "task is already inserted")) {
        return false;
    }
    // The manager deletes what it owns: a task on the stack or in static storage would crash
    // there, far from the mistake. It is left to its own storage instead.
    return TAMO_CHECK(!isInStackOrStaticStorage(task), u"isMadeWithNew && \"タスクは new で作成してください。\"",
                      "the task must be made with new");
}

// Only a task the manager owns can be a parent: its children's links to it are then
// known to end no later than it does. A child of a parent erased in this frame goes with it,
// unlinked, as the parent may be destroyed first (or be in its destructor now).
void TaskMgrImpl::linkToParent(Task& task, Task* parent)
{
    if (parent == nullptr) {
        return;
    }
    TaskImpl& parentImpl = TaskImpl::of(*parent);
    if (!TAMO_CHECK(parentImpl.isInserted_, u"parentImpl.isInserted_ && \"親のタスクが登録されていません。\"",
                    "parent task is not inserted")) {
        return;
    }
    TaskImpl& impl = TaskImpl::of(task);
    if (parentImpl.state_ == TaskImpl::State::ERASED) {
        impl.markErased();
        return;
    }
    impl.parent_ = parent;
    parentImpl.children_.insert(&task);
}

void TaskMgrImpl::addToGroup(unsigned int group, const TaskPtr& task)
{
    if (groups_.size() <= group) {
        groups_.resize(group + 1);
    }
    groups_[group].push_back(task);
    TaskImpl::of(*task).isInGroup_ = true;
}

// A multimap inserts behind the entries of equal key, which is the tie-break of the passes.
void TaskMgrImpl::addToOrder(int pass, const TaskPtr& task)
{
    TaskImpl& impl = TaskImpl::of(*task);
    const int priority = impl.priorities_[pass];
    if (priority != Task::NOT_INSERT_) {
        orders_[pass].emplace(priority, task);
        impl.isInOrder_[pass] = true;
        areOrdersChanged_ = true;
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
    for (int pass = 0; pass < TaskImpl::PASS_COUNT; ++pass) {
        executePass(pass);
    }
}

// A member, not a helper of this file, so that the web build's list of the functions that
// call the game back names it with the class (cmake/Web.cmake).
void TaskMgrImpl::dispatch(int pass, Task& task)
{
    switch (pass) {
    case TaskImpl::UPDATE_PASS:
        task.update();
        break;
    case TaskImpl::RENDER_PASS:
        task.render();
        break;
    default:
        TAMO_CHECK(false, u"0 && \"そんな実行関数はない！\"", "no such task pass");
        break;
    }
}

// Tasks inserted during the pass land in the ordering, not in this copy, which only
// refresh changes.
void TaskMgrImpl::executePass(int pass)
{
    for (const Runner& runner : passes_[pass]) {
        if (runner.isRunnable) {
            dispatch(pass, *runner.task);
        }
    }
}

// The three phases, each skipped when nothing asks for it, so that a steady frame walks
// no task at all. Changes made while it runs, from destructors, are left to the next one.
void TaskMgrImpl::refresh()
{
    const TaskImpl::Changes changes = changes_;
    changes_ = TaskImpl::Changes();
    const bool areTasksInserted = areTasksInserted_;
    areTasksInserted_ = false;
    removeFromOrders(changes);
    if (changes.isErased) {
        removeFromGroups();
    }
    if (changes.isErased || changes.isPriorityChanged[0] || changes.isPriorityChanged[1] || areTasksInserted) {
        destroyOrActivate();
    }
    if (areOrdersChanged_) {
        copyOrdersToPasses();
    }
}

void TaskMgrImpl::removeFromOrders(const TaskImpl::Changes& changes)
{
    for (int pass = 0; pass < TaskImpl::PASS_COUNT; ++pass) {
        if (!changes.isErased && !changes.isPriorityChanged[pass]) {
            continue;
        }
        Order& order = orders_[pass];
        for (auto entry = order.begin(); entry != order.end();) {
            TaskImpl& impl = TaskImpl::of(*entry->second);
            if (impl.state_ == TaskImpl::State::ERASED || impl.isPriorityChanged_[pass]) {
                impl.isInOrder_[pass] = false;
                impl.runFlags_[pass] = nullptr;
                entry = order.erase(entry);
                areOrdersChanged_ = true;
            } else {
                ++entry;
            }
        }
    }
}

void TaskMgrImpl::removeFromGroups()
{
    for (std::vector<TaskPtr>& group : groups_) {
        for (const TaskPtr& task : group) {
            if (isErased(task)) {
                TaskImpl::of(*task).isInGroup_ = false;
            }
        }
        group.erase(std::remove_if(group.begin(), group.end(), isErased), group.end());
    }
}

// The list's copy is the last owner of an erased task, except for one erased by a
// destructor during this walk: that one is still in its group (and perhaps the orderings), and
// stays until the next refresh takes it out of them. The task is destroyed before its node leaves
// the list, so that a destructor registering a new task appends it where this walk still
// reaches it; its children, erased with it and destroyed later in this walk, lose their
// link to it first.
void TaskMgrImpl::destroyOrActivate()
{
    for (auto entry = tasks_.begin(); entry != tasks_.end();) {
        TaskImpl& impl = TaskImpl::of(**entry);
        if (impl.state_ == TaskImpl::State::ERASED && impl.isInGroup_) {
            ++entry;
        } else if (impl.state_ == TaskImpl::State::ERASED) {
            for (Task* child : impl.children_) {
                TaskImpl::of(*child).parent_ = nullptr;
            }
            entry->reset();
            entry = tasks_.erase(entry);
        } else {
            reorder(*entry);
            if (impl.state_ == TaskImpl::State::NEW) {
                impl.activate();
            }
            ++entry;
        }
    }
}

void TaskMgrImpl::reorder(const TaskPtr& task)
{
    TaskImpl& impl = TaskImpl::of(*task);
    for (int pass = 0; pass < TaskImpl::PASS_COUNT; ++pass) {
        if (impl.isPriorityChanged_[pass] && !impl.isInOrder_[pass]) {
            impl.isPriorityChanged_[pass] = false;
            addToOrder(pass, task);
        }
    }
}

void TaskMgrImpl::copyOrdersToPasses()
{
    for (int pass = 0; pass < TaskImpl::PASS_COUNT; ++pass) {
        passes_[pass].clear();
        for (const auto& entry : orders_[pass]) {
            passes_[pass].push_back({entry.second.get(), TaskImpl::of(*entry.second).isRunnable(pass)});
        }
        // Only now, as the array no longer moves.
        for (Runner& runner : passes_[pass]) {
            TaskImpl::of(*runner.task).runFlags_[pass] = &runner.isRunnable;
        }
    }
    areOrdersChanged_ = false;
}

}
