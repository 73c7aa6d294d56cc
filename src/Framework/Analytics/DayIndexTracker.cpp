/*
 * Counts the whole days since the stored first start, picks the settings rows for exactly that day
 * and leaves a marker in the preferences for each row handed out. A row whose day goes by without
 * a call to Initialize is not made up for later.
 */
#include "Framework/Analytics/DayIndexTracker.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Time/Time.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace Quorvane::Framework {
namespace {

// Day 3 with the event id "abc" gives "3-abc", so two rows with the same day and id share a marker
// and only the first is handed out.
std::string MarkerKey(const ReachDayEvent& row) {
    return fmt::format("{}-{}", row.dayIndex, row.eventId.Value());
}

} // namespace

std::vector<ReachDayEvent> DayIndexTracker::Initialize() {
    const std::optional<std::chrono::system_clock::duration> sinceFirstOpen = TryGetTimeAfterFirstOpen();
    if (_settings.reachDayEvents.empty() || !sinceFirstOpen)
        return {};
    // Rounds down: 47 hours are day 1 and 48 hours day 2, while a clock set to one hour before the
    // first start gives day -1.
    const auto dayIndex = std::chrono::floor<std::chrono::days>(*sinceFirstOpen).count();
    std::vector<ReachDayEvent> due;
    for (const ReachDayEvent& row : _settings.reachDayEvents) {
        if (row.dayIndex == dayIndex && !HasEventSent(row)) {
            SetEventSend(row);
            due.push_back(row);
        }
    }
    return due;
}

std::optional<std::chrono::system_clock::duration> DayIndexTracker::TryGetTimeAfterFirstOpen() const {
    const std::string text = _preferences.GetString(FirstOpenTimeKey);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Beyond the clock's range a time would overflow, and no real first start lies there.
    constexpr std::int64_t MaxSeconds = 9'000'000'000;
    // The whole text has to be one number: "12x" stops the parser before the end and counts as
    // unreadable.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || std::abs(seconds) > MaxSeconds)
        return std::nullopt;
    const DateTime firstOpen{std::chrono::seconds(seconds)};
    return _time.UtcNow() - firstOpen;
}

bool DayIndexTracker::HasEventSent(const ReachDayEvent& row) const {
    return _preferences.HasKey(MarkerKey(row));
}

void DayIndexTracker::SetEventSend(const ReachDayEvent& row) {
    _preferences.SetInt(MarkerKey(row), 1);
}

} // namespace Quorvane::Framework
