// What the player has agreed to, and the ways to change it. Nothing here waits for start-up's privacy dialogs.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Framework/Halvex/HalvexFwd.h"

#include <memory>

namespace Quorvane::Framework {

class IErasureAdapter;

class IPrivacyProvider {
public:
    virtual ~IPrivacyProvider() = default;

    /// Asks the backend to erase the player's data and, if it will, shows the erasure dialog. Throws when it fails.
    virtual Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() = 0;
    /// Whether an erasure is scheduled, under way or done.
    virtual Task<bool> IsErasureRequested() = 0;
    virtual void ShowPrivacyPage() = 0;
    virtual bool IsPersonalizedOffersAllowed() const = 0;
    /// Whether the game must offer a button for the consent options.
    virtual bool IsOptionsDialogRequired() const = 0;
    virtual Task<> OnShowOptionsDialogButtonClicked() = 0;
    virtual Veltra::Halvex::TrackingAuthorizationStatus GetTrackingStatus() const = 0;
    virtual bool IsPaymentServicesActApplicable() const = 0;
};

} // namespace Quorvane::Framework
