// The backend's calendars of timed events, asked for by this service's own request rather than through the client
// library. Start-up fetches the default calendar when the remote configuration switches the calendar on. Every
// calendar received is kept by its id and cached, so that an offline start has them too.
#pragma once

#include "Framework/Providers/ILiveOpsCalendarProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane {
class HttpClient;
class Preferences;
class Time;
struct HttpResponse;
} // namespace Quorvane

namespace Quorvane::Framework {

class ISessionAdapter;
class ISessionProvider;
class OrbinFrameworkConfigs;

class HalvexLiveOpsCalendar final : public Object,
                                    public ILiveOpsCalendarProvider,
                                    public ILiveOpsCalendarInitializer,
                                    public IOrbinFrameworkAddonInitializable,
                                    public IOrbinFrameworkDisposable {
public:
    HalvexLiveOpsCalendar(ISessionProvider& session, const OrbinFrameworkConfigs& configs, Preferences& preferences,
                          HttpClient& http, const Time& time)
        : _session(session), _configs(configs), _preferences(preferences), _http(http), _time(time) {}

    /// Throws, so that start-up tries again, when the fetch fails or takes more than 5 s; the fetch goes on.
    /// Before a login it only logs.
    Task<> PostLoadInitAsync() override;
    /// The calendars stay.
    void Dispose() override { _isReady = false; }
    void MarkNotReady() override { _isReady = false; }

    bool IsReady() const override { return _isReady; }
    const std::map<std::string, CalendarData>& Calendars() override;
    Task<bool> FetchCalendar(std::string calendarId, CancellationToken token) override;
    Task<std::optional<CalendarData>> GetDefaultCalendar(CancellationToken token) override;
    std::optional<CalendarData> TryGetCalendarById(const std::string& calendarId) override;

private:
    Task<HttpResponse> Ask(const ISessionAdapter& session, const std::string& calendarId, CancellationToken token);
    /// Keeps and caches the calendar of the answer. Throws DataError when the answer holds none.
    CalendarData Store(const std::string& body);

    ISessionProvider& _session;
    const OrbinFrameworkConfigs& _configs;
    Preferences& _preferences;
    HttpClient& _http;
    const Time& _time;
    std::optional<std::map<std::string, CalendarData>> _calendars;
    std::optional<CalendarData> _defaultCalendar;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
