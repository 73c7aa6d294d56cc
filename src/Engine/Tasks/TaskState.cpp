/*
 * Runs a coroutine from wait to wait and passes control to whoever awaits it once its frame is
 * gone. Cancelling marks a task as doomed: a parked one is destroyed at once, a running one when
 * it reaches its next wait. The _running flag decides between the two, so it has to be right
 * whenever foreign code can run.
 */
#include "Engine/Tasks/TaskState.h"

#include "Engine/Core/Census.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"

#include <vector>

namespace Quorvane::Detail {

void TaskState::ThrowIfFailed() const {
    if (_error)
        std::rethrow_exception(_error);
    if (!_succeeded)
        throw CancelledError();
}

// An owner that is already retired cannot hold the task, so the task is doomed from the start and
// ends at its first wait.
void TaskState::OnFrameMade(std::coroutine_handle<> frame, const Object* owner) {
    ++ThreadCensus().tasks;
    _frame = frame;
    _isCoroutine = _running = true;
    if (owner && owner->IsAlive())
        owner->_tasks._tasks.PushBack(_ownerLink);
    else if (owner)
        _doomed = true;
}

// Waiters are not woken here, because Resume pops them once control is back in its loop.
void TaskState::OnFrameGone() {
    --ThreadCensus().tasks;
    _frame = nullptr;
    _awaited = nullptr;
    _running = false;
    _done = true;
    _ownerLink.Unlink();
    _scopeLink.Unlink();
    ReportIfUnobserved();
}

void TaskState::Complete() {
    _done = true;
    WakeWaiters();
}

bool TaskState::EndIfDoomed() {
    if (!_doomed)
        return false;
    // Destroying the frame can drop the last outside reference to this state, which must outlive
    // the call.
    const auto self = shared_from_this();
    _frame.destroy();
    return true;
}

void TaskState::Park(TaskState* awaited) {
    _running = false;
    _awaited = awaited;
}

void TaskState::Resume() {
    std::shared_ptr<TaskState> task = shared_from_this();
    while (task && !task->_running) {
        if (task->_doomed) {
            task->DestroyFrames();
        } else {
            task->_running = true;
            task->_awaited = nullptr;
            task->_frame.resume();
        }
        // A coroutine has at most one waiter, because awaiting uses its Task up.
        const TaskLink* waiter = task->_done ? task->_waiters.PopFront() : nullptr;
        task = waiter ? waiter->task->shared_from_this() : nullptr;
    }
}

// Without a frame the task is over or never was a coroutine. On a running task Resume does
// nothing, and the mark alone ends it later.
void TaskState::Cancel() {
    if (!_frame)
        return;
    _doomed = true;
    Resume();
}

// A failure is logged once: here if the task is already done, else when its frame goes. A task
// with neither scope nor owner is kept by the scheduler.
void TaskState::Detach(TaskScope* scope) {
    if (!_isCoroutine)
        return;
    _detached = true;
    if (_done)
        ReportIfUnobserved();
    else if (scope)
        scope->_tasks.PushBack(_scopeLink);
    else if (!_ownerLink.IsLinked())
        Runtime::Current().GetScheduler().Unowned()._tasks.PushBack(_scopeLink);
}

// Innermost first, as an exception would unwind them, and in a loop so that depth costs no stack.
void TaskState::DestroyFrames() {
    std::vector<std::shared_ptr<TaskState>> chain;
    for (TaskState* task = this; task && task->_frame; task = task->_awaited) {
        task->_doomed = true;
        // Marking the whole chain as running first keeps a destructor from resuming a task that is
        // about to be destroyed. One that was running already is on the call stack, so it is left
        // to end itself.
        if (std::exchange(task->_running, true))
            break;
        chain.push_back(task->shared_from_this());
    }
    // If A awaits B and B awaits C, the chain is A, B, C, and C is destroyed first.
    for (; !chain.empty(); chain.pop_back())
        chain.back()->_frame.destroy();
}

void TaskState::WakeWaiters() {
    const auto self = shared_from_this();
    while (const TaskLink* waiter = _waiters.PopFront())
        waiter->task->Resume();
}

void TaskState::ReportIfUnobserved() const {
    if (_detached && _error)
        ReportUnhandled(_error);
}

} // namespace Quorvane::Detail
