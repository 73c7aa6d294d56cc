/*
 * Turns durations into short texts and measures how far a moment lies from the current time. Each
 * formatter first splits the span into whole units, then picks the largest units above zero or,
 * for the colon form, total minutes and seconds. The time difference reads the clock of the
 * current runtime, so a runtime has to exist by then.
 */
#include "OrbinExtensions/TimeExtensions.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Time/Time.h"

#include <fmt/format.h>

namespace Quorvane::Extensions {
namespace {

constexpr int SecondsPerDay = 24 * 3600;

/// Each has the sign of the span.
struct Units {
    explicit Units(TimeSpan span) : total(SaturatingCast<std::int64_t>(span.count())) {}

    // The total has to stay the first field, since fields are initialised in the order of
    // declaration and the others are computed from it. A total of 93784 gives 1 day, 2 hours, 3
    // minutes and 4 seconds.
    std::int64_t total;
    std::int64_t days = total / SecondsPerDay;
    std::int64_t hours = total / 3600 % 24;
    std::int64_t minutes = total / 60 % 60;
    std::int64_t seconds = total % 60;
};

} // namespace

std::string TimeSpanExtensions::TimeFormat(TimeSpan span, bool isShort) {
    const Units units(span);
    const char* hour = isShort ? "h" : "hr";
    const char* minute = isShort ? "m" : "min";
    const char* second = isShort ? "s" : "sec";
    // The first unit above zero decides the pair, and the lower unit is written even when it is 0.
    // Anything smaller is dropped: 7259 seconds give "2hr 0min".
    if (units.days > 0)
        return fmt::format("{}d {}{}", units.days, units.hours, hour);
    if (units.hours > 0)
        return fmt::format("{}{} {}{}", units.hours, hour, units.minutes, minute);
    if (units.minutes > 0)
        return fmt::format("{}{} {}{}", units.minutes, minute, units.seconds, second);
    return fmt::format("{}{}", units.seconds, second);
}

std::string TimeSpanExtensions::TimeFormatSingleElement(TimeSpan span) {
    const Units units(span);
    const auto counted = [](std::int64_t count, const char* word, bool singular) {
        return fmt::format("{} {}{}", count, word, singular ? "" : "s");
    };
    if (units.days > 0)
        return counted(units.days, "day", span.count() / SecondsPerDay <= 1.1f);
    if (units.hours > 0)
        return counted(units.hours, "hour", units.hours == 1);
    if (units.minutes > 0)
        return counted(units.minutes, "minute", units.minutes == 1);
    return counted(units.seconds, "second", false);
}

std::string TimeSpanExtensions::TimeFormatSingleElementShort(TimeSpan span) {
    const Units units(span);
    // The list must run from the largest unit down, as the first count above zero is returned:
    // 3700 seconds give "1h".
    for (const auto& [count, letter] :
         {std::pair(units.days, 'd'), {units.hours, 'h'}, {units.minutes, 'm'}, {units.seconds, 's'}}) {
        if (count > 0)
            return fmt::format("{}{}", count, letter);
    }
    return "0";
}

std::string TimeSpanExtensions::ShortTimeFormatColon(TimeSpan span) {
    const Units units(span);
    // Minutes are taken from the total and do not start over at the hour: 3725 seconds give
    // "62:5".
    return fmt::format("{}:{}", units.total / 60, units.seconds);
}

TimeSpan DateTimeExtensions::TimeRemaining(DateTime utcTimestamp) {
    // The clock is read once, so the whole seconds and the fraction belong to the same instant.
    const DateTime now = Runtime::Current().GetTime().UtcNow();
    // Whole seconds apart from their fractions, since the two can lie further apart than the clock's own unit holds.
    const auto whole = [](DateTime time) { return std::chrono::time_point_cast<std::chrono::seconds>(time); };
    // From 7.75 to 10.25 the whole seconds differ by 3 and the fractions by -0.5, which makes 2.5.
    return TimeSpan(whole(now) - whole(utcTimestamp)) + ((now - whole(now)) - (utcTimestamp - whole(utcTimestamp)));
}

} // namespace Quorvane::Extensions
