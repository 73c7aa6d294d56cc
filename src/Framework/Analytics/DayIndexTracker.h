// Which reach-day rows of the settings are due: those of the day since the first start, each once per
// installation. A day is a whole 24 hours from the first start, not a calendar day.
#pragma once

#include "Framework/Analytics/ReachEvents.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Quorvane {
class Preferences;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {

class OrbinFrameworkSettings;

class DayIndexTracker {
public:
    static constexpr std::string_view FirstOpenTimeKey = "Quorvane.Framework.Config.FirstOpenTime";

    DayIndexTracker(const OrbinFrameworkSettings& settings, Preferences& preferences, const Time& time)
        : _settings(settings), _preferences(preferences), _time(time) {}

    /// The due rows, in their order, each marked as sent already.
    std::vector<ReachDayEvent> Initialize();
    /// Nothing while no readable first start is stored.
    std::optional<std::chrono::system_clock::duration> TryGetTimeAfterFirstOpen() const;
    bool HasEventSent(const ReachDayEvent& row) const;
    void SetEventSend(const ReachDayEvent& row);

private:
    const OrbinFrameworkSettings& _settings;
    Preferences& _preferences;
    const Time& _time;
};

} // namespace Quorvane::Framework
