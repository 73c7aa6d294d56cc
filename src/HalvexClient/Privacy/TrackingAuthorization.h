// Whether the player lets the app track them across other companies' apps. Only one platform asks the player; this
// build reports Android, where nothing is asked and tracking is authorized.
#pragma once

#include "Engine/Core/Object.h"

#include <functional>

namespace Quorvane::Veltra::Halvex {

enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class TrackingAuthorization final : public Object {
public:
    using Status = TrackingAuthorizationStatus;

    using CompleteCallback = std::function<void(Status)>;

    static bool IsAvailable() { return false; }
    static Status GetStatus() { return Status::Authorized; }

    /// The answer comes later, never inside the call, and not at all once this object is disposed.
    void RequestAuthorization(CompleteCallback onComplete);
    void Dispose() { Retire(); }
};

} // namespace Quorvane::Veltra::Halvex
