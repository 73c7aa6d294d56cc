// Reports the start and the end of every attempt at a level. A revive goes on with the same attempt.
#pragma once

#include "ApplicationContext/Contracts/IAnalyticService.h"
#include "Engine/Injection/Lifecycle.h"
#include "Systems/Core/LevelSystem/LevelSignals.h"

namespace Quorvane {

class ILevelService;
class SignalBus;

namespace SaveSystem {
class IUserPrefs;
}

namespace StopwatchSystem {
class ManuelStopwatch;
}

namespace LevelSystem {

class LevelAnalytics final : public Object, public IInitializable {
public:
    /// Without an analytics service the attempts are still counted.
    LevelAnalytics(StopwatchSystem::ManuelStopwatch& stopwatch, const ILevelService& levelService,
                   SaveSystem::IUserPrefs& store, IAnalyticService* analytics, SignalBus& signalBus)
        : _stopwatch(stopwatch),
          _levelService(levelService),
          _store(store),
          _analytics(analytics),
          _signalBus(signalBus) {}

    void Initialize() override;

    /// Of all levels together.
    int AccumulateAttempt() const;
    /// A level that comes again under another number is counted anew.
    int GetAttemptCount(int levelIndex, std::string_view levelId) const;
    void SetAttemptCount(int levelIndex, std::string_view levelId, int value);

private:
    void StartAnalytics();
    void EndAnalytics(CompleteType result);
    void SendUserProperties() const;

    StopwatchSystem::ManuelStopwatch& _stopwatch;
    const ILevelService& _levelService;
    SaveSystem::IUserPrefs& _store;
    IAnalyticService* _analytics;
    SignalBus& _signalBus;
};

} // namespace LevelSystem

} // namespace Quorvane
