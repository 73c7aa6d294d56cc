// The player's key-value storage, always in this app's own part of it. Its loading step builds the library's storage
// object on the session; until then, and after Dispose, every operation answers with a network failure at once.
#pragma once

#include "Framework/Providers/IStorageProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "HalvexClient/Storage/Storage.h"

namespace Quorvane::Framework {

class ISessionProvider;

class HalvexStorageService final : public Object,
                                   public IStorageProvider,
                                   public IStorageServiceInitializer,
                                   public IOrbinFrameworkDisposable {
public:
    explicit HalvexStorageService(ISessionProvider& session) : _session(session) {}

    bool IsReady() const override { return _storage != nullptr; }
    /// Skips its work when offline, when ready already, or when nobody is logged in.
    Task<> LoadInitAsync() override;
    /// Drops the library's object; what waits for it is cancelled.
    void Dispose() override { _storage.reset(); }

protected:
    Task<StoragePayload<std::string>> GetText(std::string key) override;
    Task<StoragePayload<ByAccount<std::string>>> GetTexts(std::vector<std::string> accountIds,
                                                          std::string key) override;
    Task<StoragePayload<std::string>> SetText(std::string key, std::string text, ConflictCallback onConflict,
                                              Veltra::Halvex::StorageUploadMode mode) override;

private:
    ISessionProvider& _session;
    std::unique_ptr<Veltra::Halvex::Storage> _storage;
};

} // namespace Quorvane::Framework
