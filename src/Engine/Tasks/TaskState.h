// The machinery under Task. Only awaiters and Task itself use it.
#pragma once

#include "Engine/Core/IntrusiveList.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace Quorvane {

class Object;
class TaskScope;

namespace Detail {

class TaskState;

struct TaskLink : ListNode {
    TaskState* task = nullptr;
};

/// The outcome of a coroutine or a completion source, who waits for it, and the coroutine's frame while it has one.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;

    bool IsDone() const { return _done; }
    bool HasSucceeded() const { return _done && _succeeded; }
    bool IsCoroutine() const { return _isCoroutine; }
    void ThrowIfFailed() const;

    // The outcome. Without either, the task counts as cancelled.
    void SetSucceeded() { _succeeded = true; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }

    // For the promise.
    void OnFrameMade(std::coroutine_handle<> frame, const Object* owner);
    void OnFrameGone();

    // For a completion source, once the outcome is set.
    void Complete();

    // For awaiters, about the coroutine that is awaiting.
    /// Destroys the frame of a task that was cancelled while it ran. After true the awaiter is gone too.
    bool EndIfDoomed();
    /// `awaited` is the task that this one owns and now waits for, if there is just one.
    void Park(TaskState* awaited = nullptr);
    /// Runs the task, and then each waiter that it completes, in a loop rather than by recursion.
    void Resume();

    /// `waiter.task` is resumed when this one is done.
    void AddWaiter(TaskLink& waiter) { _waiters.PushBack(waiter); }

    /// Destroys the frame without resuming it; the waiter gets a CancelledError.
    void Cancel();
    /// Nobody will await this task. It goes on under its owner and `scope`, and its failure is logged.
    void Detach(TaskScope* scope);

private:
    friend class Quorvane::TaskScope;

    void DestroyFrames();
    void WakeWaiters();
    void ReportIfUnobserved() const;

    std::coroutine_handle<> _frame;
    std::exception_ptr _error;
    TaskState* _awaited = nullptr;
    IntrusiveList<TaskLink> _waiters;
    TaskLink _ownerLink{.task = this};
    TaskLink _scopeLink{.task = this};
    bool _isCoroutine = false;
    bool _running = false; // The frame is on the call stack, so it cannot be destroyed now.
    bool _doomed = false;  // It must never run past another wait.
    bool _detached = false;
    bool _succeeded = false;
    bool _done = false;
};

/// The part that all awaiters share. `Derived::Suspend(TaskState&)` parks the task and returns true, or returns
/// false to let it go straight on.
template <class Derived>
struct Awaiter {
    // Even a wait that is already over goes through await_suspend, since that is where a doomed task ends.
    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        TaskState& task = frame.promise().State();
        return task.EndIfDoomed() || static_cast<Derived*>(this)->Suspend(task);
    }
};

} // namespace Detail
} // namespace Quorvane
