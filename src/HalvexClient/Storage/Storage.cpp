#include "HalvexClient/Storage/Storage.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Http/Url.h"
#include "HalvexClient/Core/Members.h"
#include "HalvexClient/Session/Session.h"
#include "HalvexClient/Storage/StorageCoding.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using enum StorageErrorCode;

constexpr int Conflict = 409;
constexpr std::string_view RawTag = "SDKv1";
constexpr std::string_view CompressedTag = "SDKv2";

/// The backend's version of each value last seen, by backend, player and key.
struct KnownVersions {
    std::map<std::string, std::int64_t> byKey;
};

std::map<std::string, std::int64_t>& Versions() {
    return Runtime::Current().Local<KnownVersions>().byKey;
}

StorageErrorCode CodeOf(const Response& response) {
    return response.ErrorCode({{400, ErrorMalformedRequest}, {404, ErrorNoSuchKey}, {Conflict, ErrorConflict}},
                              ErrorNetworkFailure, ErrorServiceNotAvailable);
}

Request ValueRequest(std::string_view wireKey, std::string method, std::string body = {}) {
    return {"storage", "1", "values/" + EscapeUrlPart(wireKey), std::move(body), std::move(method)};
}

/// What the backend holds under a key: its text, as it went on the wire, and its version.
struct Stored {
    std::string value;
    std::string mode;
    std::int64_t version = 0;
};

Stored ReadStored(const JsonReader& answer) {
    return {answer.Member("value").AsString(), MemberOr<std::string>(answer, "mode", std::string(RawTag)),
            MemberOr<std::int64_t>(answer, "version")};
}

std::optional<std::string> TextOf(const Stored& stored) {
    return stored.mode == CompressedTag ? UnpackValue(stored.value) : stored.value;
}

} // namespace

Task<GetStorageResult> Storage::GetAsync(std::string key) {
    Require();
    const std::string wireKey = WireKey(key);
    Response response = co_await Send(ValueRequest(wireKey, "GET"));
    if (response.status == 404)
        Versions().erase(VersionKey(wireKey));
    if (!response.IsSuccess())
        co_return GetStorageResult{key, "", CodeOf(response)};

    Stored stored;
    if (!response.Read([&](const JsonReader& answer) { stored = ReadStored(answer); }))
        co_return GetStorageResult{key, "", ErrorServiceNotAvailable};
    // Even a value that cannot be unpacked has been seen, so that the player can write over it.
    Versions()[VersionKey(wireKey)] = stored.version;
    const std::optional<std::string> text = TextOf(stored);
    co_return GetStorageResult{key, text.value_or(""), text ? NoError : ErrorUndecodableCompressedData};
}

Task<GetAccountStorageResult> Storage::GetAsync(std::vector<std::string> accountIds, std::string key) {
    Require();
    const Json body{{"key", WireKey(key)}, {"accounts", accountIds}};
    Response response = co_await Send({"storage", "1", "values/query", body.dump()});
    GetAccountStorageResult result{key, {}, NoError};
    std::map<std::string, Stored> stored;
    if (!response.IsSuccess())
        result.errorCode = CodeOf(response);
    else if (!response.Read([&](const JsonReader& answer) {
                 for (const auto& [account, value] : answer.Member("values").Members())
                     stored.emplace(account, ReadStored(value));
             }))
        result.errorCode = ErrorServiceNotAvailable;

    for (const auto& [account, value] : stored) {
        const std::optional<std::string> text = TextOf(value);
        if (!text)
            result.errorCode = ErrorUndecodableCompressedData;
        result.accountToValueMap.emplace(account, text.value_or(""));
    }
    co_return result;
}

Task<SetStorageResult> Storage::SetAsync(std::string key, std::string value, DataSetConflictCallback onConflict,
                                         UploadMode mode) {
    Require();
    if (key.empty())
        throw ArgumentError("The key is empty.", "key");
    if (!onConflict)
        throw ArgumentError("The conflict callback is missing.", "onConflict");
    return Write(std::move(key), std::move(value), std::move(onConflict), mode);
}

Task<SetStorageResult> Storage::Write(std::string key, std::string value, DataSetConflictCallback onConflict,
                                      UploadMode mode) {
    const std::string wireKey = WireKey(key);
    Response response = co_await Put(wireKey, value, mode, false);
    if (response.status == Conflict) {
        Stored remote;
        // Without the backend's value there is nothing to settle, but the write was still refused.
        if (!response.Read([&](const JsonReader& answer) { remote = ReadStored(answer); }))
            co_return SetStorageResult{key, "", ErrorConflict};
        const std::optional<std::string> remoteText = TextOf(remote);
        if (!remoteText)
            co_return SetStorageResult{key, "", ErrorUndecodableCompressedData};
        value = onConflict(key, value, *remoteText);
        if (value.empty()) {
            LogInfo("Resolved value is empty, deleting local key");
            Versions().erase(VersionKey(wireKey));
            co_return SetStorageResult{key, "", ErrorConflict};
        }
        LogInfo("Forcing update of key with resolved value");
        response = co_await Put(wireKey, value, mode, true);
    }
    if (!response.IsSuccess())
        co_return SetStorageResult{key, "", CodeOf(response)};

    std::int64_t version = 0;
    if (!response.Read([&](const JsonReader& answer) { version = MemberOr<std::int64_t>(answer, "version"); }))
        co_return SetStorageResult{key, "", ErrorServiceNotAvailable};
    Versions()[VersionKey(wireKey)] = version;
    co_return SetStorageResult{key, value, NoError};
}

Task<Response> Storage::Put(std::string wireKey, std::string text, UploadMode mode, bool force) {
    const bool packed = mode == UploadMode::ModeCompressed;
    const auto known = Versions().find(VersionKey(wireKey));
    const Json body{{"value", packed ? PackValue(text) : text},
                    {"mode", packed ? CompressedTag : RawTag},
                    {"version", known == Versions().end() ? 0 : known->second},
                    {"force", force}};
    return Send(ValueRequest(wireKey, "PUT", body.dump()));
}

std::string Storage::WireKey(std::string_view key) const {
    return _scope == Scope::ScopeClientWide ? ClientWideKey(key) : std::string(key);
}

std::string Storage::VersionKey(std::string_view wireKey) const {
    const Handle<Session>& session = GetSession();
    if (!session)
        return "";
    return session->Params().serverUrl + '\n' + session->GetAccountId().value_or("") + '\n' + std::string(wireKey);
}

} // namespace Quorvane::Veltra::Halvex
