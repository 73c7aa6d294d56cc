/*
 * Builds waits for several tasks on FirstDone, which parks the waiting coroutine until one of the
 * given tasks completes. Results are taken after the wait, and that is where failures surface.
 */
#include "Engine/Tasks/Combinators.h"

#include "Engine/Tasks/CompletionSource.h"

#include <algorithm>

namespace Quorvane {

bool Detail::FirstDone::Suspend(TaskState& waiter) {
    // With one task already done there is nothing to wait for; returning false lets the coroutine
    // go straight on.
    if (std::ranges::find(_pending, nullptr) != _pending.end())
        return false;
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        _links[i].task = &waiter;
        _pending[i]->AddWaiter(_links[i]);
    }
    waiter.Park();
    return true;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // The tasks are already running, so waiting for them in turn takes no longer than the slowest.
    // Failures are left for the second loop so that an early one cannot cut the wait short.
    for (const Task<>& task : tasks)
        co_await Detail::FirstDone({task.Pending()});
    for (Task<>& task : tasks)
        task.Result();
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty())
        throw ArgumentError("There is no task to wait for.", "tasks");
    std::vector<Detail::TaskState*> pending(tasks.size());
    std::ranges::transform(tasks, pending.begin(), &Task<>::Pending);
    co_await Detail::FirstDone(std::move(pending));

    // If several are done by now, the lowest index wins.
    const auto first = std::ranges::find_if(tasks, &Task<>::IsDone);
    first->Result();
    co_return first - tasks.begin();
}

Task<> WhenCancelled(CancellationToken token) {
    const CompletionSource<> cancelled;
    // The subscription lives in the coroutine frame and so lasts as long as the wait. A token that
    // is already cancelled sets the result here, before the wait begins.
    const Subscription listening = token.OnCancelled([cancelled] { cancelled.TrySetResult(); });
    co_await cancelled.Wait();
}

Task<> IgnoreCancellation(Task<> task) {
    try {
        co_await std::move(task);
    } catch (const CancelledError&) {
    }
}

} // namespace Quorvane
