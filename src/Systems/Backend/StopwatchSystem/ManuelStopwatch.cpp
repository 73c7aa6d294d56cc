/*
 * Adds up stretches of real time: the finished ones are a sum in seconds, and the open one is a
 * start time that stays empty while nothing is measured. A pause closes the open stretch and a
 * resume opens a new one, but only between StartTimer and StopTimer. The signals reach it from
 * Initialize until Dispose.
 */
#include "Systems/Backend/StopwatchSystem/ManuelStopwatch.h"

#include "Engine/Injection/SignalBus.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Time/Time.h"
#include "Systems/Backend/StopwatchSystem/StopwatchService.h"

#include <fmt/format.h>

namespace Quorvane::StopwatchSystem {

void ManuelStopwatch::StartTimer() {
    _shouldRunning = true;
    _earlierSeconds = 0;
    _runningSince = _time.RealSeconds();
}

void ManuelStopwatch::StopTimer() {
    _shouldRunning = false;
    if (!_runningSince)
        StopwatchServiceLogger::DebugLogError("StopTimer called but stopwatch is not running.");
    Halt();
}

double ManuelStopwatch::GetDuration() const {
    return _earlierSeconds + (_runningSince ? _time.RealSeconds() - *_runningSince : 0);
}

void ManuelStopwatch::Initialize() {
    _paused = _signalBus.Subscribe<ApplicationPausedSignal>([this] { OnPaused(); });
    _resumed = _signalBus.Subscribe<ApplicationResumedSignal>([this] { OnResumed(); });
}

void ManuelStopwatch::Dispose() {
    _paused = {};
    _resumed = {};
}

void ManuelStopwatch::OnPaused() {
    if (!_shouldRunning)
        return;
    Halt();
    LogDuration("paused");
}

void ManuelStopwatch::OnResumed() {
    if (!_shouldRunning)
        return;
    // A resume with no pause before it keeps the open stretch. A new start time here would lose
    // the seconds since the old one.
    if (!_runningSince)
        _runningSince = _time.RealSeconds();
    LogDuration("resumed");
}

void ManuelStopwatch::Halt() {
    // Reads the duration while the start time is still set; the other order would lose the open
    // stretch. Started at 10 and halted at 14, the sum becomes 4. Resumed at 20, GetDuration gives
    // 4 + 3 = 7 at 23.
    _earlierSeconds = GetDuration();
    _runningSince.reset();
}

void ManuelStopwatch::LogDuration(std::string_view event) const {
    const std::string seconds = FormatNumber(GetDuration(), "", Culture::Current());
    StopwatchServiceLogger::DebugLog(fmt::format("Timer {} at: {} seconds", event, seconds));
}

} // namespace Quorvane::StopwatchSystem
