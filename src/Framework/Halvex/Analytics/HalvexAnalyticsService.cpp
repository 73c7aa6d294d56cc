/*
 * Keeps the player's properties in one JSON object, hands them to the session, saves what the
 * session then reports and attaches them to events. Start merges the saved fields, the defaults
 * and the values set beforehand. After that, events and property changes first go through
 * FollowSession, which rebuilds the analytics object when the session has been replaced. The
 * properties, the waiting values and the flag for the saved fields outlive Dispose, so a restart
 * goes on with them.
 */
#include "Framework/Halvex/Analytics/HalvexAnalyticsService.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "HalvexClient/Analytics/Analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "HalvexAnalytics";
constexpr std::string_view SavedFieldsKey = "Halvex.Profile.Fields.Save";
/// Device ids: profile fields, but never sent with an event.
constexpr std::array<std::string_view, 3> NotSentWithEvents{"idfa", "idfv", "adjust_device_id"};

void Debug(std::string_view message) {
    OrbinLog::Log(Tag, message);
}

Json ToJson(const AnalyticsValue& value) {
    return std::visit(
        []<class T>(const T& alternative) {
            // The empty alternative of the variant becomes a JSON null, so the name is still sent,
            // without a value.
            if constexpr (std::is_same_v<T, std::monostate>)
                return Json();
            else
                return Json(alternative);
        },
        value);
}

Json ToJson(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters)
        object[name] = ToJson(value);
    return object;
}

// For the log: a string is written without its quotes, anything else as JSON text.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : ToJsonText(value);
}

} // namespace

HalvexAnalyticsService::HalvexAnalyticsService(const OrbinFrameworkSettings& settings, ISessionProvider& session,
                                               IIAPProvider& purchases, Preferences& preferences)
    : _settings(settings),
      _session(session),
      _purchases(purchases),
      _preferences(preferences),
      _userProperties(std::make_unique<Json>(Json::object())),
      _pending(std::make_unique<Json>(Json::object())) {}

// Defined here because the header only declares Analytics, and its unique_ptr needs the complete
// type to delete it.
HalvexAnalyticsService::~HalvexAnalyticsService() = default;

Task<> HalvexAnalyticsService::LoadInitAsync() {
    // Leaves quietly when offline, with IsReady unchanged, so a later call can still start the
    // service. A second call on a running service does nothing.
    if (!_session.HasInternetReachability() || _isReady)
        co_return;
    try {
        Start();
    } catch (const std::exception& error) {
        Debug(fmt::format("Failed to initialize Halvex Analytics: {0}", error.what()));
        // Passed on after the log line, so that the caller learns of the failure. The service is
        // not ready then.
        throw;
    }
}

void HalvexAnalyticsService::Dispose() {
    _isReady = false;
    // The analytics object was built on the session's adapter, so it goes while the session is
    // still held.
    _analytics.reset();
    _analyticsSession.reset();
}

void HalvexAnalyticsService::Start() {
    // Not through Session(), which would turn a missing session into null: here the exception has
    // to leave, so that start-up fails.
    const std::shared_ptr<ISessionAdapter> session = _session.Get();
    _analytics = std::make_unique<Veltra::Halvex::Analytics>(session->GetAdapter());
    _analyticsSession = session;
    Json fields = ReadSavedFields();
    for (const UserPropertyData& property : _settings.defaultUserProperties) {
        // A default only adds a missing name, with an empty text. Saved fields {"level": 3} and
        // the defaults level and country give {"level": 3, "country": ""}.
        if (!fields.contains(property.userPropertyKey))
            fields[property.userPropertyKey] = "";
    }
    // What was set since the saved fields were read is newer than they are, even if no session took it.
    if (std::exchange(_holdsSavedFields, true))
        fields.update(*_userProperties);
    // The flag was set just above, so TakeSavedFields does not read the preferences a second time
    // during this call.
    SetProfileFields(fields, false);
    // Applied once: a value set later must not be undone by the next start-up.
    const Json pending = std::exchange(*_pending, Json::object());
    // Applied after the saved fields, so these values win: a saved level 3 and a waiting level 4
    // leave 4.
    for (const auto& [name, value] : pending.items())
        SetProfileField(name, value, false);
    // Set last. Until here SetUserProperty puts its values aside; from here on it writes them
    // through to the session.
    _isReady = true;
    Debug("Account Id : " + session->GetAccountId().value_or(""));
}

// After a reload the old session is gone, and with it the way to send. What was logged meanwhile waits in the
// library's queue, which the new object sends.
void HalvexAnalyticsService::FollowSession() {
    const auto session = Session();
    // Without an analytics object there is nothing to move, as Start builds it on the current
    // session. A new session that is not ready yet is left for a later call.
    if (!_analytics || !session || session == _analyticsSession || !_session.IsReady())
        return;
    _analytics = std::make_unique<Veltra::Halvex::Analytics>(session->GetAdapter());
    _analyticsSession = session;
    session->SetProfileFields(*_userProperties);
}

