// Moments and durations as text, and back.
//
// A format is "g" (the culture's short date and time), "G" or "" (the same with seconds), "d" (the date alone), "o"
// (ISO 8601) or a Unicode date pattern such as "dd.MM.yy HH:mm".
#pragma once

#include "Engine/Text/Culture.h"
#include "Engine/Time/Clock.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

/// The clock on the wall by which a moment is written, or by which a text without an offset is read.
enum class TimeZone { Utc, Local };

std::string FormatDate(DateTime time, std::string_view format, const Culture& culture, TimeZone zone = TimeZone::Utc);

/// The whole text must fit the format, digit for digit. Years of two digits lie in 1950 to 2049. Nothing for a day
/// that does not exist, or that `DateTime` (1678 to 2261) cannot hold.
std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view format, const Culture& culture,
                                       TimeZone zone = TimeZone::Utc);
/// Takes ISO 8601 and the culture's usual ways to write a date, with or without a time of day.
std::optional<DateTime> ParseDate(std::string_view text, const Culture& culture, TimeZone zone = TimeZone::Utc);

/// What local clocks are ahead of UTC at that moment.
std::chrono::seconds LocalUtcOffset(DateTime time);

/// A moment beyond the reach of `DateTime` gives its nearest end; NaN gives 1970.
DateTime FromUnixSeconds(double seconds);
/// Cut off towards zero.
std::int64_t ToUnixSeconds(DateTime time);

} // namespace Quorvane
