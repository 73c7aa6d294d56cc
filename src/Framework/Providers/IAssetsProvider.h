// Files that the backend serves outside the game's package: their catalog, and downloads into a local folder.
#pragma once

#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Halvex/HalvexFwd.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <map>

namespace Quorvane::Framework {

/// Local files by asset name.
using AssetPaths = std::map<std::string, std::filesystem::path>;

/// What came of a download. A success sets only `assetsLoaded`, a failure only the rest.
struct CloudData {
    struct AssetInfo {
        std::string name;
        std::string hash;
        std::string cdnUrl;
        std::int64_t size = 0; ///< In bytes.
        std::int64_t modified = 0;

        std::string ToString() const {
            return fmt::format("Name: {}, Hash: {}, URL: {}, Size: {}, Modified: {}", name, hash, cdnUrl, size,
                               modified);
        }

        void Describe(Fields& fields) {
            fields.Add("Name", name)
                .Add("Hash", hash)
                .Add("CdnUrl", cdnUrl)
                .Add("Size", size)
                .Add("Modified", modified);
        }
    };

    std::vector<std::string> assetsRequested;
    AssetPaths assetsLoaded;
    std::vector<std::string> assetsMissing;
    std::optional<Veltra::Halvex::AssetsErrorCode> errorCode;
    std::string errorMessage;
};

class IAssetsProvider {
public:
    using Names = std::vector<std::string>;
    using Catalog = std::map<std::string, CloudData::AssetInfo>;
    using ProgressCallback =
        std::function<void(const AssetPaths& downloaded, const Names& loading, double totalBytes, double loadedBytes)>;
    using MetadataCallback = std::function<void(const std::map<std::string, Veltra::Halvex::AssetsInfo>&)>;
    using ErrorCallback = std::function<void(const Names& requested, const Names& missing,
                                             Veltra::Halvex::AssetsErrorCode, const std::string& message)>;
    /// Gets nothing when no removal was due.
    using RemovedCallback = std::function<void(const std::optional<Names>& removed)>;
    using RemovalFailedCallback = std::function<void(Veltra::Halvex::AssetsErrorCode, const std::string& message)>;

    virtual ~IAssetsProvider() = default;

    /// True once start-up's request for the catalog has been answered, for better or worse.
    virtual bool IsReady() const = 0;
    /// The last catalog received, even in an earlier run. The first use reads the cache.
    virtual const Catalog& AssetsMetaDatas() = 0;
    /// A copy, which later loads leave alone.
    virtual Catalog GetMetaData() = 0;
    virtual Names GetNames() = 0;
    /// Nothing unless the asset has been downloaded.
    virtual std::optional<std::filesystem::path> GetPath(const std::string& name) const = 0;

    /// No names means the whole catalog. A failed download is in the result; a cancelled wait throws.
    virtual Task<CloudData> Load(Names names, CancellationToken token = {}) = 0;
    virtual Task<CloudData> LoadAll(CancellationToken token = {}) = 0;
    /// Whether the catalog came. If not, the old one stays.
    virtual Task<bool> LoadMetaData(MetadataCallback onSuccess = {}, ErrorCallback onError = {},
                                    CancellationToken token = {}) = 0;
    /// Deletes the downloads that have left the catalog, once for each version of the game.
    virtual void RemoveObsoleteAssets(RemovedCallback onComplete, RemovalFailedCallback onFailed) = 0;

    /// Either may be empty.
    ProgressCallback OnProgress;
    MetadataCallback OnMetadataLoaded;
};

} // namespace Quorvane::Framework
