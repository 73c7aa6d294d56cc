/*
 * Turns the SDK's callbacks into a task that can be awaited: Attempt fetches and waits on _answer,
 * OnLoaded or OnFailed settles it, and the backoff handler repeats a failed attempt.
 */
#include "Framework/Ads/Formats/AdPreloader.h"

#include "Engine/Core/ScopeExit.h"

namespace Quorvane::Framework {

AdPreloader::AdPreloader(std::string operation, std::function<void()> fetch)
    : _operation(std::move(operation)), _fetch(std::move(fetch)) {}

void AdPreloader::Trigger() {
    if (_disposed)
        return;
    if (_running)
        _queued = true;
    else
        Run().Detach();
}

void AdPreloader::OnLoaded() {
    if (_answer)
        _answer->TrySetResult();
    _backoff.Reset();
}

void AdPreloader::OnFailed(const std::string& error) {
    if (_answer)
        _answer->TrySetError(Error(error));
}

void AdPreloader::Dispose() {
    _disposed = true;
    CancelTasks();
}

Task<> AdPreloader::Run() {
    _running = true;
    // The flag falls even when an exception ends the run; otherwise each later trigger would only
    // be queued.
    const ScopeExit stopped([this] { _running = false; });
    do {
        _queued = false;
        co_await _backoff.ExecuteWithBackoff([this] { return Attempt(); }, _operation);
    } while (_queued);
}

Task<> AdPreloader::Attempt() {
    const CompletionSource<> answer;
    // Stored before the fetch, since an SDK that answers at once must find this attempt's source,
    // not the previous one.
    _answer = answer;
    _fetch();
    co_await answer.Wait();
}

} // namespace Quorvane::Framework
