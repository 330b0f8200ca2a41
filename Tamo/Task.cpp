/*
 * Changes to a task are recorded here rather than carried out: erasing, pausing or setting a
 * priority updates fields in its TaskImpl and, once they are attached, a Changes record and
 * per-pass run flags held outside it. No task is deleted or moved to a new place in the running
 * order by this code. Erasing and pausing walk down through the children, while a priority
 * concerns one task alone.
 */
#include <Tamo/Task.h>

#include "Impl/TaskImpl.h"

namespace Tamo {

TaskImpl::TaskImpl(int updatePriority, int renderPriority)
    : state_(State::NEW), priorities_{updatePriority, renderPriority}, isPriorityChanged_{false, false},
      isInOrder_{false, false}, isInGroup_(false), isPaused_{false, false}, parent_(nullptr), isInserted_(false),
      changes_(nullptr), runFlags_{nullptr, nullptr}
{
}

void TaskImpl::reportChangesTo(Changes& changes)
{
    changes_ = &changes;
    // Changes made before the record was attached are carried over, such as a priority set while
    // changes_ was still null. The |= keeps flags that are already raised in the record.
    changes.isErased |= state_ == State::ERASED;
    for (int pass = 0; pass < PASS_COUNT; ++pass) {
        changes.isPriorityChanged[pass] |= isPriorityChanged_[pass];
    }
}

void TaskImpl::activate()
{
    state_ = State::ACTIVE;
    showRunnable(UPDATE_PASS);
    showRunnable(RENDER_PASS);
}

// Copies isRunnable's present answer out, so callers must update state_ or isPaused_ first; a
// later change stays unseen until the next call.
void TaskImpl::showRunnable(int pass)
{
    if (runFlags_[pass] != nullptr) {
        *runFlags_[pass] = isRunnable(pass);
    }
}

void TaskImpl::markErased()
{
    state_ = State::ERASED;
    showRunnable(UPDATE_PASS);
    showRunnable(RENDER_PASS);
    if (changes_ != nullptr) {
        changes_->isErased = true;
    }
}

void TaskImpl::markPriorityChanged(int pass)
{
    isPriorityChanged_[pass] = true;
    if (changes_ != nullptr) {
        changes_->isPriorityChanged[pass] = true;
    }
}

void TaskImpl::markSubtreeErased()
{
    markErased();
    for (Task* child : children_) {
        of(*child).markSubtreeErased();
    }
}

// Pauses are not counted or remembered per level: resuming a parent also resumes a child that was
// paused on its own.
void TaskImpl::setSubtreePaused(int pass, bool isPaused)
{
    isPaused_[pass] = isPaused;
    showRunnable(pass);
    for (Task* child : children_) {
        of(*child).setSubtreePaused(pass, isPaused);
    }
}

Task::Task(int updatePriority, int renderPriority) : pImpl_(std::make_unique<TaskImpl>(updatePriority, renderPriority))
{
}

// Defined where TaskImpl is complete, which unique_ptr needs to delete it; the header only
// declares that class.
Task::~Task() = default;

void Task::update() {}
void Task::render() {}

int Task::getUpdatePriority() const { return pImpl_->priorities_[TaskImpl::UPDATE_PASS]; }
int Task::getRenderPriority() const { return pImpl_->priorities_[TaskImpl::RENDER_PASS]; }

// The flag is set even for an unchanged value: re-setting a priority is how a task moves
// behind its equals.
void Task::setUpdatePriority(int priority)
{
    pImpl_->priorities_[TaskImpl::UPDATE_PASS] = priority;
    pImpl_->markPriorityChanged(TaskImpl::UPDATE_PASS);
}

void Task::setRenderPriority(int priority)
{
    pImpl_->priorities_[TaskImpl::RENDER_PASS] = priority;
    pImpl_->markPriorityChanged(TaskImpl::RENDER_PASS);
}

// The children stay in the set: the whole subtree goes with this task, while this task
// alone leaves its parent, which may then be destroyed first.
void Task::erase()
{
    pImpl_->markSubtreeErased();
    // A second call finds parent_ null and skips the removal.
    if (pImpl_->parent_ != nullptr) {
        TaskImpl::of(*pImpl_->parent_).children_.erase(this);
        pImpl_->parent_ = nullptr;
    }
}

void Task::pauseUpdate() { pImpl_->setSubtreePaused(TaskImpl::UPDATE_PASS, true); }
void Task::resumeUpdate() { pImpl_->setSubtreePaused(TaskImpl::UPDATE_PASS, false); }
void Task::pauseRender() { pImpl_->setSubtreePaused(TaskImpl::RENDER_PASS, true); }
void Task::resumeRender() { pImpl_->setSubtreePaused(TaskImpl::RENDER_PASS, false); }

}
