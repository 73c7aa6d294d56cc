/*
 * Keeps the asset catalog and passes downloads on to the client library, whose callbacks it turns
 * into tasks that can be awaited. LoadInitAsync makes a client and waits for LoadMetaData before
 * it marks the service ready, and Load refuses to work until then. A catalog that arrives goes to
 * Accept, which stores it in memory and in the preferences, has obsolete files removed, and then
 * tells the listeners and ends the wait. Waits are tied to the lifetime of the client they were
 * begun on, so replacing or dropping that client cancels them.
 */
#include "Framework/Halvex/Assets/HalvexAssets.h"

#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Combinators.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/ISessionProvider.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

namespace Halvex = Veltra::Halvex;

constexpr std::string_view Tag = "HalvexAssets";
constexpr std::string_view CacheKey = "HalvexAssets.Cache.save";
// Holds the version of the game for which a removal was last started, as written by
// RemoveObsoleteAssets, and not a version of the catalog.
constexpr std::string_view CatalogVersionKey = "halvex_asset_service_cached_catalog_version";
constexpr std::string_view NotReady = "Assets service not ready yet!";

// The copy keeps the keys of the received catalog. It is what the cache saves and what
// AssetsMetaDatas returns, while the callbacks still get the library's own record.
IAssetsProvider::Catalog Converted(const Halvex::Assets::Catalog& received) {
    IAssetsProvider::Catalog catalog;
    for (const auto& [name, info] : received)
        catalog.emplace(name, CloudData::AssetInfo{info.name, info.hash, info.cdnUrl, info.size, info.modified});
    return catalog;
}

std::string TextOf(const Halvex::Assets::Paths& paths) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, path] : paths)
        texts.emplace(name, path.string());
    return ToJsonText(texts);
}

/// The result, or CancelledError when either token is cancelled first.
template <class T>
Task<T> Await(CompletionSource<T> result, CancellationToken token, CancellationToken lifetime) {
    // Gives up the wait alone: nothing here tells the library to stop its work. As a local of the
    // coroutine, the joined source lives until the wait is over.
    const CancellationSource either = CancellationSource::Linked({std::move(token), std::move(lifetime)});
    co_return co_await WithCancellation(result.Wait(), either.Token());
}

} // namespace

Task<> HalvexAssets::LoadInitAsync() {
    // A repeated call on a ready service keeps the client and the catalog that it has.
    if (!_application.IsNetworkReachable() || _isReady)
        co_return;
    if (!_session.IsReady())
        co_return Log("Nobody is logged in, so the asset catalog is not loaded.");
    try {
        const auto adapter = _session.Get();
        // Has to come before LoadMetaData, which works on _client and waits on the lifetime token
        // that is renewed here.
        ReplaceClient(std::make_unique<Client>(adapter ? adapter->GetAdapter() : nullptr, true));
        co_await LoadMetaData({}, {}, {});
    } catch (const CancelledError&) {
        co_return; // Disposed, or replaced by a later run that finishes the job.
    } catch (const Error& error) {
        Log(fmt::format("Failed to initialize Halvex Assets: {}", error.what()));
        // _isReady is still false at this point, so a later call starts again with a fresh client.
        throw;
    }
    _isReady = true;
}

// Load answers with an error record from here on, while AssetsMetaDatas, GetNames and GetPath go
// on answering.
void HalvexAssets::Dispose() {
    ReplaceClient(nullptr);
    _isReady = false;
}

// The cache is read on the first call at most; after that _catalog answers, until Accept replaces
// its contents. The reference is to that member, so a caller who needs a fixed state must copy it.
const IAssetsProvider::Catalog& HalvexAssets::AssetsMetaDatas() {
    if (_catalog)
        return *_catalog;
    try {
        _catalog = FromJsonText<Catalog>(_preferences.GetString(CacheKey, "{}"));
    } catch (const DataError& error) {
        Log(fmt::format("The cached asset catalog is unreadable and is reset: {}", error.what()));
        // The damaged text is overwritten as well, so that the next start does not stumble over it
        // again.
        _preferences.SetString(CacheKey, "{}");
        _catalog.emplace();
    }
    return *_catalog;
}

IAssetsProvider::Names HalvexAssets::GetNames() {
    Names names;
    for (const auto& [name, info] : AssetsMetaDatas())
        names.push_back(name);
    return names;
}

std::optional<std::filesystem::path> HalvexAssets::GetPath(const std::string& name) const {
    // Without a ready client the library's utility is asked by name instead, which needs no
    // client.
    return _isReady && _client ? _client->Get(name) : Halvex::HalvexAssetsUtil::AssetFileFullPath(name);
}

