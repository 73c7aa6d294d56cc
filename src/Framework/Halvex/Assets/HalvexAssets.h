// The backend's asset catalog and the downloads of its files, for the game. Start-up loads the catalog, and once for
// each version of the game removes the downloads that have left it. The last catalog received is cached, so that the
// names are known on an offline start too.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Providers/IAssetsProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "HalvexClient/Assets/Assets.h"

namespace Quorvane {
class Application;
class Preferences;
} // namespace Quorvane

namespace Quorvane::Framework {

class IDebugAdapter;
class ISessionProvider;

class HalvexAssets final : public Object, public IAssetsProvider, public IAssetsServiceInitializer, public IDisposable {
public:
    HalvexAssets(ISessionProvider& session, IDebugAdapter& debug, const Application& application,
                 Preferences& preferences)
        : _session(session), _debug(debug), _application(application), _preferences(preferences) {}

    /// Offline, or before a login, it does nothing and the service stays not ready.
    Task<> LoadInitAsync() override;
    /// Lets go of the library object, whose waits end with CancelledError. The catalog stays.
    void Dispose() override;

    bool IsReady() const override { return _isReady; }
    const Catalog& AssetsMetaDatas() override;
    Catalog GetMetaData() override { return AssetsMetaDatas(); }
    Names GetNames() override;
    std::optional<std::filesystem::path> GetPath(const std::string& name) const override;
    Task<CloudData> Load(Names names, CancellationToken token) override;
    Task<CloudData> LoadAll(CancellationToken token) override { return Load({}, std::move(token)); }
    Task<bool> LoadMetaData(MetadataCallback onSuccess, ErrorCallback onError, CancellationToken token) override;
    void RemoveObsoleteAssets(RemovedCallback onComplete, RemovalFailedCallback onFailed) override;

private:
    using Client = Veltra::Halvex::Assets;

    void ReplaceClient(std::unique_ptr<Client> client);
    void Accept(const Client::Catalog& received, const MetadataCallback& onSuccess,
                const CompletionSource<bool>& loaded);
    void Log(std::string_view message) const;

    ISessionProvider& _session;
    IDebugAdapter& _debug;
    const Application& _application;
    Preferences& _preferences;
    std::unique_ptr<Client> _client;
    CancellationSource _clientLifetime;
    std::optional<Catalog> _catalog;
    bool _isReady = false;
};

} // namespace Quorvane::Framework
