// The player of a session. What it holds changes only when the backend has accepted the change.
#pragma once

#include "HalvexClient/Core/HalvexService.h"
#include "HalvexClient/Session/PlayerRecords.h"

namespace Quorvane::Veltra::Halvex {

class Player final : public HalvexService {
public:
    enum class ErrorCode {
        ErrorInvalidParameters = 0,
        /// The identity belongs to another player.
        ErrorConflict = 1,
        /// The player has another identity on that network.
        ErrorDuplicateNetwork = 2,
        ErrorNotFound = 3,
        ErrorNetworkFailure = 4,
        ErrorInvalidAccessToken = 5,
        ErrorOtherReason = 6,
    };

    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(ErrorCode)>;

    Player(Session& session, PlayerRecord record);

    const std::string& PlayerId() const { return _record.id; }
    const std::string& CustomerId() const { return _record.customerId; }
    bool IsMigrated() const { return _record.migrated; }
    std::int64_t Created() const { return _record.created; }
    const Networks& GetNetworks() const { return _record.networks; }
    PlayerData GetData() const;

    /// With `acquireIfUsed` the identity is taken away from the player who has it.
    void AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, SuccessCallback onSuccess,
                    FailureCallback onFailure);
    void AddNetwork(const NetworkCredentials& credentials, SuccessCallback onSuccess, FailureCallback onFailure);
    void RemoveNetwork(NetworkProvider provider, SuccessCallback onSuccess, FailureCallback onFailure);
    void SetData(const PlayerData& data, SuccessCallback onSuccess, FailureCallback onFailure);

private:
    struct Change {
        std::string method;
        /// Below the player's own address.
        std::string path;
        std::string body;
        /// Completes "You can't ... dummy uninitialized player."
        std::string_view action;
        std::function<void(Response&)> apply;
    };

    void Submit(Change change, SuccessCallback onSuccess, FailureCallback onFailure);

    PlayerRecord _record;
};

} // namespace Quorvane::Veltra::Halvex
