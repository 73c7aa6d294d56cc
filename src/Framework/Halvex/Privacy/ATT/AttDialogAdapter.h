// The client library's tracking authorization behind an interface, and the factory that makes one for each request.
#pragma once

#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "HalvexClient/Privacy/TrackingAuthorization.h"

namespace Quorvane::Framework {

class IAttDialogAdapter {
public:
    virtual ~IAttDialogAdapter() = default;
    /// Asks the player, where the platform does, and ends with the answer.
    virtual Task<Veltra::Halvex::TrackingAuthorizationStatus> InitializeAsync() = 0;
};

class AttDialogAdapter final : public IAttDialogAdapter {
public:
    using TrackingAuthorization = Veltra::Halvex::TrackingAuthorization;

    explicit AttDialogAdapter(std::unique_ptr<TrackingAuthorization> tracking) : _tracking(std::move(tracking)) {}

    Task<TrackingAuthorization::Status> InitializeAsync() override;
    void Initialize(TrackingAuthorization::CompleteCallback onComplete) {
        _tracking->RequestAuthorization(std::move(onComplete));
    }
    static TrackingAuthorization::Status GetAttState() { return TrackingAuthorization::GetStatus(); }

private:
    std::unique_ptr<TrackingAuthorization> _tracking;
};

class AttDialogAdapterFactory final : public DialogAdapterFactoryBase<IAttDialogAdapter> {
public:
    std::shared_ptr<IAttDialogAdapter> Create() override;
};

} // namespace Quorvane::Framework
