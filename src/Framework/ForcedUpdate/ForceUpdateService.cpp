/*
 * Runs the update check as one start-up step: PreLoadInitAsync compares versions, OfferUpdate
 * shows the popup and waits, and OnPopupClosed ends that wait when the popup's closing signal
 * arrives. _popupClosed joins the signal to the waiting task, and _cancellation lets Dispose end
 * the wait from outside. The service can run again after a restart, so each offer renews both.
 */
#include "Framework/ForcedUpdate/ForceUpdateService.h"

#include "Engine/Application/Application.h"
#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Tasks/Combinators.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/ForcedUpdate/ForceUpdatePopup.h"
#include "Framework/ForcedUpdate/OrbinVersionUtils.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Popups/OrbinPopupHandler.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "ForceUpdateService";

} // namespace

ForceUpdateService::ForceUpdateService(const OrbinFrameworkConfigs& configs, IOrbinAnalyticsProvider& analytics,
                                       OrbinPopupHandler& popupHandler, SignalBus& signalBus,
                                       const Application& application)
    : _configs(configs),
      _analytics(analytics),
      _popupHandler(popupHandler),
      _signalBus(signalBus),
      _application(application) {}

Task<> ForceUpdateService::PreLoadInitAsync() {
    // A popup that a run before a restart left open goes when this run asks for none.
    if (IsUpdateOffered())
        co_await OfferUpdate();
    else
        _popupHandler.Hide<ForceUpdatePopup>();
    // Reached after the popup has been dealt with, so IsReady stays false for as long as an offer
    // is waiting.
    _isReady = true;
}

void ForceUpdateService::Dispose() {
    _isReady = false;
    _cancellation.Cancel();
}

// Without the check switched on, no versions are compared.
bool ForceUpdateService::IsUpdateOffered() const {
    // A published "1.3.0" against a running "1.2.9" compares as 1 and is offered. An equal, older
    // or empty published version is not.
    return _configs.Data().showUpdatePopup &&
           OrbinVersionUtils::CompareVersions(_configs.Data().latestAppVersion, _application.Version()) > 0;
}

Task<> ForceUpdateService::OfferUpdate() {
    const CancellationToken token = _cancellation.Renew();
    // A fresh source for each offer: one completed before a restart would let the new wait end at
    // once.
    _popupClosed = CompletionSource<>();
    // Subscribed before the popup is shown, so that no closing is missed. The subscription is a
    // local of the coroutine and lasts until the offer ends.
    const Subscription closing = _signalBus.Subscribe<OrbinPopupOnCloseSignal>(
        [this](const OrbinPopupOnCloseSignal& signal) { OnPopupClosed(signal); });
    _analytics.TrackLogProgress("update_popup", 0);
    if (ForceUpdatePopup* popup = _popupHandler.Show<ForceUpdatePopup>(0)) {
        popup->Prepare();
    } else {
        // Without its popup an optional update is let go, but a forced one still holds start-up.
        OrbinLog::LogError(Tag, "The update popup could not be shown.");
        if (!_configs.Data().forceToUpdate)
            co_return;
    }
    // When a forced popup could not be shown there is none to close, and Dispose is what ends the
    // wait through the token.
    co_await WithCancellation(_popupClosed.Wait(), token);
}

void ForceUpdateService::OnPopupClosed(const OrbinPopupOnCloseSignal& signal) {
    // The signal is sent for other popups too; the cast lets only the update popup's closing
    // through.
    if (dynamic_cast<const ForceUpdatePopup*>(signal.Popup))
        _popupClosed.TrySetResult();
}

void ForceUpdateService::Install(Container& container) {
    container.Bind<ForceUpdateService, ForceUpdateService, IForceUpdateInitializer, IOrbinFrameworkInitializable,
                   IOrbinFrameworkDisposable>();
}

} // namespace Quorvane::Framework
