// Waiting for several tasks, and giving up on one.
#pragma once

#include "Engine/Tasks/Waits.h"

#include <vector>

namespace Quorvane {
namespace Detail {

/// Waits until one of the tasks is done, and leaves them all as they are. A null entry counts as done.
class FirstDone : public Awaiter<FirstDone> {
public:
    explicit FirstDone(std::vector<TaskState*> pending) : _pending(std::move(pending)), _links(_pending.size()) {}

    bool Suspend(TaskState& waiter);
    void await_resume() const {}

private:
    std::vector<TaskState*> _pending;
    std::vector<TaskLink> _links;
};

/// The task's outcome if it comes before `limit` is done; otherwise the task is detached and `Failure` is thrown.
template <class Failure, class T>
Task<T> GiveUpAt(Task<T> task, Task<> limit) {
    co_await FirstDone({task.Pending(), limit.Pending()});
    if (task.IsDone())
        co_return task.Result();
    std::move(task).Detach();
    throw Failure();
}

template <class... Tasks>
std::vector<Task<>> Gather(Tasks... tasks);

} // namespace Detail

/// Ends when the last task has ended, and then throws the first failure in the list, if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Ends with the first task to end: its index, or its failure. The others are cancelled.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);
/// Succeeds when the token is cancelled.
Task<> WhenCancelled(CancellationToken token);
/// Succeeds also when the task is cancelled, by a token or by its owner's end.
Task<> IgnoreCancellation(Task<> task);

template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await std::move(task);
}

template <class... Tasks>
    requires(sizeof...(Tasks) > 1)
Task<> WhenAll(Tasks... tasks) {
    return WhenAll(Detail::Gather(std::move(tasks)...));
}

template <class... Tasks>
    requires(sizeof...(Tasks) > 1)
Task<std::size_t> WhenAny(Tasks... tasks) {
    return WhenAny(Detail::Gather(std::move(tasks)...));
}

/// Throws TimeoutError after `seconds` of game time. The task itself goes on, detached.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
    return Detail::GiveUpAt<TimeoutError>(std::move(task), Delay(seconds));
}

/// Throws CancelledError as soon as the token is cancelled. The task itself goes on, detached.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (!token.IsCancelled())
        co_return co_await Detail::GiveUpAt<CancelledError>(std::move(task), WhenCancelled(token));
    std::move(task).Detach();
    throw CancelledError();
}

template <class... Tasks>
std::vector<Task<>> Detail::Gather(Tasks... tasks) {
    std::vector<Task<>> gathered;
    const auto add = [&]<class Awaitable>(Awaitable& task) {
        if constexpr (std::is_convertible_v<Awaitable, Task<>>)
            gathered.push_back(std::move(task));
        else
            gathered.push_back(IgnoreResult(std::move(task)));
    };
    (add(tasks), ...);
    return gathered;
}

} // namespace Quorvane
