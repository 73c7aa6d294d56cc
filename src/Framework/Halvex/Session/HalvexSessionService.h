// Logs the player in, trying for as long as it takes, and keeps the user's identity on this device: a local id at
// first, the backend's account id from the first login on.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include <filesystem>

namespace Quorvane {
class Application;
class Preferences;
} // namespace Quorvane

namespace Quorvane::Framework {

class IHalvexHandlerProvider;
class OrbinFrameworkSettings;
class SessionAdapterFactory;

class HalvexSessionService final : public Object,
                                   public ISessionProvider,
                                   public ISessionInitializer,
                                   public IDisposable {
public:
    HalvexSessionService(IHalvexHandlerProvider& handler, const SessionAdapterFactory& factory,
                         const OrbinFrameworkSettings& settings, const Application& application,
                         Preferences& preferences)
        : _handler(handler),
          _factory(factory),
          _settings(settings),
          _application(application),
          _preferences(preferences) {}

    Task<> PreLoadInitAsync() override;
    /// A login that is under way ends as if the device were offline.
    void Dispose() override;

    Task<> RetryLogin(bool force, bool forceFetchAssets) override;
    std::shared_ptr<ISessionAdapter> Get() const override;
    Task<std::shared_ptr<ISessionAdapter>> GetAsync() override;
    bool IsReady() const override { return _isReady; }
    std::string GetHalvexAccountId() const override;
    bool IsPlayerBanned() const override { return _isPlayerBanned; }
    bool HasInternetReachability() const override;
    DateTime GetBannedUntil() const override;
    void SetIsLoggedIn(bool loggedIn) override;
    void CreateSession() override;
    Task<> TryToRestoreSession() override;

    bool IsAlive() const { return _session && _session->IsAlive(); }
    /// Makes and saves a local id if there is no id yet.
    std::string CurrentUserId();

private:
    using ErrorCode = Halvex::Session::ErrorCode;

    Task<> DoLogin();
    Task<> Restore(std::shared_ptr<ISessionAdapter> session);
    Task<> Register(std::shared_ptr<ISessionAdapter> session);
    void OnLoggedIn(std::shared_ptr<ISessionAdapter> session);
    void NoteBan(ErrorCode code, const ISessionAdapter& session);

    void RecordLogin();
    void MoveLocalUserData(const std::string& accountId);
    std::filesystem::path PersistentUserRoot() const;

    IHalvexHandlerProvider& _handler;
    const SessionAdapterFactory& _factory;
    const OrbinFrameworkSettings& _settings;
    const Application& _application;
    Preferences& _preferences;
    std::shared_ptr<ISessionAdapter> _session;
    CancellationSource _disposal;
    bool _isReady = false;
    bool _isPlayerBanned = false;
    DateTime _bannedUntil = DateTime::min();
};

} // namespace Quorvane::Framework
