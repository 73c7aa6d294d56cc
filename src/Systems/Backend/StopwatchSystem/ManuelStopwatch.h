// Measures real time, but not that which the application spends in the background. Every consumer gets its own.
#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Injection/Lifecycle.h"

#include <optional>
#include <string_view>

namespace Quorvane {
class SignalBus;
class Time;
} // namespace Quorvane

namespace Quorvane::StopwatchSystem {

class ManuelStopwatch final : public IInitializable, public IDisposable {
public:
    ManuelStopwatch(SignalBus& signalBus, const Time& time) : _signalBus(signalBus), _time(time) {}

    /// From zero.
    void StartTimer();
    void StopTimer();
    /// In seconds.
    double GetDuration() const;

    void Initialize() override;
    void Dispose() override;

private:
    void OnPaused();
    void OnResumed();
    void Halt();
    void LogDuration(std::string_view event) const;

    SignalBus& _signalBus;
    const Time& _time;
    Subscription _paused;
    Subscription _resumed;
    double _earlierSeconds = 0;
    std::optional<double> _runningSince;
    bool _shouldRunning = false;
};

} // namespace Quorvane::StopwatchSystem
