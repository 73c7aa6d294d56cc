// The player's request that the backend erase everything it holds of them, after a grace period in which it can
// still be cancelled.
#pragma once

#include "HalvexClient/Core/HalvexService.h"

namespace Quorvane::Veltra::Halvex {

struct Erasure {
    enum class ErasureState {
        StateNotScheduled = 0,
        StateScheduled = 1,
        StateInProgress = 2,
        StateSucceeded = 3,
        StateFailed = 4,
    };

    ErasureState state = ErasureState::StateNotScheduled;
    /// Unix seconds, as are the others.
    std::int64_t created = 0;
    std::int64_t lastModified = 0;
    std::int64_t scheduledErasure = 0;

    std::string ToString() const;
};

/// The backend's record, whose times are in milliseconds. Throws DataError "Malformed payload" when a member is
/// missing or of another kind.
Erasure ParseErasure(std::string_view text);

class Eraser final : public HalvexService {
public:
    using Erasure = Halvex::Erasure;
    enum class ErrorCode { NetworkError = 0, OtherError = 1 };

    using SuccessCallback = std::function<void(const Erasure&)>;
    using CancelSuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(ErrorCode, const std::string& message)>;

    explicit Eraser(std::shared_ptr<Session> session) : HalvexService(std::move(session)) {}

    void RequestErasure(SuccessCallback onSuccess, ErrorCallback onError);
    /// A player who has asked for nothing gets a record in StateNotScheduled.
    void GetErasureState(SuccessCallback onSuccess, ErrorCallback onError);
    void CancelErasure(CancelSuccessCallback onSuccess, ErrorCallback onError);

private:
    /// False when the answer was a failure, which has then gone to `onError`.
    static bool Succeeded(const Response& response, const ErrorCallback& onError, std::initializer_list<int> statuses);
};

} // namespace Quorvane::Veltra::Halvex
