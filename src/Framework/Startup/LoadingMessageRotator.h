// The line under the loading screen's progress bar: the configured messages, one after another, changed on a timer
// of game time or whenever a loading step completes.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Observable.h"
#include "Engine/Core/Random.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quorvane::Framework {

enum class LoadingMessageRotationTriggerMode { IntervalBased = 0, StepBased = 1 };

class LoadingMessageRotator final : public Object {
public:
    static constexpr std::string_view DefaultMessage = "Loading...";

    /// Shows the first message at once. Absent or empty messages mean "Loading..." alone. The timer runs only when
    /// the interval is over 0 and the trigger is IntervalBased, until Dispose; `currentLoadingInfo` must outlive it.
    LoadingMessageRotator(Observable<std::optional<std::string>>& currentLoadingInfo,
                          std::optional<std::vector<std::string>> messages, LoadingMessageSelectionMode selectionMode,
                          float intervalSeconds, LoadingMessageRotationTriggerMode triggerMode);
    ~LoadingMessageRotator() override;

    /// Shows the next message.
    void AdvanceMessage();
    /// Stops the timer.
    void Dispose();

    LoadingMessageRotationTriggerMode TriggerMode() const { return _triggerMode; }

private:
    std::string NextMessage();
    Task<> RunTimer(CancellationToken token);

    std::vector<std::string> _messages;
    LoadingMessageSelectionMode _selectionMode;
    LoadingMessageRotationTriggerMode _triggerMode;
    double _intervalSeconds;
    Random _random;
    std::size_t _currentIndex = 0;
    std::set<int> _usedIndexes;
    Observable<std::optional<std::string>>& _currentLoadingInfo;
    std::optional<CancellationSource> _timer;
};

} // namespace Quorvane::Framework
