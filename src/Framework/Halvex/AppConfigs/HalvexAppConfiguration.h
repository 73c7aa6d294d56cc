// Fetches the remote configuration once for each start-up. When the backend gives none in time, the last good one
// serves. One that comes late still takes effect for later look-ups and for the next start, but nobody is told.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "HalvexClient/Configuration/AppConfiguration.h"

namespace Quorvane {
class Preferences;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {

class ISessionProvider;

class HalvexAppConfiguration final : public Object,
                                     public IAppConfigurationProvider,
                                     public IAppConfigurationInitializer,
                                     public IDisposable {
public:
    using RulesCallback = std::function<void(const std::vector<std::string>& ruleIds)>;

    HalvexAppConfiguration(ISessionProvider& session, Preferences& preferences, const Time& time)
        : _session(session), _preferences(preferences), _time(time) {}

    /// Never fails.
    Task<> PreLoadInitAsync() override;
    /// The entries stay. A run that is waiting for the backend ends with the cache.
    void Dispose() override;

    AppConfigStatus CurrentAppConfigStatus() const override { return _status; }
    int ConfigHash() const override { return 0; }
    bool IsReady() const override { return _isReady; }
    int GetConfigsHashcode() const override { return _generation; }
    const Event<>& OnConfigSet() const override { return _configSet; }

    void SetOnRulesFetched(RulesCallback callback) { _onRulesFetched = std::move(callback); }

private:
    using Client = Veltra::Halvex::AppConfiguration;

    void ReadEntry(std::string_view name, Lookup lookup,
                   const std::function<void(const JsonReader&)>& read) const override;

    Task<> Load();
    Task<> FetchFromServer();
    bool HasAccessToken();
    void Accept(const Client::ConfigurationDetails& details);
    void AbandonFetch();
    void FallBack(std::string_view reason);
    void GetFromLocal();
    void Install(std::shared_ptr<const Json> entries, AppConfigStatus status);

    ISessionProvider& _session;
    Preferences& _preferences;
    const Time& _time;
    std::unique_ptr<Client> _client;
    CompletionSource<> _fetch;
    std::shared_ptr<const Json> _entries;
    int _generation = 0;
    RulesCallback _onRulesFetched;
    Event<> _configSet;
    AppConfigStatus _status = AppConfigStatus::None;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
