// The level's countdown. It shows the full time from the start, runs from the first touch anywhere, and fails the
// level at zero.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Tasks/Task.h"

namespace Quorvane {

class ILevelService;
class Input;
class SignalBus;

namespace RemainingTimeSystem {

/// Times are seconds.
class RemainingTimeServiceSettings final : public Asset {
public:
    /// What a revive gives.
    int rewardedTime = 30;
    /// From here down the indicator warns.
    int warningTime = 15;
    float warningScale = 1.2f;
    Color warningTextColor;
    Color warningColor;

    void Describe(Fields& fields) override;
};

struct RemainingTimeUpdatedSignal {
    int remainingTime = 0;
};

class RemainingTimeService final : public Object {
public:
    RemainingTimeService(SignalBus& signalBus, ILevelService& levelService,
                         const RemainingTimeServiceSettings& settings, const Input& input)
        : _signalBus(signalBus), _levelService(levelService), _settings(settings), _input(input) {}

    int RemainingTime() const { return _remainingTime; }
    void SetRemainingTime(int seconds) { _remainingTime = seconds; }

    void OnLevelStart(int timeLimit);
    void OnCompleteLevel() { Stop(); }
    /// Runs at once, without waiting for a touch.
    void OnRevive();

private:
    void Stop();
    void Show(int seconds);
    void StartTimer();
    Task<> CountDown();

    SignalBus& _signalBus;
    ILevelService& _levelService;
    const RemainingTimeServiceSettings& _settings;
    const Input& _input;
    int _remainingTime = 0;
    Subscription _firstTouch;
    TaskScope _timer;
};

namespace RemainingTimeServiceUtility {
/// 125 gives "02:05".
std::string ConvertSecondsToMinutes(int totalSeconds);
} // namespace RemainingTimeServiceUtility

} // namespace RemainingTimeSystem

} // namespace Quorvane
