// The player's key-value storage on the backend. Values travel as JSON text.
//
// What the backend refuses comes back as the payload's error code, and a service that is not ready answers with a
// network failure at once. Stored text that is not a T throws DataError.
#pragma once

#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Halvex/HalvexFwd.h"

#include <map>

namespace Quorvane::Framework {

template <class T>
struct StoragePayload {
    /// The default of T when there is no value.
    T payload;
    Veltra::Halvex::StorageErrorCode errorCode;
};

class IStorageProvider {
public:
    template <class T>
    using ByAccount = std::map<std::string, T>;
    /// Returns the text to keep.
    using ConflictCallback =
        std::function<std::string(const std::string& key, const std::string& local, const std::string& remote)>;

    virtual ~IStorageProvider() = default;

    virtual bool IsReady() const = 0;

    template <class T>
    Task<StoragePayload<T>> Get(std::string key) {
        return Decoded<T>(GetText(std::move(key)));
    }

    /// What other players keep under the key.
    template <class T>
    Task<StoragePayload<ByAccount<T>>> Get(std::vector<std::string> accountIds, std::string key) {
        return DecodedByAccount<T>(GetTexts(std::move(accountIds), std::move(key)));
    }

    /// The payload is the value given, even if a conflict kept another.
    template <class T>
    Task<StoragePayload<T>> Set(std::string key, T value, ConflictCallback onConflict,
                                Veltra::Halvex::StorageUploadMode mode) {
        auto request = SetText(std::move(key), ToJsonText(value), std::move(onConflict), mode);
        return Stored(std::move(request), std::move(value));
    }

protected:
    /// An empty text stands for no value.
    virtual Task<StoragePayload<std::string>> GetText(std::string key) = 0;
    virtual Task<StoragePayload<ByAccount<std::string>>> GetTexts(std::vector<std::string> accountIds,
                                                                  std::string key) = 0;
    /// The payload is the text given, or empty when the service is not ready.
    virtual Task<StoragePayload<std::string>> SetText(std::string key, std::string text, ConflictCallback onConflict,
                                                      Veltra::Halvex::StorageUploadMode mode) = 0;

private:
    template <class T>
    static T Decode(const std::string& text) {
        return text.empty() ? T{} : FromJsonText<T>(text);
    }

    // These are static because only an Object may have member coroutines.
    template <class T>
    static Task<StoragePayload<T>> Decoded(Task<StoragePayload<std::string>> request) {
        const auto answer = co_await std::move(request);
        co_return StoragePayload<T>{Decode<T>(answer.payload), answer.errorCode};
    }

    template <class T>
    static Task<StoragePayload<ByAccount<T>>> DecodedByAccount(Task<StoragePayload<ByAccount<std::string>>> request) {
        const auto answer = co_await std::move(request);
        ByAccount<T> values;
        for (const auto& [account, text] : answer.payload)
            values.emplace(account, Decode<T>(text));
        co_return StoragePayload<ByAccount<T>>{std::move(values), answer.errorCode};
    }

    template <class T>
    static Task<StoragePayload<T>> Stored(Task<StoragePayload<std::string>> request, T value) {
        const auto answer = co_await std::move(request);
        co_return StoragePayload<T>{answer.payload.empty() ? T{} : std::move(value), answer.errorCode};
    }
};

} // namespace Quorvane::Framework
