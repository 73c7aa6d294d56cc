// Whether the player lets the app track them. This platform asks nobody: tracking is authorized from the start, and
// no dialog is ever shown.
#pragma once

#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "HalvexClient/Privacy/TrackingAuthorization.h"

namespace Quorvane::Framework {

class AppTrackingTransparencyService final : public IAppTrackingTransparencyService {
public:
    using Status = Veltra::Halvex::TrackingAuthorizationStatus;

    bool IsTrackingAvailable() const override { return Veltra::Halvex::TrackingAuthorization::IsAvailable(); }
    /// Done at once.
    Task<Status> StartAsync() override { return CompletedTask(GetTrackingStatus()); }
    /// Also before the start and after Dispose.
    Status GetTrackingStatus() const override { return Veltra::Halvex::TrackingAuthorization::GetStatus(); }
    void Dispose() override {}
};

} // namespace Quorvane::Framework
