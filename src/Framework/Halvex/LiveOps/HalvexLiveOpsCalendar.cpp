#include "Framework/Halvex/LiveOps/HalvexLiveOpsCalendar.h"

#include "Engine/Http/HttpClient.h"
#include "Engine/Http/Url.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/ISessionProvider.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view CacheKey = "HalvexLiveOpsCalendar.Cache.save";
constexpr double FetchTimeout = 5;

void Log(std::string_view message) {
    OrbinLog::Log("HalvexLiveOpsCalendar", message);
}

} // namespace

Task<> HalvexLiveOpsCalendar::PostLoadInitAsync() {
    if (!_configs.Data().hasHalvexLiveOpsCalendar) {
        _isReady = true;
        co_return;
    }
    if (!_session.IsReady())
        co_return Log("Initialize session first!");
    const double start = _time.RealSeconds();
    try {
        co_await WithTimeout(FetchCalendar({}, {}), FetchTimeout);
    } catch (const Error& error) {
        Log(fmt::format("Halvex HalvexLiveOpsCalendar Fetch Exception. {0}", error.what()));
        throw;
    }
    Log(fmt::format("Fetch Duration: {0}", static_cast<float>(_time.RealSeconds() - start)));
}

const std::map<std::string, CalendarData>& HalvexLiveOpsCalendar::Calendars() {
    if (_calendars)
        return *_calendars;
    try {
        _calendars = FromJsonText<std::map<std::string, CalendarData>>(_preferences.GetString(CacheKey, "{}"));
    } catch (const DataError& error) {
        Log(fmt::format("Calendar data get exception: {0}", error.what()));
        _preferences.SetString(CacheKey, "{}");
        _calendars.emplace();
    }
    return *_calendars;
}

Task<bool> HalvexLiveOpsCalendar::FetchCalendar(std::string calendarId, CancellationToken token) {
    const std::shared_ptr<ISessionAdapter> session = _session.Get();
    if (session->GetAccessToken().token.empty())
        co_return false;
    try {
        const HttpResponse answer = co_await Ask(*session, calendarId, std::move(token));
        // An answer of success makes the service ready even when its body turns out to hold no calendar.
        _isReady = _isReady || answer.IsSuccess();
        Log("Got Result From Server : " + answer.body);
        Store(answer.body);
        co_return answer.IsSuccess();
    } catch (const Error& error) {
        Log(fmt::format("Something went wrong: {}", error.what()));
        co_return false;
    }
}

Task<std::optional<CalendarData>> HalvexLiveOpsCalendar::GetDefaultCalendar(CancellationToken token) {
    if (_defaultCalendar)
        co_return _defaultCalendar;
    const std::shared_ptr<ISessionAdapter> session = co_await _session.GetAsync();
    if (!session || session->GetAccessToken().token.empty())
        co_return std::nullopt;
    try {
        const HttpResponse answer = co_await Ask(*session, {}, std::move(token));
        Log("Got Result From Server : " + answer.body);
        _defaultCalendar = Store(answer.body);
    } catch (const Error&) {
        co_return std::nullopt;
    }
    co_return _defaultCalendar;
}

std::optional<CalendarData> HalvexLiveOpsCalendar::TryGetCalendarById(const std::string& calendarId) {
    const auto found = Calendars().find(calendarId);
    return found == Calendars().end() ? std::nullopt : std::optional(found->second);
}

// The token goes to the server that issued it: the address is the session's own backend.
Task<HttpResponse> HalvexLiveOpsCalendar::Ask(const ISessionAdapter& session, const std::string& calendarId,
                                              CancellationToken token) {
    const Veltra::Halvex::IdentitySessionParameters& backend = session.GetParams();
    const std::string query = calendarId.empty() ? "" : "?" + BuildQuery({{"defaultCalendarId", calendarId}});
    HttpRequest request{.url = fmt::format("{}/eventcalendar/1/apps/{}/players/{}/events{}", backend.serverUrl,
                                           EscapeUrlPart(backend.clientId),
                                           EscapeUrlPart(session.GetCurrentPlayer()->GetPlayerId()), query),
                        .method = "POST",
                        .headers = {{"Content-Type", "application/json"},
                                    {"Veltra-Access-Token", session.GetAccessTokenString()},
                                    {"Veltra-App-Env", session.GetEncodedAppEnv()}}};
    return _http.Send(std::move(request), std::move(token));
}

CalendarData HalvexLiveOpsCalendar::Store(const std::string& body) {
    CalendarData calendar = FromJsonText<CalendarData>(body);
    if (calendar.calendarId.empty())
        throw DataError("The answer holds no calendar id.");
    Calendars();
    (*_calendars)[calendar.calendarId] = calendar;
    _preferences.SetString(CacheKey, ToJsonText(*_calendars));
    return calendar;
}

} // namespace Quorvane::Framework
