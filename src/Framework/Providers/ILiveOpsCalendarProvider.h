// The backend's calendars of timed events. Every calendar received is cached, so it is there on an offline start too.
#pragma once

#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Quorvane::Framework {

struct EventData {
    std::string id;
    std::string name;
    std::string templateId;
    /// Its meaning is between the game and the server.
    Json config;
    int startDateSec = 0;
    int endDateSec = 0;
    int templateVersion = 0;
    std::string templateTypeId;
    std::string templateTypeName;

    void Describe(Fields& fields) {
        fields.Add("id", id).Add("name", name).Add("templateId", templateId).Add("config", config);
        fields.Add("startDateSec", startDateSec).Add("endDateSec", endDateSec).Add("templateVersion", templateVersion);
        fields.Add("templateTypeId", templateTypeId).Add("templateTypeName", templateTypeName);
    }
};

struct CalendarData {
    std::string calendarId;
    std::string calendarName;
    std::vector<EventData> events;

    void Describe(Fields& fields) {
        fields.Add("calendarId", calendarId).Add("calendarName", calendarName).Add("events", events);
    }
};

class ILiveOpsCalendarProvider {
public:
    virtual ~ILiveOpsCalendarProvider() = default;

    /// True once the server has answered a fetch with success, or start-up has found the calendar switched off.
    virtual bool IsReady() const = 0;
    /// By calendar id. The first use reads the cache.
    virtual const std::map<std::string, CalendarData>& Calendars() = 0;
    /// An empty id asks for the server's default. Whether the request succeeded; false too when it is cancelled.
    virtual Task<bool> FetchCalendar(std::string calendarId, CancellationToken token = {}) = 0;
    /// Fetched once, then remembered. Nothing when it cannot be had.
    virtual Task<std::optional<CalendarData>> GetDefaultCalendar(CancellationToken token = {}) = 0;
    virtual std::optional<CalendarData> TryGetCalendarById(const std::string& calendarId) = 0;
};

} // namespace Quorvane::Framework
