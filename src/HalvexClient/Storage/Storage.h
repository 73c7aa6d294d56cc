// The player's key-value storage on the backend, with the handshake that keeps a write from replacing a value that
// this device has not seen.
//
// The library remembers, for the running engine, the version of each value that it last read or wrote. A write names
// that version, and the backend refuses it with 409 when its own is another: the conflict callback then chooses the
// text to keep, which is written over whatever the backend holds, or nothing, which makes the library forget what it
// remembered of the key. A later read learns the backend's version again.
//
// Every failure of the backend comes back as the result's error code.
#pragma once

#include "HalvexClient/Core/HalvexService.h"

#include <map>

namespace Quorvane::Veltra::Halvex {

enum class StorageErrorCode {
    ErrorMalformedRequest = 0,
    ErrorNoSuchKey = 1,
    ErrorConflict = 2,
    ErrorServiceNotAvailable = 3,
    ErrorNetworkFailure = 4,
    ErrorUndecodableCompressedData = 5,
    NoError = 6,
};

enum class StorageUploadMode {
    /// The text as it is.
    ModeRaw = 1,
    /// The text packed with LZMA, which a read unpacks.
    ModeCompressed = 2,
};

struct GetStorageResult {
    std::string key;
    /// Empty when there is none.
    std::string value;
    StorageErrorCode errorCode;
};

struct SetStorageResult {
    std::string key;
    /// What was written: the text given, or the one that settled a conflict. Empty when nothing was.
    std::string value;
    StorageErrorCode errorCode;
};

struct GetAccountStorageResult {
    std::string key;
    /// Each account that the backend knows, with an empty text when it has no value.
    std::map<std::string, std::string> accountToValueMap;
    StorageErrorCode errorCode;
};

class Storage final : public HalvexService {
public:
    using ErrorCode = StorageErrorCode;
    using UploadMode = StorageUploadMode;
    enum class Scope {
        /// Keys go as they are given.
        ScopeRawKeys = 0,
        /// Keys go into this app's own part of the player's storage, in letters, digits and "_".
        ScopeClientWide = 1,
    };
    /// Gets the key, the text that was to be written and the backend's. Gives the text to keep, or an empty one.
    using DataSetConflictCallback =
        std::function<std::string(const std::string& key, const std::string& local, const std::string& remote)>;

    Storage(std::shared_ptr<Session> session, Scope scope) : HalvexService(std::move(session)), _scope(scope) {}

    Task<GetStorageResult> GetAsync(std::string key);
    Task<GetAccountStorageResult> GetAsync(std::vector<std::string> accountIds, std::string key);
    /// Throws ArgumentError at once for an empty key or a missing callback.
    Task<SetStorageResult> SetAsync(std::string key, std::string value, DataSetConflictCallback onConflict,
                                    UploadMode mode);

private:
    Task<SetStorageResult> Write(std::string key, std::string value, DataSetConflictCallback onConflict,
                                 UploadMode mode);
    Task<Response> Put(std::string wireKey, std::string text, UploadMode mode, bool force);

    std::string WireKey(std::string_view key) const;
    /// Where the version of that key is remembered. Empty once the session is gone.
    std::string VersionKey(std::string_view wireKey) const;

    Scope _scope;
};

} // namespace Quorvane::Veltra::Halvex
