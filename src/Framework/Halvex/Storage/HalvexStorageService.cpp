/*
 * Loading builds the library's storage object once, on the adapter of the logged-in session. The
 * three operations test for that object first, then wait for the library and repack its result as
 * a payload with the library's error code. A failure thus reaches the caller as a code beside the
 * value.
 */
#include "Framework/Halvex/Storage/HalvexStorageService.h"

#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/ISessionProvider.h"

namespace Quorvane::Framework {
namespace {

using Veltra::Halvex::Storage;
using enum Veltra::Halvex::StorageErrorCode;

} // namespace

Task<> HalvexStorageService::LoadInitAsync() {
    // The test of _storage makes a repeated call harmless: a second object would destroy the one
    // that running operations wait for. Being offline changes nothing, so a later call can still
    // load.
    if (!_session.HasInternetReachability() || _storage)
        return CompletedTask();
    if (!_session.IsReady()) {
        OrbinLog::Log("HalvexStorageService",
                      "Nobody is logged in: the storage stays unavailable until the next start-up.");
        return CompletedTask();
    }
    // Get() is dereferenced here, which is why IsReady is asked first.
    _storage = std::make_unique<Storage>(_session.Get()->GetAdapter(), Storage::Scope::ScopeClientWide);
    return CompletedTask();
}

Task<StoragePayload<std::string>> HalvexStorageService::GetText(std::string key) {
    if (!_storage)
        co_return StoragePayload<std::string>{"", ErrorNetworkFailure};
    auto result = co_await _storage->GetAsync(std::move(key));
    co_return StoragePayload<std::string>{std::move(result.value), result.errorCode};
}

Task<StoragePayload<IStorageProvider::ByAccount<std::string>>>
HalvexStorageService::GetTexts(std::vector<std::string> accountIds, std::string key) {
    if (!_storage)
        co_return StoragePayload<ByAccount<std::string>>{{}, ErrorNetworkFailure};
    auto result = co_await _storage->GetAsync(std::move(accountIds), std::move(key));
    co_return StoragePayload<ByAccount<std::string>>{std::move(result.accountToValueMap), result.errorCode};
}

Task<StoragePayload<std::string>> HalvexStorageService::SetText(std::string key, std::string text,
                                                                ConflictCallback onConflict,
                                                                Veltra::Halvex::StorageUploadMode mode) {
    if (!_storage)
        co_return StoragePayload<std::string>{"", ErrorNetworkFailure};
    // The text is passed without a move because the payload below still needs it after the wait.
    // The caller gets back the text it gave, with the error code telling how the upload went.
    const auto result = co_await _storage->SetAsync(std::move(key), text, std::move(onConflict), mode);
    co_return StoragePayload<std::string>{std::move(text), result.errorCode};
}

} // namespace Quorvane::Framework
