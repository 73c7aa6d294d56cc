/*
 * Counts attempts in the store and reports them when a level starts and ends. A start raises both
 * counters, and the end reads the same attempt back from the store, so the two events agree. Both
 * handlers depend on the level service firing its signals while the current level and its number
 * are still those being played.
 */
#include "Systems/Core/LevelSystem/LevelAnalytics.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/SignalBus.h"
#include "Systems/Backend/StopwatchSystem/ManuelStopwatch.h"
#include "Systems/Core/LevelSystem/CurrentLevelList.h"

#include <fmt/format.h>

namespace Quorvane::LevelSystem {

namespace {

// The number is part of the key, so level_a has separate counts as number 3 and as number 12.
std::string AttemptKey(int levelIndex, std::string_view levelId) {
    return fmt::format("Orbin.Save.Key.Attempt.{}.{}", levelIndex, levelId);
}

} // namespace

void LevelAnalytics::Initialize() {
    Keep(_signalBus.Subscribe<StartLevelSignal>([this] { StartAnalytics(); }));
    Keep(_signalBus.Subscribe<CompleteLevelSignal>(
        [this](const CompleteLevelSignal& signal) { EndAnalytics(signal.completeType); }));
}

int LevelAnalytics::AccumulateAttempt() const {
    return _store.Get(LevelServiceKeys::SaveKeyAccumulateAttempt, 0);
}

int LevelAnalytics::GetAttemptCount(int levelIndex, std::string_view levelId) const {
    return _store.Get(AttemptKey(levelIndex, levelId), 0);
}

void LevelAnalytics::SetAttemptCount(int levelIndex, std::string_view levelId, int value) {
    _store.Set(AttemptKey(levelIndex, levelId), value);
}

void LevelAnalytics::StartAnalytics() {
    // Adding 1.0 makes the sum a double, which cannot overflow as an int would; a count at the
    // int's limit stays there.
    _store.Set(LevelServiceKeys::SaveKeyAccumulateAttempt, SaturatingCast<int>(AccumulateAttempt() + 1.0));
    _stopwatch.StartTimer();
    const int number = _levelService.VirtualLevel();
    const std::string id = _levelService.CurrentLevel()->GetID();
    const int attempt = SaturatingCast<int>(GetAttemptCount(number, id) + 1.0);
    SetAttemptCount(number, id, attempt);
    // Counting and timing are done by now, so they do not depend on an analytics service.
    if (!_analytics)
        return;
    SendUserProperties();
    _analytics->SendLevelStartEvent({{"level_no", number}, {"attempt", attempt}, {"level_id", id}});
}

// Runs for a restart and a failure as well as a win. A revive fires no start signal, so the end
// that follows it carries the same attempt number again.
void LevelAnalytics::EndAnalytics(CompleteType result) {
    _stopwatch.StopTimer();
    if (!_analytics)
        return;
    // Read inside the handler, because a win raises the saved number once the signal has been
    // fired.
    const int number = _levelService.VirtualLevel();
    const std::string id = _levelService.CurrentLevel()->GetID();
    SendUserProperties();
    _analytics->SendLevelEndEvent({{"level_no", number},
                                   {"level_id", id},
                                   {"attempt", GetAttemptCount(number, id)},
                                   {"result", EnumName(result)},
                                   {"duration", _stopwatch.GetDuration()}});
}

// Both callers have checked that there is an analytics service; this method does not.
void LevelAnalytics::SendUserProperties() const {
    _analytics->SetUserProperties(
        {{"level_no", _levelService.VirtualLevel()}, {"accumulate_attempt", AccumulateAttempt()}});
}

} // namespace Quorvane::LevelSystem
