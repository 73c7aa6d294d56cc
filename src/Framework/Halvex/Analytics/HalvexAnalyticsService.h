// The backend's own analytics channel: the events go to the client library's event log with the player's user
// properties attached, and the user properties become the session's profile fields, which are kept between runs.
// A backend reload does not restart it: it follows the new session once that is ready. A framework restart disposes
// it and starts it again.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Serialization/Json.h"
#include "Framework/Providers/IHalvexAnalyticsProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include <memory>

namespace Quorvane {
class Preferences;
}

namespace Quorvane::Veltra::Halvex {
class Analytics;
}

namespace Quorvane::Framework {

class IIAPProvider;
class ISessionAdapter;
class ISessionProvider;
class OrbinFrameworkSettings;

class HalvexAnalyticsService final : public Object,
                                     public IHalvexAnalyticsProvider,
                                     public IHalvexAnalyticsInitializer,
                                     public IOrbinFrameworkDisposable {
public:
    HalvexAnalyticsService(const OrbinFrameworkSettings& settings, ISessionProvider& session, IIAPProvider& purchases,
                           Preferences& preferences);
    ~HalvexAnalyticsService() override;

    bool IsReady() const override { return _isReady; }
    /// Offline it does nothing, and the events are dropped until it runs again.
    Task<> LoadInitAsync() override;
    /// The user properties stay.
    void Dispose() override;

    void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void TrackEvent(const std::string& eventName) override;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool refreshCatalog) override;
    void SetUserProperties(const AnalyticsParameters& properties, bool refreshCatalog) override;
    void LogPostInstallEvent(const std::string& eventName) override;

private:
    void Start();
    void FollowSession();
    Json ReadSavedFields() const;
    void TakeSavedFields();
    void SetProfileFields(const Json& fields, bool refreshCatalog);
    void SetProfileField(const std::string& name, const Json& value, bool refreshCatalog);
    /// Null while the session service has no session.
    std::shared_ptr<ISessionAdapter> Session() const;
    /// Saves the session's fields and asks for the catalog if need be.
    void Store(const ISessionAdapter& session, bool refreshCatalog);
    Task<> RefreshCatalog();

    const OrbinFrameworkSettings& _settings;
    ISessionProvider& _session;
    IIAPProvider& _purchases;
    Preferences& _preferences;
    std::unique_ptr<Veltra::Halvex::Analytics> _analytics;
    /// The one that `_analytics` was built on.
    std::shared_ptr<ISessionAdapter> _analyticsSession;
    /// An object: every profile field set so far.
    std::unique_ptr<Json> _userProperties;
    /// An object: what was set before start-up, the first value of each name.
    std::unique_ptr<Json> _pending;
    bool _holdsSavedFields = false;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
