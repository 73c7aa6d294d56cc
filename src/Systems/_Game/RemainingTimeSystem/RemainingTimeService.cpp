/*
 * Counts a level's time down in whole seconds and fires a signal for each value. A level start
 * shows the limit and waits for a touch, while a revive shows the rewarded time and runs at once.
 * Both use StartTimer, whose coroutine fails the level when it runs out.
 */
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeService.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"

#include <fmt/format.h>

namespace Quorvane::RemainingTimeSystem {

void RemainingTimeServiceSettings::Describe(Fields& fields) {
    fields.Add("RewardedTime", rewardedTime).Add("WarningTime", warningTime).Add("WarningScale", warningScale);
    fields.Add("WarningTextColor", warningTextColor).Add("WarningColor", warningColor);
}

void RemainingTimeService::OnLevelStart(int timeLimit) {
    Stop();
    Show(timeLimit);
    _firstTouch = _input.FingerDown().Subscribe([this](const Finger&) { StartTimer(); });
}

void RemainingTimeService::OnRevive() {
    Show(_settings.rewardedTime);
    StartTimer();
}

void RemainingTimeService::Stop() {
    _firstTouch.Reset();
    _timer.Cancel();
}

void RemainingTimeService::Show(int seconds) {
    _remainingTime = seconds;
    _signalBus.Fire(RemainingTimeUpdatedSignal{seconds});
}

void RemainingTimeService::StartTimer() {
    // Drops the touch subscription, so later touches don't restart the count, and cancels an
    // earlier count, so two don't run together.
    Stop();
    _timer.Start(CountDown());
}

Task<> RemainingTimeService::CountDown() {
    // From 3 it shows 2, 1 and 0, a second apart, then fails the level. From 0 it fails without a
    // wait.
    for (int left = _remainingTime; left > 0; --left) {
        co_await Delay(1);
        Show(_remainingTime - 1);
    }
    _levelService.LevelComplete(CompleteType::Fail);
}

std::string RemainingTimeServiceUtility::ConvertSecondsToMinutes(int totalSeconds) {
    // Minutes don't roll over into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

} // namespace Quorvane::RemainingTimeSystem