// Unreadable fields are taken as none, for a step that failed on them would fail at every start.
Json HalvexAnalyticsService::ReadSavedFields() const {
    const std::string text = _preferences.GetString(SavedFieldsKey);
    Debug("Saved Profile Fields " + text);
    Json fields = Json::object();
    try {
        fields = ParseJson(text.empty() ? "{}" : text);
        // Valid JSON of another kind, such as [1], is treated like broken text, since the callers
        // add names to the result and need an object.
        if (!fields.is_object())
            throw DataError("expected an object");
    } catch (const DataError& error) {
        Debug(fmt::format("Saved Profile Fields are unreadable, and are taken as none: {0}", error.what()));
        fields = Json::object();
    }
    Debug(fmt::format("Deserialized Profile Fields Dict Count:{0}", fields.size()));
    return fields;
}

// Before the first start-up the saved fields are not yet known, and a change must add to them, not replace them.
void HalvexAnalyticsService::TakeSavedFields() {
    if (std::exchange(_holdsSavedFields, true))
        return;
    Json fields = ReadSavedFields();
    // Values set in this run are laid over the saved ones: saved {"a": 1, "b": 2} and set {"b": 3}
    // give {"a": 1, "b": 3}.
    fields.update(*_userProperties);
    *_userProperties = std::move(fields);
}

void HalvexAnalyticsService::TrackEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    FollowSession();
    if (!_analytics)
        return;
    Json sent = ToJson(parameters);
    // The prefix keeps a property from replacing a parameter of the same name: the parameter level
    // and the property level are sent as level and up.level.
    for (const auto& [name, value] : _userProperties->items()) {
        if (std::ranges::find(NotSentWithEvents, name) == NotSentWithEvents.end())
            sent["up." + name] = value;
    }
    _analytics->Log(eventName, sent);
    std::string line = "Tracking Halvex Event : " + eventName;
    for (const auto& [name, value] : sent.items())
        line += fmt::format("\n  ***** {0} : {1}", name, TextOf(value));
    Debug(line);
}

void HalvexAnalyticsService::TrackEvent(const std::string& eventName) {
    TrackEvent(eventName, {});
}

void HalvexAnalyticsService::SetUserProperty(const std::string& name, const AnalyticsValue& value,
                                             bool refreshCatalog) {
    // A value put aside loses its wish for a catalog refresh, because Start applies it without
    // one.
    if (_isReady)
        SetProfileField(name, ToJson(value), refreshCatalog);
    else if (!_pending->contains(name))
        (*_pending)[name] = ToJson(value);
}

void HalvexAnalyticsService::SetUserProperties(const AnalyticsParameters& properties, bool refreshCatalog) {
    // Does not use the waiting values: even before start-up the properties are merged at once and
    // given to a session if there is one.
    SetProfileFields(ToJson(properties), refreshCatalog);
}

void HalvexAnalyticsService::LogPostInstallEvent(const std::string& eventName) {
    FollowSession();
    if (_analytics)
        _analytics->LogPostInstallEvent(eventName);
}

// The session is given all the fields that are known, since it replaces the ones that it has.
void HalvexAnalyticsService::SetProfileFields(const Json& fields, bool refreshCatalog) {
    FollowSession();
    TakeSavedFields();
    _userProperties->update(fields);
    // Without a session the values stay in memory and are not saved yet. Start or FollowSession
    // hands them to a session later.
    if (const auto session = Session()) {
        session->SetProfileFields(*_userProperties);
        Store(*session, refreshCatalog);
    }
}

void HalvexAnalyticsService::SetProfileField(const std::string& name, const Json& value, bool refreshCatalog) {
    FollowSession();
    TakeSavedFields();
    (*_userProperties)[name] = value;
    if (const auto session = Session()) {
        session->SetProfileField(name, value);
        Store(*session, refreshCatalog);
    }
}

std::shared_ptr<ISessionAdapter> HalvexAnalyticsService::Session() const {
    try {
        // The session service throws when it has no session. Callers here treat that as a normal
        // state and test for null.
        return _session.Get();
    } catch (const InvalidOperationError&) {
        return nullptr;
    }
}

void HalvexAnalyticsService::Store(const ISessionAdapter& session, bool refreshCatalog) {
    // The text saved is the session's own account of its fields, read back after the change, and
    // not a copy of _userProperties.
    const std::string fields = session.GetProfileFieldsAsJsonString();
    _preferences.SetString(SavedFieldsKey, fields);
    Debug("Current Profile Fields : " + fields);
    if (refreshCatalog)
        RefreshCatalog().Detach();
}

Task<> HalvexAnalyticsService::RefreshCatalog() {
    try {
        co_await _purchases.RefreshCatalog();
    } catch (const Error& error) {
        // The task runs detached, with no caller to catch the error, so it ends here. The stored
        // fields are not affected.
        Debug(fmt::format("The catalog could not be refreshed: {0}", error.what()));
    }
}

} // namespace Quorvane::Framework
