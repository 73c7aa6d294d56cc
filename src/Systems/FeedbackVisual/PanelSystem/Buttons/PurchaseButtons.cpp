/*
 * Sells the removal of ads and restores earlier purchases, with the buttons usable only while the
 * purchase service is ready and idle. Tick polls that state each frame, and a click asks again
 * before it acts. Failures come back through the service's event or callback and end in an alert
 * shown from the acting scope.
 */
#include "Systems/FeedbackVisual/PanelSystem/Buttons/PurchaseButtons.h"

#include "Engine/Core/Log.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/UI/Text.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Platform/Dialogs/INativeDialogs.h"

namespace Quorvane::PanelSystem {

void PurchaseButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_gateway, _dialogs);
}

Framework::IIAPProvider& PurchaseButton::Purchases() const {
    return *_gateway->Services().iap;
}

Framework::IIAPProvider* PurchaseButton::IdlePurchases() const {
    Framework::IIAPProvider& purchases = Purchases();
    // Both conditions are folded into the pointer, so callers have a single null check to make.
    return purchases.IsReady() && !purchases.IsPurchaseInProgress() ? &purchases : nullptr;
}

void PurchaseButton::Tick() {
    Framework::IIAPProvider* purchases = IdlePurchases();
    const bool offered = purchases && IsOffered(*purchases);
    // Set on a change only, so that a steady state does not touch the button every frame.
    if (offered != IsInteractable())
        SetInteractable(offered);
}

void RemoveAdsButton::Describe(Fields& fields) {
    PurchaseButton::Describe(fields);
    fields.Add("productId", _productId).Add("label", _label).Add("price", _price);
}

void RemoveAdsButton::OnEnable() {
    KeepWhileEnabled(Purchases().OnPurchaseFailure.Subscribe(
        [this](const Framework::PurchaseData& purchase) { OnPurchaseFailure(purchase); }));
    // Brings the button, label and price up to date at once instead of at the next frame.
    Tick();
}

bool RemoveAdsButton::IsOffered(Framework::IIAPProvider& purchases) const {
    // Needs the product to be known to the store as well, so the button stays off while GetProduct
    // finds nothing.
    return !Framework::OrbinFrameworkData::IsPremium() && purchases.GetProduct(_productId);
}

void RemoveAdsButton::Tick() {
    PurchaseButton::Tick();
    const bool premium = Framework::OrbinFrameworkData::IsPremium();
    // A premium player gets no price, and neither does one whose product has none yet; both leave
    // the price text empty below.
    const std::optional<std::string> price =
        premium ? std::nullopt : Purchases().GetLocalizedProductPriceString(_productId);
    if (_label)
        _label->SetText(premium ? "Ads removed" : "Remove ads");
    if (_price)
        _price->SetText(price.value_or(""));
}

void RemoveAdsButton::OnClick() {
    Framework::IIAPProvider* purchases = IdlePurchases();
    // The last Tick may be out of date by the time of the tap, so the same conditions are checked
    // again.
    if (!purchases || !IsOffered(*purchases))
        return;
    try {
        purchases->BuyProduct(_productId, {}, false);
    } catch (const Error& error) {
        LogWarning(std::string("The purchase could not start: ") + error.what());
    }
}

void RemoveAdsButton::OnPurchaseFailure(const Framework::PurchaseData& purchase) {
    // The event covers other products too, hence the comparison. A player who cancelled needs no
    // telling, and a failure that arrives while an alert is still up is dropped.
    if (purchase.name == _productId && purchase.status != Framework::OrbinPurchaseStatus::Canceled && acting.IsIdle())
        acting.Start(TellFailure());
}

Task<> RemoveAdsButton::TellFailure() {
    co_await Dialogs().Alert("Not bought",
                             "The purchase did not go through. Should the store have taken it, the game receives it at "
                             "its next start.",
                             "OK");
}

void RestorePurchasesButton::OnClick() {
    if (!IdlePurchases())
        return;
    // A restore that a restart of the framework cut short never calls back: a new tap replaces its wait.
    acting.Cancel();
    acting.Start(Restore());
}

// Needs IdlePurchases to be non-null, which OnClick checks just before starting it.
Task<> RestorePurchasesButton::Restore() {
    const CompletionSource<bool> outcome;
    // The callback holds its own copy of the source, which shares its state with the one awaited
    // below. It thus has something valid to call even if this coroutine has been cancelled in the
    // meantime.
    IdlePurchases()->RestorePurchases([outcome](bool succeeded) { outcome.TrySetResult(succeeded); });
    if (co_await outcome.Wait())
        co_await Dialogs().Alert("Purchases restored", "Whatever you bought before is yours again.", "OK");
    else
        co_await Dialogs().Alert("Not now", "The store or the backend cannot be reached. Please try again later.",
                                 "OK");
}

} // namespace Quorvane::PanelSystem
