// The milestones that analytics reports once: a day since the first start, a level reached.
#pragma once

#include "Engine/Serialization/Mapping.h"
#include "Framework/Common/OrbinPlatformSpecific.h"

namespace Quorvane::Framework {

struct ReachDayEvent {
    int dayIndex = 0;
    OrbinPlatformSpecificString eventId;

    void Describe(Fields& fields) { fields.Add("dayIndex", dayIndex).Add("eventId", eventId); }
};

struct ReachLevelEvent {
    int levelIndex = 0;
    OrbinPlatformSpecificString eventId;

    void Describe(Fields& fields) { fields.Add("levelIndex", levelIndex).Add("eventId", eventId); }
};

/// A level's row in the form in which it is imported.
struct ReachLevelEventData {
    int levelIndex = 0;
    std::string ios;
    std::string android;

    ReachLevelEvent GetReachLevelEvent() const { return {levelIndex, {ios, android}}; }
    void Describe(Fields& fields) { fields.Add("levelIndex", levelIndex).Add("ios", ios).Add("android", android); }
};

struct ReachLevelEventsData {
    std::optional<std::vector<ReachLevelEventData>> reachLevelEventData;

    std::vector<ReachLevelEvent> GetReachLevelData() const {
        std::vector<ReachLevelEvent> events;
        if (reachLevelEventData)
            std::ranges::transform(*reachLevelEventData, std::back_inserter(events),
                                   &ReachLevelEventData::GetReachLevelEvent);
        return events;
    }

    void Describe(Fields& fields) { fields.Add("reachLevelEventData", reachLevelEventData); }
};

} // namespace Quorvane::Framework
