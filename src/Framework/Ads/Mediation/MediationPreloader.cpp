/*
 * Runs one fetch at a time under a backoff: Trigger starts a run unless one is going or the
 * preloader is disposed, and each attempt calls the fetch, then waits until OnLoaded or OnFailed
 * settles its answer.
 */
#include "Framework/Ads/Mediation/MediationPreloader.h"

#include "Engine/Core/ScopeExit.h"

namespace Quorvane::Framework {

MediationPreloader::MediationPreloader(std::string operation, std::function<void()> fetch)
    : _operation(std::move(operation)), _fetch(std::move(fetch)) {}

void MediationPreloader::Trigger() {
    if (_running || _disposed)
        return;
    Run().Detach();
}

void MediationPreloader::OnLoaded() {
    if (_answer)
        _answer->TrySetResult();
    _backoff.Reset();
}

void MediationPreloader::OnFailed(const std::string& error) {
    if (_answer)
        _answer->TrySetError(Error(error));
}

void MediationPreloader::Dispose() {
    _disposed = true;
    CancelTasks();
}

Task<> MediationPreloader::Run() {
    _running = true;
    const ScopeExit stopped([this] { _running = false; });
    co_await _backoff.ExecuteWithBackoff([this] { return Attempt(); }, _operation);
}

Task<> MediationPreloader::Attempt() {
    const CompletionSource<> answer;
    // Stored before the fetch, so that an answer arriving during the call already finds its
    // source.
    _answer = answer;
    _fetch();
    co_await answer.Wait();
}

} // namespace Quorvane::Framework