// Being not ready and a failed download both come back as a CloudData with an error code. An Error
// thrown on the way is logged and passed on to the caller.
Task<CloudData> HalvexAssets::Load(Names names, CancellationToken token) {
    if (!_isReady || !_client)
        co_return CloudData{.assetsRequested = names,
                            .errorCode = Halvex::AssetsErrorCode::ErrorOther,
                            .errorMessage = std::string(NotReady)};
    try {
        // The callbacks hold copies that share one result, so an answer that comes after the wait
        // was cancelled still has something to complete.
        const CompletionSource<CloudData> loaded;
        _client->Load(
            names,
            [this, loaded](const Client::Paths& paths) {
                Log("Assets download succeeded: " + TextOf(paths));
                loaded.TrySetResult(CloudData{.assetsLoaded = paths});
            },
            [this, loaded](const Names& requested, const Names& missing, Halvex::AssetsErrorCode code,
                           const std::string& message) {
                Log("Assets download failed: " + ToJsonText(missing));
                loaded.TrySetResult(CloudData{requested, {}, missing, code, message});
            },
            [this](const Client::Paths& downloaded, const Names& loading, double totalBytes, double loadedBytes) {
                // Looked up at each report, so a listener set during the download hears of the
                // rest.
                if (OnProgress)
                    OnProgress(downloaded, loading, totalBytes, loadedBytes);
            });
        co_return co_await Await(loaded, std::move(token), _clientLifetime.Token());
    } catch (const Error& error) {
        Log(fmt::format("Something went wrong: {}", error.what()));
        throw;
    }
}

Task<bool> HalvexAssets::LoadMetaData(MetadataCallback onSuccess, ErrorCallback onError, CancellationToken token) {
    // Asks for the client and not for _isReady, because LoadInitAsync calls this before the
    // service is ready.
    if (!_client) {
        Log(NotReady);
        if (onError)
            onError({}, {}, Halvex::AssetsErrorCode::ErrorOther, std::string(NotReady));
        co_return false;
    }
    const CompletionSource<bool> loaded;
    _client->LoadMetadata(
        [this, onSuccess, loaded](const Client::Catalog& received) { Accept(received, onSuccess, loaded); },
        [this, onError, loaded](const Names& requested, const Names& missing, Halvex::AssetsErrorCode code,
                                const std::string& message) {
            if (onError)
                onError(requested, missing, code, message);
            Log("Assets metadata download failed: " + ToJsonText(missing));
            loaded.TrySetResult(false);
        });
    co_return co_await Await(loaded, std::move(token), _clientLifetime.Token());
}

// Asks the library at most once for each version of the game. onComplete gets nullopt when this
// version has had its turn, and otherwise the names removed, which may be none; Accept tells the
// two apart for its log.
void HalvexAssets::RemoveObsoleteAssets(RemovedCallback onComplete, RemovalFailedCallback onFailed) {
    if (!_client) {
        if (onFailed)
            onFailed(Halvex::AssetsErrorCode::ErrorOther, std::string(NotReady));
        return;
    }
    const std::string& version = _application.Version();
    if (_preferences.GetString(CatalogVersionKey) == version) {
        if (onComplete)
            onComplete(std::nullopt);
        return;
    }
    // Before the answer, so that a removal that fails is not tried again until the next version.
    _preferences.SetString(CatalogVersionKey, version);
    _client->RemoveObsoleteAssets(
        [onComplete](const Names& removed) {
            if (onComplete)
                onComplete(removed);
        },
        [onFailed](Halvex::AssetsErrorCode code, const std::string& message) {
            if (onFailed)
                onFailed(code, message);
        });
}

void HalvexAssets::ReplaceClient(std::unique_ptr<Client> client) {
    // Comes first, so that the waits on the old client have ended before that client is destroyed.
    _clientLifetime.Renew();
    _client = std::move(client);
}

void HalvexAssets::Accept(const Client::Catalog& received, const MetadataCallback& onSuccess,
                          const CompletionSource<bool>& loaded) {
    // In place before any callback runs, so AssetsMetaDatas already answers with the new catalog
    // from within onSuccess.
    _catalog = Converted(received);
    _preferences.SetString(CacheKey, ToJsonText(*_catalog));
    // Holds copies of the catalog and the callback, because the removal may answer after this
    // method has returned.
    const auto finish = [this, received, onSuccess, loaded] {
        if (onSuccess)
            onSuccess(received);
        if (OnMetadataLoaded)
            OnMetadataLoaded(received);
        Log("Assets metadata download succeeded: " + ToJsonText(*_catalog));
        loaded.TrySetResult(true);
    };
    // Both outcomes lead to finish: a removal that fails does not make the loading of the catalog
    // fail.
    RemoveObsoleteAssets(
        [this, finish](const std::optional<Names>& removed) {
            if (removed)
                Log(fmt::format("{0} obsolete asset(s) have been removed.", removed->size()));
            finish();
        },
        [this, finish](Halvex::AssetsErrorCode code, const std::string& message) {
            Log(fmt::format("Removing obsolete assets failed: [{0}]: {1}", Halvex::NameOf(code), message));
            finish();
        });
}

void HalvexAssets::Log(std::string_view message) const {
    _debug.Log(Tag, message);
}

} // namespace Quorvane::Framework
