// Loads one kind of ad until the SDK answers with an ad: a second after each failure, for ever. One load at a time:
// a trigger while a run is under way is queued behind it, and one more run follows however many triggers came.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Common/ExponentialBackoffHandler.h"

#include <functional>
#include <optional>
#include <string>

namespace Quorvane::Framework {

class AdPreloader final : public Object {
public:
    /// `fetch` asks the SDK for an ad; the SDK's answer comes through OnLoaded or OnFailed.
    AdPreloader(std::string operation, std::function<void()> fetch);

    /// The first attempt comes a second later.
    void Trigger();
    void OnLoaded();
    void OnFailed(const std::string& error);
    /// Stops for good.
    void Dispose();

    bool IsRunning() const { return _running; }

private:
    Task<> Run();
    Task<> Attempt();

    std::string _operation;
    std::function<void()> _fetch;
    ExponentialBackoffHandler _backoff{{.delays = {1}, .maxAttempts = 0}};
    std::optional<CompletionSource<>> _answer;
    bool _running = false;
    bool _queued = false;
    bool _disposed = false;
};

} // namespace Quorvane::Framework
