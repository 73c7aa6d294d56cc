/*
 * Offers the player the privacy page, the erasure of data and the consent options. The base button
 * shows or hides itself through IsOffered when it is enabled, and subclasses reach the provider
 * through Privacy. The two longer actions run in the acting scope, which also keeps a second tap
 * from starting them twice.
 */
#include "Systems/FeedbackVisual/PanelSystem/Buttons/PrivacyButtons.h"

#include "Engine/Core/Log.h"
#include "Engine/Injection/Injector.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Platform/Dialogs/INativeDialogs.h"

namespace Quorvane::PanelSystem {

void PrivacyButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_gateway);
}

Framework::IPrivacyProvider& PrivacyButton::Privacy() const {
    return *_gateway->Services().privacy;
}

void PrivacyButton::OnEnable() {
    // Asked on enabling only: an answer that changes later shows at the next enabling.
    const bool offered = IsOffered(Privacy());
    SetCanvasState(offered);
    SetBlocksRaycasts(offered);
}

bool PrivacyButton::IsOffered(Framework::IPrivacyProvider&) const {
    return true;
}

void PrivacyPageButton::OnClick() {
    Privacy().ShowPrivacyPage();
}

void EraseDataButton::Inject(Injector& injector) {
    PrivacyButton::Inject(injector);
    injector.Fill(_dialogs);
}

void EraseDataButton::OnClick() {
    if (acting.IsIdle())
        acting.Start(Erase());
}

Task<> EraseDataButton::Erase() {
    const bool sure = co_await _dialogs->Confirm(
        "Erase your data?", "The backend will erase all that it keeps of you in seven days, unless you cancel it.",
        "Erase", "Keep");
    if (!sure)
        co_return;
    // An alert cannot be awaited inside a catch block, as C++ forbids co_await there, so the
    // outcome is carried out in this flag.
    bool requested = false;
    try {
        co_await Privacy().RequestErasureAsync();
        requested = true;
    } catch (const CancelledError&) {
        // This handler stands before the one for Error so that a cancellation is not reported as
        // an unreachable backend.
        throw; // A restart of the framework ended it: the backend was not at fault, and the panel is going.
    } catch (const Error& error) {
        LogWarning(std::string("The erasure could not be requested: ") + error.what());
    }
    if (!requested)
        co_await _dialogs->Alert("Not now", "The backend cannot be reached. Please try again later.", "OK");
}

bool ConsentOptionsButton::IsOffered(Framework::IPrivacyProvider& privacy) const {
    return privacy.IsOptionsDialogRequired();
}

void ConsentOptionsButton::OnClick() {
    if (acting.IsIdle())
        acting.Start(Privacy().OnShowOptionsDialogButtonClicked());
}

} // namespace Quorvane::PanelSystem
