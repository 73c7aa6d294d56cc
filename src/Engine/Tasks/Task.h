// Work that waits, written as a coroutine.
//
// A task is eager: it runs at once, up to its first wait. It then needs one of three things:
//
//   co_await Load();          its result or its exception arrives here
//   Load().Detach();          it goes on by itself, and what it throws is logged
//   _scope.Start(Load());     the same, and the scope can stop it
//
// A task that is dropped is cancelled, and so is everything that it awaits. A member coroutine is also cancelled
// when its object is retired, so it never resumes into a freed `this`; whoever awaits it gets a CancelledError.
// Either way no more of its code runs, only the destructors of its locals: use ScopeExit for what must happen.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Tasks/Promise.h"

#include <utility>

namespace Quorvane {

template <class T = void>
class [[nodiscard("a task that is dropped is cancelled: await it, detach it or start it on a scope")]] Task {
public:
    explicit Task(std::shared_ptr<Detail::ResultState<T>> state) : _state(std::move(state)) {}
    /// A task that is already done.
    Task()
        requires std::is_void_v<T>
    = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        Task incoming(std::move(other));
        std::swap(_state, incoming._state);
        return *this;
    }
    ~Task() {
        if (_state)
            _state->Cancel();
    }

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool HasSucceeded() const { return !_state || _state->HasSucceeded(); }

    /// Of a task that is done: gives its result or throws its exception.
    T Result() {
        if (!IsDone())
            throw InvalidOperationError("The task is not done yet.");
        if (_state)
            return _state->Take();
        if constexpr (!std::is_void_v<T>)
            throw InvalidOperationError("The task has been given away.");
    }

    /// Leaves a member coroutine to its object, and any other to the engine.
    void Detach() && { DetachTo(nullptr); }

    auto operator co_await() &&;

    /// For awaiters. Null when there is nothing to wait for.
    Detail::TaskState* Pending() const { return IsDone() ? nullptr : _state.get(); }

private:
    friend class TaskScope;

    void DetachTo(TaskScope* scope) {
        if (_state)
            _state->Detach(scope);
        _state = nullptr;
    }

    std::shared_ptr<Detail::ResultState<T>> _state;
};

inline Task<> CompletedTask() {
    return {};
}

template <class T>
Task<T> CompletedTask(T result) {
    co_return result;
}

template <class T>
struct Detail::TaskAwaiter : Awaiter<TaskAwaiter<T>> {
    explicit TaskAwaiter(Task<T>&& awaited) : task(std::move(awaited)) {}

    bool Suspend(TaskState& waiter) {
        TaskState* pending = task.Pending();
        if (!pending)
            return false;
        link.task = &waiter;
        pending->AddWaiter(link);
        waiter.Park(pending);
        return true;
    }

    T await_resume() { return task.Result(); }

    Task<T> task;
    TaskLink link; // After the task, so that the waiter has left before the task is cancelled.
};

template <class T>
auto Task<T>::operator co_await() && {
    return Detail::TaskAwaiter<T>(std::move(*this));
}

} // namespace Quorvane
