/*
 * Gives the ready-made panels their behaviour around showing and hiding. PreAppear prepares a
 * showing: it starts the logo's pulse, starts the wait for the network, or fills in the text. What
 * it started ends in PostDisappear or on closing, so the next showing begins afresh.
 */
#include "Systems/FeedbackVisual/PanelSystem/Panels/StockPanels.h"

#include "ApplicationContext/Application/ApplicationService.h"
#include "Engine/Scene/ObjectTemplate.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Text.h"

namespace Quorvane::PanelSystem {

void HomePanel::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("ButtonTemplate", _buttonTemplate);
}

void LoadingPanel::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("hasLogo", _hasLogo).Add("logo", _logo);
}

void LoadingPanel::PreAppear() {
    Owner().SetAsLastSibling();
    StopPulse();
    if (_hasLogo && _logo)
        _pulse = Tweens::Scale(*_logo, 0.52f, 0.7f).SetEase(Ease::InOutSine).SetLoops(EndlessLoops, LoopType::Yoyo);
}

void LoadingPanel::PostDisappear() {
    Owner().SetAsLastSibling();
    StopPulse();
}

void LoadingPanel::StopPulse() {
    // Rewinds first, so the logo is back at its start scale. Killed halfway, say at 0.7, it would
    // pulse between 0.7 and 0.52 the next time.
    _pulse.Rewind().Kill();
}

void NoInternetPopup::OnCloseButtonPressed() {
    DisappearAsync().Detach();
    // Comes last, because a call from CloseWhenReachable cancels the very task it runs in.
    _check.Cancel();
}

void NoInternetPopup::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.AddAction("OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
}

void NoInternetPopup::PreAppear() {
    _check.Cancel();
    _check.Start(CloseWhenReachable());
}

Task<> NoInternetPopup::CloseWhenReachable() {
    do {
        // Waits before the first check, so the popup does not close itself within half a second
        // even if the network is already back.
        co_await Delay(0.5);
    } while (!ApplicationService::HasInternetReachability());
    OnCloseButtonPressed();
}

void SettingsPopup::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.AddAction("OnRestorePurchaseButtonPressed", [this] { OnRestorePurchaseButtonPressed(); })
        .AddAction("OnWithdrawConsentButtonPressed", [this] { OnWithdrawConsentButtonPressed(); })
        .AddAction("OnRemoveAdsButtonPressed", [this] { OnRemoveAdsButtonPressed(); });
}

void TextFeedback::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("textMesh", _textMesh);
}

void TextFeedback::PreAppear() {
    _textMesh->SetText(_text);
}

} // namespace Quorvane::PanelSystem
