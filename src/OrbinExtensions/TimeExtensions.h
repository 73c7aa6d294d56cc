// Durations as people read them.
#pragma once

#include "Engine/Time/Clock.h"

#include <string>

namespace Quorvane::Extensions {

using TimeSpan = std::chrono::duration<double>;

namespace TimeSpanExtensions {
/// The two largest units: "1d 5hr", "2hr 0min", "45sec"; when short, "1d 5h".
std::string TimeFormat(TimeSpan span, bool isShort = false);
/// The largest unit as a word: "1 hour", "5 minutes".
std::string TimeFormatSingleElement(TimeSpan span);
/// The largest unit as a letter: "1d", "5m"; "0" for less than a second.
std::string TimeFormatSingleElementShort(TimeSpan span);
/// Whole minutes and seconds: "1:30", "2:5".
std::string ShortTimeFormatColon(TimeSpan span);
} // namespace TimeSpanExtensions

namespace DateTimeExtensions {
/// Now minus the moment, so negative while that lies ahead.
TimeSpan TimeRemaining(DateTime utcTimestamp);
} // namespace DateTimeExtensions

} // namespace Quorvane::Extensions
