// Files that the backend serves outside the game's package. The catalog names each with its hash, address and size;
// a download lands in the library's data folder under "assets_service", at the asset's name.
//
// A file appears under its name only when it is whole and its hash matches: it is written under another folder, then
// checked, then moved. With resuming switched on, what a broken download left is continued by the next one of the
// same file, that is of the same hash. A name is downloaded by one load at a time; another load of it waits.
//
// Names come from the network, so one that would lead out of the folder is no asset: the catalog drops it, and a
// look-up finds nothing for it.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "HalvexClient/Assets/AssetsInfo.h"
#include "HalvexClient/Core/HalvexService.h"

#include <filesystem>
#include <map>
#include <variant>
#include <vector>

namespace Quorvane::Veltra::Halvex {

class Assets final : public HalvexService {
public:
    using Info = AssetsInfo;
    using ErrorCode = AssetsErrorCode;
    using Names = std::vector<std::string>;
    using Catalog = std::map<std::string, Info>;
    /// Local files by asset name.
    using Paths = std::map<std::string, std::filesystem::path>;

    using MetadataCallback = std::function<void(const Catalog&)>;
    using LoadCallback = std::function<void(const Paths&)>;
    using ErrorCallback =
        std::function<void(const Names& requested, const Names& missing, ErrorCode, const std::string& message)>;
    /// Bytes, of all the assets of the call.
    using ProgressCallback =
        std::function<void(const Paths& downloaded, const Names& loading, double totalBytes, double loadedBytes)>;
    using RemovedCallback = std::function<void(const Names& removed)>;
    using RemovalFailedCallback = std::function<void(ErrorCode, const std::string& message)>;

    Assets(std::shared_ptr<Session> session, bool resume) : HalvexService(std::move(session)), _resume(resume) {}
    ~Assets() override { Dispose(); } // Its downloads end while the members that they use are still there.

    /// The whole catalog.
    void LoadMetadata(MetadataCallback onSuccess, ErrorCallback onError);
    /// No names means the whole catalog. An asset that is already here with the right hash is not fetched again.
    /// The progress callback may be empty.
    void Load(Names names, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress);
    /// Deletes the downloads whose names have left the catalog, and what broken downloads left of any file that it no
    /// longer lists, an older version of a listed name's included.
    void RemoveObsoleteAssets(RemovedCallback onComplete, RemovalFailedCallback onFailed);
    /// Nothing unless the asset has been downloaded.
    std::optional<std::filesystem::path> Get(const std::string& name) const;

    /// The catalog's answer, without the entries whose names lead out of the folder. Throws DataError for an answer of
    /// another shape.
    static Catalog ReadCatalog(const JsonReader& answer);

private:
    struct Failure {
        ErrorCode code;
        std::string message;
    };
    struct Progress;

    Task<> LoadingMetadata(MetadataCallback onSuccess, ErrorCallback onError);
    Task<> Loading(Names names, LoadCallback onSuccess, ErrorCallback onError, ProgressCallback onProgress);
    Task<> Removing(RemovedCallback onComplete, RemovalFailedCallback onFailed);
    /// Of the given names, or of all when there are none.
    Task<std::variant<Catalog, Failure>> FetchCatalog(Names names);
    /// Gives the reason when it fails.
    Task<std::optional<std::string>> Download(Info info, std::shared_ptr<Progress> progress);
    Task<std::optional<std::string>> DownloadAlone(Info info, std::shared_ptr<Progress> progress);

    bool _resume;
    /// The downloads under way, by name; each completes as its download ends.
    std::map<std::string, CompletionSource<>> _downloading;
};

namespace HalvexAssetsUtil {

/// Where downloads end up. Empty when the engine keeps nothing on disk.
std::filesystem::path AssetsFolder();
/// The same rule as Assets::Get, without an Assets object.
std::optional<std::filesystem::path> AssetFileFullPath(const std::string& name);

} // namespace HalvexAssetsUtil

} // namespace Quorvane::Veltra::Halvex
